#include "engine/headless/Script.h"
#include "tests/wholegame/levels_fixture.h"

using namespace levelstest;

namespace {

// The session script in the repo still plays from the main screen through the first
// picture to the board and on to the second.
TEST_F(LevelsGame, RepoScriptPlaysTheFirstPictureOnToTheSecond) {
    const fs::path out = data / "shots";
    eng::ScriptRunner runner(*harness, out.string());
    ASSERT_TRUE(runner.runFile(ZOLVY_TEST_DATA "/scripts/color_l01.script"));
    EXPECT_EQ(current(), "color.l02");
    EXPECT_EQ(storedFile()["completed_levels"]["color"]["l01"], 3);
    EXPECT_TRUE(fs::exists(out / "10_board.png"));
    EXPECT_TRUE(fs::exists(out / "11_l02.png"));
}

}  // namespace
