/*
 * Kills a process that is saving settings and checks that the file left behind is one complete
 * version. Each round forks a child that saves rising version numbers without end, kills it after
 * a random delay, reads the file and sweeps up leftovers. The version seen in one round is the
 * lower bound for the next, so a lost or older save shows up as well.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "engine/io/Folder.h"
#include "engine/log/Log.h"
#include "game/globals.h"
#include "support/TempDir.h"

using nlohmann::json;

namespace {

// Version v of the settings; large enough that a kill often lands inside a save.
json record(int v) {
    return {{"musicOn", v % 2 == 0},
            {"start_count", v},
            {"pad", std::string(200'000, char('a' + v % 26))}};
}

// Saves versions from..., one after the other, until killed.
[[noreturn]] void saveForever(const std::filesystem::path& dir, int from) {
    eng::Folder folder(dir, eng::Folder::Subfolders::Refused);
    GB.reset();
    GB.documents = std::make_shared<FolderDocuments>(folder);
    for (int v = from;; ++v) {
        GB.GD.settings = record(v);
        GB.GD.save();
    }
}

TEST(KilledSaves, TheFileIsAlwaysAWholeVersionAndTheNextStartLeavesNoTemporaryFile) {
    TempDir dir;
    eng::Folder folder(dir.path(), eng::Folder::Subfolders::Refused);
    int swept = 0;
    eng::setLogSink([&](const std::string&, const std::string&) { ++swept; });
    ASSERT_TRUE(folder.write("settings.json", record(0).dump()));
    std::mt19937 rng(20270101);
    // Up to 4 ms, so a child may die before its first save; the stored version may then equal
    // seen.
    std::uniform_int_distribution<int> delayUs(0, 4000);
    int seen = 0;
    for (int round = 0; round < 150; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child stays in saveForever until it is killed and does not run the checks below.
        if (child == 0) saveForever(dir.path(), seen + 1);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is gone, so nothing is still writing when the file is read.
        ASSERT_EQ(waitpid(child, &status, 0), child);

        // The old version or a newer one, whole.
        auto text = folder.read("settings.json");
        ASSERT_TRUE(text) << "round " << round;
        // Without exceptions, broken text gives a discarded value, which fails the object check
        // and is reported with its round.
        json stored = json::parse(*text, nullptr, false);
        ASSERT_TRUE(stored.is_object()) << "round " << round << ": " << text->substr(0, 60);
        int v = stored["start_count"].get<int>();
        ASSERT_GE(v, seen) << "round " << round;
        ASSERT_EQ(stored, record(v)) << "round " << round;
        seen = v;

        // What the next start does first.
        folder.sweepTemporaries();
        auto entries = dir.entries();
        ASSERT_EQ(entries, std::vector<std::string>{"settings.json"}) << "round " << round;
    }
    eng::setLogSink(nullptr);
    RecordProperty("rounds_that_left_a_temporary_file", swept);
}

}  // namespace
