/*
 * Exercises the file layer on real temporary folders: which names a Folder accepts, how writes
 * replace a file whole or not at all, where the default folders lie, and how the lock admits one
 * holder. Failures are provoked for real, with a file size limit, a pipe, a directory in place of
 * a file or an absent parent. Several tests list the folder afterwards, because a leftover
 * temporary file counts as a failure. Logged errors are captured from stderr, which keeps them out
 * of the test output.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <fstream>

#include "engine/io/AtomicFile.h"
#include "engine/io/Files.h"
#include "engine/io/InstanceLock.h"
#include "support/TempDir.h"

using eng::Files;
using eng::Folder;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Reads directly from disk, not through Folder, so a check does not depend on the class under
// test. A file that cannot be opened gives an empty string.
std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Makes writes past `bytes` fail with EFBIG, even for root, for as long as it lives.
class FileSizeLimit {
  public:
    // The limit covers the whole process, not just one file, so an object of this class should
    // live only around the write that is meant to fail.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // By default SIGXFSZ kills the process; once it is ignored, the write returns an error
        // instead.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit is lowered. The hard one stays as it was, so the destructor can
        // raise the soft limit again without privileges.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back before the signal handler does, so the default, deadly action is
        // never active while the low limit still holds.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

  private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

}  // namespace

TEST(FolderNames, RefusesNamesThatLeaveTheFolder) {
    using S = Folder::Subfolders;
    struct Case {
        std::string name;
        bool flatOk;
        bool nestedOk;
    };
    // Only whole path parts are judged, so .hidden passes while . and .. do not. Allowing
    // subfolders admits a slash between two proper parts, but still no empty part, leading or
    // trailing slash, or backslash. The last name needs its length, or it would end at the zero
    // byte.
    const Case cases[] = {
        {"settings.json", true, true},
        {"moregames_ico_1@2x.png", true, true},
        {".hidden", true, true},
        {"snd/drop.mp3", false, true},
        {"color/l01/l01_atlas.json", false, true},
        {"", false, false},
        {".", false, false},
        {"..", false, false},
        {"../settings.json", false, false},
        {"snd/../../etc/passwd", false, false},
        {"snd/./drop.mp3", false, false},
        {"/etc/passwd", false, false},
        {"snd//drop.mp3", false, false},
        {"snd/", false, false},
        {"..\\settings.json", false, false},
        {"a\\b", false, false},
        {std::string("a\0b", 3), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Folder::isSafeName(c.name, S::Refused), c.flatOk) << '"' << c.name << '"';
        EXPECT_EQ(Folder::isSafeName(c.name, S::Allowed), c.nestedOk) << '"' << c.name << '"';
    }
}

TEST(FolderNames, EveryOperationRefusesABadNameWithOneLoggedLine) {
    TempDir dir;
    Folder docs(dir.path() / "docs", Folder::Subfolders::Refused);
    std::filesystem::create_directories(docs.root());
    std::ofstream(dir.path() / "outside.txt") << "keep";

    testing::internal::CaptureStderr();
    EXPECT_FALSE(docs.write("../outside.txt", "overwritten"));
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, HasSubstr("refused file name \"../outside.txt\""));
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1);

    testing::internal::CaptureStderr();
    EXPECT_FALSE(docs.read("../outside.txt"));
    EXPECT_FALSE(docs.exists("../outside.txt"));
    EXPECT_FALSE(docs.remove("../outside.txt"));
    // Rename takes two names, so a bad one is tried on each side: here as the source, next as the
    // target.
    EXPECT_FALSE(docs.rename("../outside.txt", "stolen.txt"));
    EXPECT_FALSE(docs.rename("x", "/tmp/x"));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(slurp(dir.path() / "outside.txt"), "keep");
}

TEST(FolderFiles, WriteReadExistsRemoveRename) {
    TempDir dir;
    Folder docs(dir.path(), Folder::Subfolders::Refused);

    EXPECT_FALSE(docs.exists("a.txt"));
    EXPECT_FALSE(docs.read("a.txt").has_value());
    // The length of 7 carries the zero byte along, so contents must be handled as bytes and not as
    // a C string.
    ASSERT_TRUE(docs.write("a.txt", std::string("one\0two", 7)));
    EXPECT_TRUE(docs.exists("a.txt"));
    EXPECT_EQ(docs.read("a.txt"), std::string("one\0two", 7));
    ASSERT_TRUE(docs.write("a.txt", "replaced"));
    EXPECT_EQ(docs.read("a.txt"), "replaced");

    ASSERT_TRUE(docs.write("b.txt", "old b"));
    EXPECT_TRUE(docs.rename("a.txt", "b.txt"));  // replaces b
    EXPECT_FALSE(docs.exists("a.txt"));
    EXPECT_EQ(docs.read("b.txt"), "replaced");
    EXPECT_FALSE(docs.rename("a.txt", "c.txt"));  // nothing to move

    EXPECT_TRUE(docs.remove("b.txt"));
    EXPECT_TRUE(docs.remove("b.txt"));  // already gone: nothing to do
    EXPECT_FALSE(docs.exists("b.txt"));
    EXPECT_THAT(dir.entries(), ElementsAre());  // no temporary files left behind
}

TEST(FolderFiles, ResourceFolderReadsSubfolders) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "color" / "l01");
    std::ofstream(dir.path() / "color" / "l01" / "l01_atlas.json") << "{}";
    Files files(dir.path(), dir.path() / "docs");
    EXPECT_TRUE(files.resources().exists("color/l01/l01_atlas.json"));
    EXPECT_EQ(files.resources().read("color/l01/l01_atlas.json"), "{}");
    EXPECT_FALSE(files.resources().exists("color/l01"));  // a folder is not a file
}

TEST(FolderFiles, FailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
    TempDir dir;
    Folder docs(dir.path(), Folder::Subfolders::Refused);
    ASSERT_TRUE(docs.write("settings.json", "{\"musicOn\":false}"));

    bool ok = true;
    testing::internal::CaptureStderr();
    {
        FileSizeLimit limit(4096);
        // 64 KiB against a limit of 4096 bytes: the write cannot complete, however it is split up.
        ok = docs.write("settings.json", std::string(64 * 1024, 'x'));
    }
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(ok);
    EXPECT_THAT(log, HasSubstr("settings.json"));
    // The old text survives because new contents are built up in a temporary file and take the
    // real name only once complete.
    EXPECT_EQ(docs.read("settings.json"), "{\"musicOn\":false}");
    EXPECT_THAT(dir.entries(), ElementsAre("settings.json"));
}

TEST(FolderFiles, WriteIntoAMissingFolderFails) {
    TempDir dir;
    // Folder does not create its own root; Files does that for the documents folder, as the next
    // test shows.
    Folder docs(dir.path() / "gone", Folder::Subfolders::Refused);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(docs.write("settings.json", "{}"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("settings.json"));
}

TEST(FilesLocation, DocumentsFolderIsCreated) {
    TempDir dir;
    // Neither data nor the folder inside it exists yet, so the parents have to be made as well.
    Files files(dir.path() / "res", dir.path() / "data" / "zolvy-paint");
    EXPECT_TRUE(files.documentsReady());
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "data" / "zolvy-paint"));
    EXPECT_TRUE(files.documents().write("settings.json", "{}"));
    EXPECT_FALSE(Folder::isSafeName("sub/settings.json", Folder::Subfolders::Refused));
}

TEST(FilesLocation, DefaultDocumentsFolderFollowsXdg) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string expected;
    };
    // An empty or relative XDG_DATA_HOME counts as unset, as the XDG specification asks, and the
    // path under HOME is used.
    const Case cases[] = {
        {"/x/data", "/home/kid", "/x/data/zolvy-paint"},
        {nullptr, "/home/kid", "/home/kid/.local/share/zolvy-paint"},
        {"", "/home/kid", "/home/kid/.local/share/zolvy-paint"},
        {"relative/data", "/home/kid", "/home/kid/.local/share/zolvy-paint"},
    };
    for (const auto& c : cases) {
        // The lookup is passed in as a function, so the cases need not change the environment of
        // the test process.
        auto env = [&](const char* key) -> const char* {
            std::string k = key;
            if (k == "XDG_DATA_HOME") return c.xdg;
            if (k == "HOME") return c.home;
            return nullptr;
        };
        EXPECT_EQ(Files::defaultDocumentsDir(env), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(FilesLocation, DefaultResourceFolderIsBesideTheBinary) {
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
    // Two steps up from the executable, then down: a binary at /a/bin/game looks in
    // /a/share/zolvy-paint.
    EXPECT_EQ(Files::defaultResourceDir(),
              exe.parent_path().parent_path() / "share" / "zolvy-paint");
}

TEST(FolderFiles, ReadTellsAMissingFileFromOneThatFails) {
    using S = eng::ReadResult::Status;
    TempDir dir;
    Folder docs(dir.path(), Folder::Subfolders::Refused);
    std::ofstream(dir.path() / "ok.json") << "{}";
    std::filesystem::create_directory(dir.path() / "folder.json");     // fails even for root
    ASSERT_EQ(::mkfifo((dir.path() / "pipe.json").c_str(), 0600), 0);  // would block a read
    EXPECT_EQ(docs.readFile("ok.json").status, S::Ok);
    EXPECT_EQ(docs.readFile("ok.json").text, "{}");
    EXPECT_EQ(docs.readFile("none.json").status, S::Missing);
    auto r = docs.readFile("folder.json");
    EXPECT_EQ(r.status, S::Failed);
    EXPECT_THAT(r.error, HasSubstr("folder.json"));
    EXPECT_EQ(docs.readFile("pipe.json").status, S::Failed);
    // A refused name is reported as Failed, not Missing, so a caller cannot take it for a file
    // that was never written.
    EXPECT_EQ(docs.readFile("../ok.json").status, S::Failed);
}

TEST(FolderFiles, SweepRemovesWhatDeadWritersLeftAndKeepsALiveOne) {
    TempDir dir;
    Folder docs(dir.path(), Folder::Subfolders::Refused);
    // What gets swept has a leading dot, the file name, .tmp- and six characters. The names in the
    // next loop each break that pattern: no dot, too short an ending, or no ending at all.
    for (const char* name : {".settings.json.tmp-aB3xYz", ".settings.json.tmp-000000"})
        std::ofstream(dir.path() / name) << "{\"half";
    // Names that only look alike are not ours.
    for (const char* name : {"settings.json.tmp-aB3xYz", ".notes.tmp-1", "settings.json"})
        std::ofstream(dir.path() / name) << "x";
    // This writer is still open during the sweep. Its temporary file has the same kind of name as
    // the dead ones, so the name alone cannot decide what is removed.
    eng::AtomicFile live(dir.path() / "settings.json");
    ASSERT_TRUE(live.append("{\"live\":1}"));

    testing::internal::CaptureStderr();
    docs.sweepTemporaries();
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("removed 2 unfinished temporary files"));
    auto names = dir.entries();
    std::sort(names.begin(), names.end());
    // Two dead files, three others and the live one make six; two are removed, four stay. Sorted,
    // the live one comes second, after .notes.tmp-1, because a dot sorts before letters.
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[1].rfind(".settings.json.tmp-", 0), 0u);  // the live writer's
    names.erase(names.begin() + 1);
    EXPECT_THAT(names, ElementsAre(".notes.tmp-1", "settings.json", "settings.json.tmp-aB3xYz"));
    // The commit still works after the sweep and replaces the x that settings.json held.
    ASSERT_TRUE(live.commit());
    EXPECT_EQ(docs.read("settings.json"), "{\"live\":1}");
}

TEST(InstanceLock, OneHolderAtATime) {
    using State = eng::InstanceLock::State;
    TempDir dir;
    auto first = std::make_unique<eng::InstanceLock>(dir.path() / "zolvy-paint.lock");
    EXPECT_EQ(first->state(), State::Held);
    // Both locks are in one process, so the lock has to belong to the opened file; classic fcntl
    // record locks belong to the process and would not clash here.
    EXPECT_EQ(eng::InstanceLock(dir.path() / "zolvy-paint.lock").state(), State::Busy);
    first.reset();
    EXPECT_EQ(eng::InstanceLock(dir.path() / "zolvy-paint.lock").state(), State::Held);
    eng::InstanceLock nowhere(dir.path() / "gone" / "zolvy-paint.lock");
    // A lock file that cannot be created is Failed, kept apart from Busy so that it is not
    // mistaken for a second running game.
    EXPECT_EQ(nowhere.state(), State::Failed);
    EXPECT_THAT(nowhere.error(), HasSubstr("gone"));
}
