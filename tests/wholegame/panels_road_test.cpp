#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/headless/Harness.h"
#include "engine/headless/Script.h"
#include "engine/platform/Links.h"
#include "game/globals.h"
#include "game/menus/mainscreen.h"
#include "game/startup.h"

namespace {

namespace fs = std::filesystem;

// A parent's visit to the main screen's overlays, on the game as the build tree runs it
// (the repo's configuration file included).
class PanelsRoad : public ::testing::Test {
  protected:
    void SetUp() override {
        const fs::path res = fs::path(ZOLVY_TEST_RES) / "res";
        if (!fs::exists(res / "mainscreen" / "mainscreen_atlas.json"))
            GTEST_SKIP() << "the menu art has not been generated";
        docs = fs::temp_directory_path() / ("zolvy-panels-road-" + std::to_string(::getpid()));
        fs::create_directories(docs);
        // A child who has played a little, in English.
        std::ofstream(docs / "settings.json") << nlohmann::json{
            {"lang", "en"},
            {"show_tutorial", false},
            {"completed_levels",
             {{"color", {{"l01", 3}, {"l02", 2}}}}}}.dump();
        harness = std::make_unique<eng::Harness>();
        ASSERT_TRUE(harness->ok());
        services = std::make_unique<Services>(
            harness->engine(), eng::Files(res, docs),
            eng::Platform([](const char*) -> const char* { return nullptr; }));
        services->links = eng::Links([this](const std::string& a) {
            opened.push_back(a);
            return true;
        });
        StartupOptions o;
        o.seed = 5;
        o.fallbackBuildFile = fs::path(ZOLVY_SOURCE_DIR) / "config" / "zolvy-paint.conf";
        o.userConfigDir = docs / "no-user-config";
        startup(harness->engine(), *services, o);
        shots = fs::current_path() / "screenshots";
        fs::create_directories(shots);
        harness->wait(1000);
    }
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
    mainscreen& screen() {
        return *dynamic_cast<mainscreen*>(harness->engine().scenes().currentScene());
    }
    void back() {
        harness->engine().injectKey({"back", "down"});
        harness->engine().injectKey({"back", "up"});
        harness->frames(1);
    }
    void tapCentre(const eng::DisplayObject& o) {
        auto b = o.contentBounds();
        harness->tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    }
    // Keys the gate's answer, digit by digit.
    void solveGate() {
        auto g = GB.parentcontrol.current();
        ASSERT_TRUE(g);
        const std::string digits = std::to_string(g->answer);
        for (char d : digits) {
            const int n = d - '0';
            tapCentre(*g->keypad->children().at(std::size_t(n == 0 ? 9 : n - 1)));
        }
    }
    nlohmann::json stored() {
        std::ifstream f(docs / "settings.json");
        return nlohmann::json::parse(f);
    }
    void shot(const std::string& name) {
        harness->screenshot((shots / ("panels-" + name + ".png")).string());
    }

    fs::path docs, shots;
    std::unique_ptr<eng::Harness> harness;
    std::unique_ptr<Services> services;
    std::vector<std::string> opened;
};

TEST_F(PanelsRoad, SettingsLanguageResetThenTheGateFromTheBalloonAndTheAboutLink) {
    ASSERT_EQ(current(), "mainscreen");
    harness->tap(101 + 33, 356 + 33);  // the settings button
    ASSERT_TRUE(screen().settings.isOpen());
    shot("settings-en");
    harness->tap(230 + 22, 202 + 22);  // Français
    harness->wait(300);
    shot("settings-fr");
    harness->tap(630 + 23, 47 + 22);  // reset
    back();
    EXPECT_FALSE(screen().settings.isOpen());
    auto s = stored();
    EXPECT_EQ(s["lang"], "fr");
    EXPECT_EQ(s["completed_levels"]["color"], nlohmann::json({{"l01", 0}, {"l02", 0}}));
    EXPECT_EQ(s["show_tutorial"], true);

    // The balloon asks for a rating behind the gate; the build tree names no store page.
    harness->wait(1100);
    auto& scenery = static_cast<eng::Group&>(*screen().view->children().at(1));
    auto& balloon = static_cast<eng::Group&>(*scenery.children().at(0));
    tapCentre(*balloon.children().back());
    ASSERT_TRUE(GB.parentcontrol.isOpen());
    EXPECT_EQ(GB.parentcontrol.current()->lang, "fr");
    shot("gate-fr");
    solveGate();
    EXPECT_FALSE(GB.parentcontrol.isOpen());
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(GB.onKeyBack);

    // The about panel's home page, at the address of the repo's configuration file.
    harness->tap(654 + 24, 360 + 26);
    ASSERT_TRUE(screen().about.isOpen());
    shot("about");
    harness->tap(273 + 130, 105 + 15);  // the address
    solveGate();
    EXPECT_EQ(opened, std::vector<std::string>{"https://www.zolvy.app"});
    EXPECT_TRUE(screen().about.isOpen());
    back();
    EXPECT_FALSE(screen().about.isOpen());

    // Nothing holds the back key any more: on the main screen it is the platform's.
    back();
    EXPECT_TRUE(harness->engine().quitRequested());
}

// The session script in the repo still reaches every overlay it takes pictures of.
TEST_F(PanelsRoad, RepoScriptVisitsThePanelsAndTheGate) {
    eng::ScriptRunner runner(*harness, (docs / "shots").string());
    ASSERT_TRUE(runner.runFile(ZOLVY_TEST_DATA "/scripts/panels.script"));
    EXPECT_EQ(runner.screenshots().size(), 8u);
    EXPECT_EQ(stored()["lang"], "ru");
    EXPECT_FALSE(screen().settings.isOpen() || screen().about.isOpen());
    // It ends on the gate that the balloon opened.
    EXPECT_TRUE(GB.parentcontrol.isOpen());
    EXPECT_TRUE(opened.empty());
}

}  // namespace
