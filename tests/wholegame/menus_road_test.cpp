/*
 * Boots the whole game headless once per language, then walks its menus by taps at fixed points
 * and by injected back keys, checking the scene name after each wait. The fixture writes the
 * settings file before startup, so the game comes up in the chosen language, and the test body
 * relies on the order of its steps, because each screen is reached from the one before. Settings
 * live in a temporary folder removed at the end, while the screenshots stay under the working
 * directory.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/headless/Harness.h"
#include "game/globals.h"
#include "game/startup.h"

namespace {

namespace fs = std::filesystem;

// The road a child takes: start-up, the door, the packs, the colour pack's grid and its
// first picture, then back with the back key, one screen at a time, to the main screen.
class MenusRoad : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        res = fs::path(ZOLVY_TEST_RES) / "res";
        if (!fs::exists(res / "mainscreen" / "main.json"))
            GTEST_SKIP() << "the menu art has not been generated";
        // Process id and language both go into the name, so the "en" and "ko" runs never share a
        // settings file, even side by side.
        docs = fs::temp_directory_path() /
               ("zolvy-road-" + std::to_string(::getpid()) + "-" + GetParam());
        fs::create_directories(docs);
        harness = std::make_unique<eng::Harness>();
        ASSERT_TRUE(harness->ok());
        // A player who chose the language in an earlier run.
        std::ofstream(docs / "settings.json") << nlohmann::json{{"lang", GetParam()}}.dump();
        services = std::make_unique<Services>(
            harness->engine(), eng::Files(res, docs),
            eng::Platform([](const char*) -> const char* { return nullptr; }));
        StartupOptions o;
        o.seed = 3;
        o.userConfigDir = docs / "no-user-config";
        startup(harness->engine(), *services, o);
        shots = fs::current_path() / "screenshots";
        fs::create_directories(shots);
    }
    // GoogleTest calls this after a skip in SetUp too, when there is no harness to shut down. The
    // services were built on the harness's engine, so they are released before it.
    void TearDown() override {
        if (harness) {
            shutdown();
            services.reset();
            harness.reset();
        }
        std::error_code ec;
        fs::remove_all(docs, ec);
    }
    std::string current() { return harness->engine().scenes().currentSceneName(); }
    void shot(const std::string& screen) {
        harness->screenshot((shots / ("menus-" + screen + "-" + GetParam() + ".png")).string());
    }
    void back() {
        harness->engine().injectKey({"back", "down"});
        harness->engine().injectKey({"back", "up"});
        harness->frames(1);
    }

    fs::path res, docs, shots;
    std::unique_ptr<eng::Harness> harness;
    std::unique_ptr<Services> services;
};

TEST_P(MenusRoad, ThroughTheDoorToAPictureAndBackHome) {
    EXPECT_EQ(GB.GD.settings["lang"], std::string(GetParam()));
    ASSERT_EQ(current(), "mainscreen");
    harness->wait(1000);
    shot("mainscreen");

    harness->tap(407 + 75, 321 + 63);  // the door
    harness->wait(1500);
    ASSERT_EQ(current(), "packsscreen");
    harness->wait(900);
    shot("packsscreen");

    harness->tap(152 + 116, 31 + 93);  // the colour pack
    harness->wait(900);
    ASSERT_EQ(current(), "levelsscreen_color");
    harness->wait(1100);
    shot("levelsscreen_color");

    harness->tap(118 + 64, 10 + 64 + 18);  // l01, open from the start
    harness->wait(900);
    ASSERT_EQ(current(), "color.l01");
    harness->wait(1000);
    shot("color.l01");
    back();
    harness->wait(900);
    EXPECT_EQ(current(), "levelsscreen_color");
    back();
    harness->wait(900);
    EXPECT_EQ(current(), "packsscreen");
    back();
    harness->wait(900);
    EXPECT_EQ(current(), "mainscreen");
    harness->wait(900);
    // With no previous screen left, the handler returns false, leaving the key unhandled. It is
    // called directly here because back() gives no result to check; the wait then shows that no
    // scene change or fade was started.
    EXPECT_FALSE(GB.prevscreen);
    EXPECT_FALSE(onBackKey({"back", "up"}));
    harness->wait(900);
    EXPECT_EQ(current(), "mainscreen");
    EXPECT_FLOAT_EQ(GB.fade_rect->alpha, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, MenusRoad, ::testing::Values("en", "ko"));

}  // namespace
