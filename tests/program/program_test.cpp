/*
 * Runs the built game and deps.sh as child processes and judges them by exit code and captured
 * output. Where a data folder matters, the test makes its own and then looks at settings.json
 * there: whether it exists, and what it holds, tells how far the start got. The same binary is run
 * with a lock already taken, without a display, without art and with a chosen sound driver.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/InstanceLock.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

using testing::HasSubstr;

namespace {

std::string art() {
    return std::string(ZOLVY_TEST_RES) + "/res";
}

TEST(TwoInstances, TheSecondSaysSoAndLeavesTheSettingsAlone) {
    TempDir data;
    std::ofstream(data.path() / "settings.json") << R"({"start_count": 4})";
    {
        // The test process itself plays the first game by holding the lock file. The enclosing
        // block ends its life, which frees the folder for the later run.
        eng::InstanceLock running(data.path() / "zolvy-paint.lock");
        ASSERT_EQ(running.state(), eng::InstanceLock::State::Held);
        auto second =
            runProgram({ZOLVY_GAME_BIN, "--headless", "--res", art(), "--data", data.path()});
        EXPECT_EQ(second.exitCode, 1) << second.output;
        EXPECT_THAT(second.output, HasSubstr("already running with the data folder"));
        std::ifstream in(data.path() / "settings.json");
        // Compared byte for byte, space after the colon included, so even rewriting the same count
        // in another layout would fail.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), R"({"start_count": 4})");
    }
    // Once the first one is gone the folder is free again.
    auto next = runProgram({ZOLVY_GAME_BIN, "--headless", "--res", art(), "--data", data.path()});
    EXPECT_EQ(next.exitCode, 0) << next.output;
    std::ifstream in(data.path() / "settings.json");
    // The count goes from the seeded 4 to 5, so the file was read and not replaced by defaults.
    // The match has no space after the colon, unlike the seed, so it can only come from a fresh
    // write.
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(in), {}),
                HasSubstr("\"start_count\":5"));
}

}  // namespace

namespace {

TEST(NoDisplay, TheWindowedGameSaysSoAndExits) {
    TempDir data;
    // No desktop session at all, and no driver asked for by name.
    const std::vector<std::string> noDisplay = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    // Entries without an equals sign name variables the child must not have; the deps and sound
    // tests pass NAME=value entries to set one.
    auto run = runProgram({ZOLVY_GAME_BIN, "--res", art(), "--data", data.path()}, noDisplay);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("no display"));
    // No settings file means the run gave up before it saved a start.
    EXPECT_FALSE(std::filesystem::exists(data.path() / "settings.json"));
    // --headless needs none.
    run = runProgram({ZOLVY_GAME_BIN, "--headless", "--res", art(), "--data", data.path()},
                     noDisplay);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace

namespace {

TEST(Art, AMissingOrEmptyResourceFolderSaysWhereItLookedAndHowToBuildIt) {
    TempDir data, empty;
    // The first path does not exist and the second is a real folder with nothing in it; both must
    // end in the same message.
    for (const std::string& res : {(empty.path() / "nowhere").string(), empty.path().string()}) {
        auto run = runProgram({ZOLVY_GAME_BIN, "--headless", "--res", res, "--data", data.path()});
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_THAT(run.output, HasSubstr("no game art in " + res));
        EXPECT_THAT(run.output, HasSubstr("cmake --build --preset release"));
    }
    EXPECT_FALSE(std::filesystem::exists(data.path() / "settings.json"));
}

TEST(Help, NamesTheKeys) {
    auto run = runProgram({ZOLVY_GAME_BIN, "--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.output, HasSubstr("F11"));
    EXPECT_THAT(run.output, HasSubstr("full screen"));
    // The three spaces are part of the match, so a change to the column layout of the help text
    // fails here.
    EXPECT_THAT(run.output, HasSubstr("Escape, Backspace   back"));
}

// deps.sh as a user who is neither root nor has sudo, on a machine where nothing is
// installed yet (a stand-in dpkg-query that knows no package).
TEST(Deps, WithoutRootOrSudoItNamesTheMissingPackagesAndTheCommand) {
    TempDir bin;
    {
        // The block closes the file before the script runs it: the text has to be flushed, and
        // Linux refuses to execute a file still open for writing.
        std::ofstream fake(bin.path() / "dpkg-query");
        fake << "#!/bin/sh\nexit 1\n";
    }
    std::filesystem::permissions(bin.path() / "dpkg-query", std::filesystem::perms::all);
    // The folder is opened up too, because the script runs under another user id, which must be
    // able to enter it.
    std::filesystem::permissions(bin.path(), std::filesystem::perms::all);
    // This folder becomes the whole PATH, so only the tools linked here are found by name, and
    // sudo is not among them.
    for (const char* tool : {"id", "grep"})
        std::filesystem::create_symlink(std::string("/usr/bin/") + tool, bin.path() / tool);
    const std::string script = std::string(ZOLVY_SOURCE_DIR) + "/scripts/deps.sh";
    // setpriv and bash are given by full path because the replaced PATH no longer reaches them.
    // Switching to id 65534 needs the privilege to change users.
    auto asNobody = [&](const char* which) {
        return runProgram({"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups",
                           "/bin/bash", script, which},
                          {"PATH=" + bin.path().string()});
    };
    auto play = asNobody("play");
    EXPECT_EQ(play.exitCode, 1) << play.output;
    EXPECT_THAT(play.output, HasSubstr("Missing Debian packages: cmake"));
    EXPECT_THAT(play.output, HasSubstr("apt-get install -y --no-install-recommends cmake"));
    EXPECT_THAT(play.output, HasSubstr("libsdl2-mixer-dev"));
    // Playing needs no test libraries; testing needs them too.
    EXPECT_THAT(play.output, testing::Not(HasSubstr("libgtest-dev")));
    auto test = asNobody("test");
    EXPECT_EQ(test.exitCode, 1) << test.output;
    EXPECT_THAT(test.output, HasSubstr("libsdl2-mixer-dev"));
    EXPECT_THAT(test.output, HasSubstr("libgtest-dev"));
}

}  // namespace

namespace {

TEST(NoSoundDevice, IsOneLineNotTheSoundLibrarysOwn) {
    TempDir data;
    // ALSA by name, as the desktop would end up with where no sound server runs.
    auto run = runProgram({ZOLVY_GAME_BIN, "--headless", "--res", art(), "--data", data.path()},
                          {"SDL_AUDIODRIVER=alsa"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, testing::Not(HasSubstr("ALSA lib"))) << run.output;
    auto lines = std::count(run.output.begin(), run.output.end(), '\n');
    // The limit of one line applies only when the game reports no audio; where ALSA does open a
    // device, this part is skipped.
    if (run.output.find("no audio") != std::string::npos) {
        EXPECT_THAT(lines, testing::Le(1)) << run.output;
    }
}

}  // namespace
