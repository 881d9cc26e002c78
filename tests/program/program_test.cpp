#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/InstanceLock.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

using testing::HasSubstr;

namespace {

std::string fixtureArt() {
    return std::string(ZOLVY_TEST_DATA) + "/game";
}

TEST(TwoInstances, TheSecondSaysSoAndLeavesTheSettingsAlone) {
    TempDir data;
    std::ofstream(data.path() / "settings.json") << R"({"start_count": 4})";
    {
        eng::InstanceLock running(data.path() / "zolvy-paint.lock");
        ASSERT_EQ(running.state(), eng::InstanceLock::State::Held);
        auto second = runProgram(
            {ZOLVY_GAME_BIN, "--headless", "--res", fixtureArt(), "--data", data.path()});
        EXPECT_EQ(second.exitCode, 1) << second.output;
        EXPECT_THAT(second.output, HasSubstr("already running with the data folder"));
        std::ifstream in(data.path() / "settings.json");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), R"({"start_count": 4})");
    }
    // Once the first one is gone the folder is free again.
    auto next =
        runProgram({ZOLVY_GAME_BIN, "--headless", "--res", fixtureArt(), "--data", data.path()});
    EXPECT_EQ(next.exitCode, 0) << next.output;
    std::ifstream in(data.path() / "settings.json");
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(in), {}),
                HasSubstr("\"start_count\":5"));
}

}  // namespace

namespace {

TEST(NoDisplay, TheWindowedGameSaysSoAndExits) {
    TempDir data;
    // No desktop session at all, and no driver asked for by name.
    const std::vector<std::string> noDisplay = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    auto run =
        runProgram({ZOLVY_GAME_BIN, "--res", fixtureArt(), "--data", data.path()}, noDisplay);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("no display"));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "settings.json"));
    // --headless needs none.
    run = runProgram({ZOLVY_GAME_BIN, "--headless", "--res", fixtureArt(), "--data", data.path()},
                     noDisplay);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
