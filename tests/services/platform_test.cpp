/*
 * Tests how a language code is picked from locale variables, what Platform answers on a desktop,
 * and which addresses Links lets through to be opened. Platform and Links take their outside
 * access as callables, so the tests can pass in a map instead of the environment and a recording
 * lambda instead of a browser. The last two tests use commandOpener instead, which starts real
 * processes, and so also check that no child process remains.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Links.h"
#include "engine/platform/Platform.h"
#include "support/TempDir.h"

using eng::Links;
using eng::Platform;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Locale, LanguageComesFromTheFirstSetVariable) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    };
    // The first non-empty value decides, even when it yields the default: "C" in lcAll gives "en"
    // although de_DE follows. The code ends at '_', '.' or '@', so "es.UTF-8" gives "es", while
    // "_US" has nothing before the cut and falls back to "en".
    const Case cases[] = {
        {"ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "ru"},
        {"", "de_DE.UTF-8", "fr_FR.UTF-8", "de"},
        {"", "", "fr_FR.UTF-8", "fr"},
        {"", "", "pt_BR", "pt"},
        {"", "", "es.UTF-8", "es"},
        {"", "", "it", "it"},
        {"", "", "sr@latin", "sr"},
        {"", "", "RU_ru", "RU"},  // case is the game's business
        {"C", "de_DE.UTF-8", "fr_FR", "en"},
        {"", "", "C.UTF-8", "en"},
        {"", "POSIX", "fr_FR", "en"},
        {"", "", "", "en"},
        {"", "", "_US", "en"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(eng::localeLanguage(c.lcAll, c.lcMessages, c.lang), c.expected)
            << c.lcAll << " | " << c.lcMessages << " | " << c.lang;
    }
}

TEST(Locale, PlatformReadsTheEnvironment) {
    std::map<std::string, const char*> env = {{"LC_MESSAGES", "ja_JP.UTF-8"},
                                              {"LANG", "en_GB.UTF-8"}};
    // An absent name gives nullptr, as getenv does, so null has to count as unset just like an
    // empty string.
    Platform platform([&](const char* key) -> const char* {
        auto it = env.find(key);
        return it == env.end() ? nullptr : it->second;
    });
    EXPECT_EQ(platform.language(), "ja");
    // The lambda holds env by reference, so the second answer shows that the variables are looked
    // up again on each call and "ja" is not kept.
    env.clear();
    EXPECT_EQ(platform.language(), "en");
}

TEST(PlatformQueries, DesktopAnswers) {
    Platform platform;
    EXPECT_EQ(platform.name(), "Linux");
    EXPECT_TRUE(platform.hasBackKey());
    EXPECT_EQ(platform.targetStore(), "none");
    EXPECT_FALSE(platform.isSimulator());
    EXPECT_EQ(platform.advertisingId(), "");
    EXPECT_FALSE(platform.userMusicIsPlaying());
}

TEST(Links, OnlyWebAndMailAddressesReachTheOpener) {
    std::vector<std::string> opened;
    // The opener reports success each time, so a false from open() can only come from the address
    // check.
    Links links([&](const std::string& a) {
        opened.push_back(a);
        return true;
    });
    struct Case {
        const char* address;
        bool allowed;
    };
    const Case cases[] = {
        {"https://zolvy.example/", true},
        {"http://zolvy.example/about?x=1&y=2", true},
        {"HTTPS://zolvy.example/", true},
        {"mailto:support@zolvy.example", true},
        {"mailto:support@zolvy.example?subject=Hello%20there", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://zolvy.example/", false},
        {"zolvy.example", false},
        {"--help", false},
        {"https://", false},
        {"mailto:", false},
        {"", false},
        {"https://a.example/\nrm -rf ~", false},
        {" https://zolvy.example/", false},
    };
    testing::internal::CaptureStderr();
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        EXPECT_EQ(links.open(c.address), c.allowed) << c.address;
        if (c.allowed) expected.push_back(c.address);
    }
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(opened, expected);
    EXPECT_THAT(log, HasSubstr("refused to open \"file:///etc/passwd\""));
}

TEST(Links, RateAppOpensTheStorePageOrNothing) {
    std::vector<std::string> opened;
    Links links([&](const std::string& a) {
        opened.push_back(a);
        return true;
    });
    EXPECT_FALSE(links.rateApp(""));
    EXPECT_TRUE(links.rateApp("https://store.example/apps/zolvy-paint"));
    EXPECT_THAT(opened, ElementsAre("https://store.example/apps/zolvy-paint"));
}

TEST(Links, CommandOpenerPassesTheAddressAsItsOneArgumentAndLeavesNoZombie) {
    // A stand-in for xdg-open that records its arguments.
    TempDir dir;
    std::filesystem::path opener = dir.path() / "fake-open";
    std::filesystem::path out = dir.path() / "args";
    {
        // The inner block closes the script before it is run; Linux refuses to execute a file that
        // is still open for writing (ETXTBSY).
        std::ofstream script(opener);
        // printf repeats its format for each argument, so one argument gives "1|address|" and a
        // split address would give a higher count. The rename makes the finished record appear in
        // one step, so the polling below can't read half of it.
        script << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" << out.string() << ".part'\nmv '"
               << out.string() << ".part' '" << out.string() << "'\n";
    }
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);

    // A shell would expand $(touch x) and split at & and the space; the file "x" looked for at the
    // end would betray that.
    const std::string address = "https://zolvy.example/?a=$(touch x)&b='q' c";
    Links links(eng::commandOpener(opener.string()));
    EXPECT_TRUE(links.open(address));
    errno = 0;
    // With WNOHANG, a running child would give 0 and an unreaped one its pid; only having no
    // children gives -1 with ECHILD.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);  // no child of ours is left to reap
    EXPECT_EQ(errno, ECHILD);

    // The opener runs detached; wait (bounded) for its record.
    for (int i = 0; i < 5000 && !std::filesystem::exists(out); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::ifstream in(out);
    std::string args((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(args, "1|" + address + "|");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "x"));
}

TEST(Links, MissingOpenerCommandFailsWithALoggedLine) {
    testing::internal::CaptureStderr();
    Links missing(eng::commandOpener("zolvy-no-such-opener"));
    // This address passes the check, so the false comes from the failed start.
    EXPECT_FALSE(missing.open("https://zolvy.example/"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("zolvy-no-such-opener"));
    errno = 0;
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}
