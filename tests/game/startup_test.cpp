#include <fstream>

#include "engine/io/Folder.h"
#include "game_fixture.h"

namespace {

class Startup : public GameFixture {
  protected:
    void SetUp() override {
        // A stored record that asks for diagnostics: start-up silences them all the same. Its
        // more-games cache is complete, so that list has nothing to save at start.
        std::ofstream(docs.path() / "settings.json")
            << R"({"debug": true, "start_count": 4, "moregames": {"icons": {}}})";
        std::ofstream(docs.path() / "moregames_main_ico.png") << "icon";
        std::ofstream(docs.path() / "moregames_banner.jpg") << "banner";
        // What a save killed halfway leaves behind.
        std::ofstream(docs.path() / ".settings.json.tmp-Ab12Cd") << R"({"debug": tr)";
        GameFixture::SetUp();
    }
};

TEST_F(Startup, SettingsAreCountedSavedAndDiagnosticsSilenced) {
    EXPECT_EQ(GB.GD.settings["start_count"], 5);
    EXPECT_EQ(GB.GD.settings["debug"], false);
    EXPECT_FALSE(pr("anything"));
    // The start's save wrote the stored value; the next save writes false.
    auto stored = nlohmann::json::parse(*services->files.documents().read("settings.json"));
    EXPECT_EQ(stored["debug"], true);
    EXPECT_EQ(stored["start_count"], 5);
    GB.GD.save();
    stored = nlohmann::json::parse(*services->files.documents().read("settings.json"));
    EXPECT_EQ(stored["debug"], false);
}

TEST_F(Startup, UnfinishedSavesAreSweptAway) {
    for (const auto& name : docs.entries())
        EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
}

TEST_F(Startup, MemoryTimerOutlivesEveryCleanUp) {
    GB.GD.settings["debug"] = true;
    clean_scene();
    console.clear();
    harness->wait(1100);
    ASSERT_FALSE(console.empty());
    EXPECT_EQ(console[0].rfind("MEMORY = ", 0), 0u);
    EXPECT_NE(console[0].find(" KB\tTEXTURE = "), std::string::npos);
    EXPECT_TRUE(GB.timers.empty());
}

TEST_F(Startup, OffsetsFollowTheWindowShape) {
    EXPECT_EQ(getXOffset(), 0);
    EXPECT_EQ(getYOffset(), 0);
    shutdown();
    services.reset();
    eng::EngineConfig wide;
    wide.windowWidth = 1000;
    wide.windowHeight = 480;
    harness = std::make_unique<eng::Harness>(wide);
    services = std::make_unique<Services>(
        harness->engine(),
        eng::Files(std::filesystem::path(ZOLVY_TEST_DATA) / "game", docs.path()));
    startup(harness->engine(), *services, {});
    EXPECT_LT(getXOffset(), 0);
    EXPECT_EQ(getYOffset(), 0);
    EXPECT_FLOAT_EQ(GB.fade_rect->width(), harness->engine().visibleWidth());
}

TEST(BuildFile, InstalledFileThenPerUserOverride) {
    TempDir installed, user, nowhere;
    std::ofstream(installed.path() / "zolvy-paint.conf")
        << "analytics_url = https://stats.example\nanalytics_user = app\nstore_url = s\n";
    std::ofstream(user.path() / "zolvy-paint.conf") << "analytics_url = http://127.0.0.1:9\n";
    eng::Folder res(installed.path(), eng::Folder::Subfolders::Allowed);
    BuildSettings b = loadBuildSettings(res, std::nullopt, user.path());
    EXPECT_EQ(b.analytics_url, "http://127.0.0.1:9");
    EXPECT_EQ(b.analytics_user, "app");
    EXPECT_EQ(b.store_url, "s");
    // No installed file: the fallback (a build tree's copy); no user file: nothing over it.
    eng::Folder empty(nowhere.path(), eng::Folder::Subfolders::Allowed);
    b = loadBuildSettings(empty, installed.path() / "zolvy-paint.conf", nowhere.path());
    EXPECT_EQ(b.analytics_url, "https://stats.example");
    // The repo's file ships without an address, so a plain build sends nothing.
    b = loadBuildSettings(
        empty, std::filesystem::path(ZOLVY_SOURCE_DIR) / "config/zolvy-paint.conf", nowhere.path());
    EXPECT_EQ(b.analytics_url, "");
}

TEST(BuildFile, UserConfigDir) {
    auto env = [](const char* xdg, const char* home) {
        return [=](const char* name) -> const char* {
            return std::string(name) == "XDG_CONFIG_HOME" ? xdg : home;
        };
    };
    EXPECT_EQ(defaultUserConfigDir(env("/x", "/h")), "/x/zolvy-paint");
    EXPECT_EQ(defaultUserConfigDir(env(nullptr, "/h")), "/h/.config/zolvy-paint");
    EXPECT_EQ(defaultUserConfigDir(env("relative", "/h")), "/h/.config/zolvy-paint");
}

}  // namespace
