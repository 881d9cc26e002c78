/*
 * Starts the game headless with a resource path that nothing here creates, opens the pack screen
 * and the four level screens in turn, and goes home with the back key. A log sink counts error
 * lines over the whole run, so the test can show both that the failed loads were reported and that
 * navigation outlived them.
 */
#include "engine/app/Engine.h"
#include "engine/headless/Harness.h"
#include "engine/log/Log.h"
#include "game/globals.h"
#include "game/startup.h"
#include "menus_fixture.h"

namespace menustest {
namespace {

// Every menu screen over a resource folder with no art at all: errors are logged, the
// screens stay usable by key, and nothing crashes.
class MissingArt : public ::testing::Test {
  protected:
    void SetUp() override {
        // Installed before startup, so errors logged while the game starts are counted too. The
        // sink captures this fixture, which is why TearDown takes it out again.
        eng::setLogSink([this](const std::string& level, const std::string&) {
            if (level == "error") ++errors;
        });
        harness = std::make_unique<eng::Harness>();
        ASSERT_TRUE(harness->ok());
        services = std::make_unique<Services>(
            harness->engine(), eng::Files(docs.path / "no-art", docs.path),
            eng::Platform([](const char*) -> const char* { return nullptr; }));
        StartupOptions o;
        o.userConfigDir = docs.path / "no-user-config";
        startup(harness->engine(), *services, o);
    }
    void TearDown() override {
        shutdown();
        // The services were built on the harness's engine, so they are dropped before it.
        services.reset();
        harness.reset();
        eng::setLogSink(nullptr);
    }
    std::string current() { return harness->engine().scenes().currentSceneName(); }

    ScratchDir docs;
    std::unique_ptr<eng::Harness> harness;
    std::unique_ptr<Services> services;
    int errors = 0;
};

TEST_F(MissingArt, EveryScreenOpensAndTheBackKeyStillLeadsHome) {
    harness->wait(900);
    for (const char* screen : {"packsscreen", "levelsscreen_color", "levelsscreen_right",
                               "levelsscreen_simple", "levelsscreen_symmetry"}) {
        SCOPED_TRACE(screen);
        gotoSceneFaded(screen);
        harness->wait(1800);
        ASSERT_EQ(current(), screen);
        // Where the tiles and buttons would be.
        harness->tap(182, 92);
        harness->tap(482, 384);
        harness->drag({{400, 400}, {400, 200}});
        harness->wait(900);
        EXPECT_EQ(current(), screen);
    }
    // The loop ended on levelsscreen_symmetry, so the first press leads to the packs and the
    // second to the main screen.
    harness->engine().injectKey({"back", "up"});
    harness->wait(900);
    EXPECT_EQ(current(), "packsscreen");
    harness->engine().injectKey({"back", "up"});
    harness->wait(900);
    EXPECT_EQ(current(), "mainscreen");
    EXPECT_GT(errors, 0);
}

}  // namespace
}  // namespace menustest
