// A window resized or made full screen keeps what it shows sharp and covered.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/headless/Harness.h"
#include "tests/engine/EngineTestUtil.h"

using namespace eng;
using namespace enginetest;

namespace {

struct Resize : ::testing::Test {
    void SetUp() override {
        DisplayObject::setDefaultAnchor(0, 0);
        dir = tempDir();
        // Each resolution in its own colours, so the test sees which is drawn; a sheet of
        // two frames, red | blue at 1x and green | yellow at 2x.
        ASSERT_TRUE(writeSolidPng(dir / "pic.png", 10, 10, {1, 0, 0, 1}));
        ASSERT_TRUE(writeSolidPng(dir / "pic@2x.png", 20, 20, {0, 1, 0, 1}));
        ASSERT_TRUE(writePng(dir / "sheet.png", 20, 10, [](int x, int) {
            return x < 10 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1};
        }));
        ASSERT_TRUE(writePng(dir / "sheet@2x.png", 40, 20, [](int x, int) {
            return x < 20 ? Color{0, 1, 0, 1} : Color{1, 1, 0, 1};
        }));
        ASSERT_TRUE(writeSolidPng(dir / "soft.png", 10, 10, {1, 0, 0, 1}));
        std::ofstream(dir / "soft@2x.png") << "damaged";
        h = std::make_unique<Harness>(config());
        ASSERT_TRUE(h->ok());
    }
    void TearDown() override {
        h.reset();
        DisplayObject::setDefaultAnchor(0.5f, 0.5f);
    }
    void resize(int w, int hh) {
        h->engine().resizeWindow(w, hh);
        h->frames(1);
        ASSERT_EQ(h->engine().outputWidth(), w);
    }
    std::filesystem::path dir;
    std::unique_ptr<Harness> h;
};

}  // namespace

TEST_F(Resize, PicturesInUseReloadAtTheResolutionOfTheNewScale) {
    Engine& e = h->engine();
    auto pic = e.newImage((dir / "pic.png").string(), 100, 100);
    auto sheet =
        e.newImageSheet((dir / "sheet.png").string(), {{0, 0, 10, 10}, {10, 0, 10, 10}}, 20, 10);
    auto frame2 = e.newImageFromSheet(sheet, 2);
    auto soft = e.newImage((dir / "soft.png").string(), 100, 100);
    ASSERT_TRUE(pic && frame2 && soft);
    frame2->x = 200;
    soft->x = 400;
    for (auto& o : {pic, frame2, soft}) e.sceneLayer().insert(o);
    struct Case {
        int w, h;
        Color pic, frame2;
    };
    const Case cases[] = {
        {800, 480, {1, 0, 0}, {0, 0, 1}},
        {1600, 960, {0, 1, 0}, {1, 1, 0}},  // scale 2: the @2x files
        {1100, 660, {1, 0, 0}, {0, 0, 1}},  // scale 1.375: back to the plain ones
        {1280, 768, {0, 1, 0}, {1, 1, 0}},  // scale 1.6
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        resize(c.w, c.h);
        EXPECT_TRUE(near(h->pixelAt(50, 50), c.pic));
        EXPECT_TRUE(near(h->pixelAt(205, 5), c.frame2));
        // The frame's rectangle still names the same part of the sheet.
        EXPECT_EQ(frame2->source().x, 10);
        EXPECT_TRUE(near(h->pixelAt(450, 50), {1, 0, 0}));  // its @2x is damaged: plain
        // What is made afresh matches what was reloaded.
        auto again = e.newImage((dir / "pic.png").string(), 10, 10);
        EXPECT_EQ(again->texture(), pic->texture());
    }
}

TEST_F(Resize, CoversOfTheVisibleAreaFollowIt) {
    Engine& e = h->engine();
    auto group = e.newGroup();
    e.overlayLayer().insert(group);
    auto dim = e.newRect(0, 0, 800, 480);
    dim->setFillColor(0, 0, 1);
    group->insert(dim);
    e.coverVisibleArea(dim);
    auto centred = e.newRect(0, 0, 1, 1);
    centred->anchorX = centred->anchorY = 0.5f;
    centred->setFillColor(0, 1, 0);
    e.sceneLayer().insert(centred);
    e.coverVisibleArea(centred);
    for (auto [w, hh] : {std::pair{1280, 600}, {1000, 800}, {800, 480}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hh));
        resize(w, hh);
        EXPECT_FLOAT_EQ(dim->width(), e.visibleWidth());
        EXPECT_FLOAT_EQ(dim->height(), e.visibleHeight());
        // The window's corners are covered.
        EXPECT_TRUE(near(h->pixelAt(e.xOffset() + 0.5f, e.yOffset() + 0.5f), {0, 0, 1}));
        EXPECT_TRUE(near(
            h->pixelAt(e.xOffset() + e.visibleWidth() - 1, e.yOffset() + e.visibleHeight() - 1),
            {0, 0, 1}));
        EXPECT_FLOAT_EQ(centred->x, 400);
        EXPECT_FLOAT_EQ(centred->width(), e.visibleWidth());
    }
    // A cover that is gone is forgotten.
    std::weak_ptr<Rect> gone = dim;
    dim->removeSelf();
    dim.reset();
    resize(1000, 480);
    EXPECT_TRUE(gone.expired());
}
