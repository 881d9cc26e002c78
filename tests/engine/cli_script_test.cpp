/*
 * Tests the two text inputs of the engine: command-line options and session scripts. The parser is
 * given argument lists and must return either filled options or an error with a telling message.
 * The script test runs a whole session against a real Harness, records the touch and key events
 * that reach its listeners, and compares that record with the lines of the script. Good and bad
 * lines share one script, which shows that the runner carries on after an error.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/app/CommandLine.h"
#include "engine/headless/Script.h"
#include "tests/engine/EngineTestUtil.h"

using namespace eng;
using namespace enginetest;

TEST(CommandLine, GoodLines) {
    // Covers both ways of giving a value, as the next argument and after an equals sign.
    auto r = parseCommandLine({"--res", "/r", "--data=/d", "--window", "1280x768", "--fullscreen"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.resDir, "/r");
    EXPECT_EQ(r.options.dataDir, "/d");
    EXPECT_TRUE(r.options.hasWindow);
    EXPECT_EQ(r.options.windowWidth, 1280);
    EXPECT_EQ(r.options.windowHeight, 768);
    EXPECT_TRUE(r.options.fullscreen);
    r = parseCommandLine({"--headless", "--script", "s.txt", "--out", "shots"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.script, "s.txt");
    EXPECT_EQ(r.options.outDir, "shots");
    EXPECT_TRUE(parseCommandLine({"--help"}).options.help);
    // Parsing goes on after --version, so a bad option behind it still makes the line fail.
    EXPECT_TRUE(parseCommandLine({"--version", "--bogus-after"}).ok() == false);
    const char* argv[] = {"prog", "--version"};
    // The argc/argv form has to skip the program name; read as an argument, "prog" would be
    // refused like "stray" below.
    EXPECT_TRUE(parseCommandLine(2, argv).options.version);
}

TEST(CommandLine, ErrorsSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    // An option that needs a value must not swallow the next option, hence --res followed by
    // --fullscreen. The --script and --out cases are well formed by themselves and fail because
    // the option they depend on is absent.
    const Case cases[] = {
        {{"--frobnicate"}, "unknown option \"--frobnicate\""},
        {{"--res"}, "--res needs a folder"},
        {{"--res", "--fullscreen"}, "--res needs a folder"},
        {{"--data="}, "--data needs a folder"},
        {{"--window", "big"}, "--window wants WIDTHxHEIGHT"},
        {{"--window", "0x480"}, "--window wants WIDTHxHEIGHT"},
        {{"--window", "800x"}, "--window wants WIDTHxHEIGHT"},
        {{"--window", "800x480x3"}, "--window wants WIDTHxHEIGHT"},
        {{"--fullscreen=yes"}, "--fullscreen takes no value"},
        {{"--script", "s.txt"}, "--script needs --headless"},
        {{"--headless", "--out", "d"}, "--out needs --script"},
        {{"stray"}, "unknown option \"stray\""},
    };
    for (const auto& c : cases) {
        auto r = parseCommandLine(c.args);
        EXPECT_FALSE(r.ok()) << c.args[0];
        EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
    }
    EXPECT_NE(usageText("zolvy-paint").find("--headless"), std::string::npos);
}

TEST(Script, RunsStepsAndReportsBadLines) {
    // Must come before the rectangle is made, so that it covers 0 to 100 both ways from its
    // top-left corner. The script's coordinates count on that. The default is shared by the
    // process, so the last line puts it back.
    DisplayObject::setDefaultAnchor(0, 0);
    auto dir = tempDir();
    Harness h(config());
    Engine& e = h.engine();
    std::vector<std::string> seen;
    auto r = e.newRect(0, 0, 100, 100);
    r->setFillColor(1, 0, 0);
    e.sceneLayer().insert(r);
    r->addTouchListener([&](TouchEvent& t) {
        seen.push_back(t.phase);
        return true;
    });
    e.setKeyListener([&](const KeyEvent& k) {
        seen.push_back("key " + k.phase);
        return true;
    });
    LogCapture cap;
    ScriptRunner run(h, (dir / "out").string());
    bool ok = run.runText(
        "# a session\n"
        "wait 100\n"
        "tap 50 50\n"
        "touch began 10 10   # press\n"
        "touch moved 20 20\n"
        "touch ended 200 200\n"
        "drag 10 10 30 30 60 60\n"
        "key back\n"
        "jump 3\n"
        "tap 5\n"
        "wait soon\n"
        "wait inf\n"
        "wait nan\n"
        "wait 1e12\n"
        "tap nan 5\n"
        "screenshot ../escape\n"
        "\n"
        "screenshot first\n",
        "session.txt");
    EXPECT_FALSE(ok);
    // The press at 10,10 ends off the rectangle without focus, so its end reaches nothing.
    EXPECT_EQ(seen, (std::vector<std::string>{"began", "ended", "began", "moved", "began", "moved",
                                              "moved", "ended", "key down", "key up"}));
    ASSERT_EQ(run.errors().size(), 8u);
    EXPECT_NE(run.errors()[0].find("session.txt:9"), std::string::npos);
    EXPECT_NE(run.errors()[0].find("jump"), std::string::npos);
    // The name that climbs out of the folder is refused, and the good one on the last line is
    // still taken.
    ASSERT_EQ(run.screenshots().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(dir / "out" / "first.png"));
    EXPECT_GT(e.clock().nowMs(), 100);
    EXPECT_FALSE(run.runFile((dir / "absent.txt").string()));
    DisplayObject::setDefaultAnchor(0.5f, 0.5f);
}
