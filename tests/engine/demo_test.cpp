/*
 * Plays the demo scene headless and checks it by its tap counter and by pixels on the screen. The
 * fixture writes the art, starts a Harness and enters the scene; the tests then alternate input,
 * waiting and looking. The last test goes through runDemo instead, with a script file, and checks
 * the exit code and the pictures written.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/headless/Script.h"
#include "tests/engine/EngineTestUtil.h"
#include "tools/demo/DemoArt.h"
#include "tools/demo/DemoRun.h"
#include "tools/demo/DemoScene.h"

using namespace eng;
using namespace enginetest;

namespace {
// The order in SetUp matters: the anchor applies to objects made later, the art must be on disk
// before the scene is given its folder, and h must be set before gotoScene, because the factory
// uses it.
struct DemoTest : ::testing::Test {
    void SetUp() override {
        DisplayObject::setDefaultAnchor(0, 0);
        dir = tempDir();
        ASSERT_TRUE(demo::writeDemoArt((dir / "art").string()));
        h = std::make_unique<Harness>(config());
        Engine& e = h->engine();
        e.scenes().registerScene("demo", [this] {
            return std::make_unique<demo::DemoScene>(h->engine(), (dir / "art").string());
        });
        e.scenes().gotoScene("demo");
        // The cast holds because "demo" is the one scene registered here. The pointer is borrowed
        // and must not be used after h is reset.
        scene = static_cast<demo::DemoScene*>(e.scenes().currentScene());
    }
    void TearDown() override {
        h.reset();
        DisplayObject::setDefaultAnchor(0.5f, 0.5f);
    }
    std::filesystem::path dir;
    std::unique_ptr<Harness> h;
    demo::DemoScene* scene = nullptr;
};
}  // namespace

TEST_F(DemoTest, HeartTakesTapsOnlyInsideItsShape) {
    LogCapture cap;
    h->wait(1000);
    EXPECT_TRUE(cap.errors.empty());
    ASSERT_TRUE(scene->heart());
    // The heart's mask leaves the rectangle's top corners open.
    float left = demo::kHeartX - demo::kHeartSize / 2, top = demo::kHeartY - demo::kHeartSize / 2;
    // Four units in from the corner is inside the heart's square but outside its mask, so the
    // count has to stay at 0.
    h->tap(left + 4, top + 4);
    EXPECT_EQ(scene->heartTaps(), 0);
    h->tap(demo::kHeartX, demo::kHeartY);
    EXPECT_EQ(scene->heartTaps(), 1);
    // A press that slides off the heart still ends on it.
    h->drag({{demo::kHeartX, demo::kHeartY}, {100, 100}});
    EXPECT_EQ(scene->heartTaps(), 2);
}

TEST_F(DemoTest, ScreenShowsTheGarden) {
    h->wait(1200);
    Color heart = h->pixelAt(demo::kHeartX, demo::kHeartY);
    EXPECT_TRUE(near(heart, {0.95f, 0.35f, 0.50f}, 0.05f));
    Color corner = h->pixelAt(demo::kHeartX - 70, demo::kHeartY - 70);  // sky, outside the heart
    // Sky and grass are checked by which channel is stronger, so their exact shades may change.
    EXPECT_GT(corner.b, corner.r);
    h->tap(demo::kHeartX, demo::kHeartY);
    // The tap changes the heart's colour; a second passes before the new colour is read.
    h->wait(1000);
    EXPECT_TRUE(near(h->pixelAt(demo::kHeartX, demo::kHeartY), {0.60f, 0.40f, 0.92f}, 0.05f));
    Color grass = h->pixelAt(400, 470);
    EXPECT_GT(grass.g, grass.r);
    EXPECT_GT(grass.g, grass.b);
}

// The command the README gives for replaying a session.
TEST(DemoRun, HeadlessScriptWritesScreenshots) {
    auto dir = tempDir();
    // The temporary stream closes at the end of the statement, so the script is fully written
    // before runDemo opens it.
    std::ofstream(dir / "s.txt") << "wait 500\nscreenshot one\ntap 560 250\nscreenshot two\n";
    CommandLineOptions o;
    o.headless = true;
    o.script = (dir / "s.txt").string();
    o.outDir = (dir / "shots").string();
    EXPECT_EQ(demo::runDemo(o), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "shots" / "one.png"));
    EXPECT_TRUE(std::filesystem::exists(dir / "shots" / "two.png"));
    std::ofstream(dir / "bad.txt") << "fly away\n";
    o.script = (dir / "bad.txt").string();
    LogCapture cap;
    // A line the runner does not know turns the exit code into 1.
    EXPECT_EQ(demo::runDemo(o), 1);
}
