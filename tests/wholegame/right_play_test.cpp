#include "engine/headless/Script.h"
#include "game/menus/levelsscreen.h"
#include "game/painting/levelgrid.h"
#include "tests/wholegame/right_fixture.h"

using namespace levelstest;

namespace {

TEST_F(RightGame, FirstPictureFromTheGridToTheBoardInTwoBatchesOfFour) {
    gotoSceneFaded("levelsscreen_right");
    harness->wait(2500);  // the fade, and the grid scrolling to its top
    tapTile(1);
    harness->wait(1700);
    ASSERT_EQ(current(), "right.l01");
    playToBoard();
    if (HasFatalFailure()) return;
    EXPECT_EQ(paint().batches.size(), 2u);
    EXPECT_EQ(paint().water_level, 8);
    EXPECT_EQ(storedFile()["completed_levels"]["right"]["l01"], 3);
    auto ev = allEvents();
    EXPECT_EQ(count(ev, "right_01"), 1);
}

TEST_F(RightGame, FifthPictureEndsAfterFourBatchesOfTwo) {
    open("right.l05");
    repairAll();
    if (HasFatalFailure()) return;
    EXPECT_EQ(paint().batches.size(), 4u);
    EXPECT_EQ(paint().water_level, 8);
}

TEST_F(RightGame, LastPicturesNextOpensTheFirst) {
    open("right.l12");
    playToBoard();
    if (HasFatalFailure()) return;
    auto [nx, ny] = commonButton("next", 480, 337);
    harness->tap(nx, ny);
    harness->wait(900);
    EXPECT_EQ(current(), "right.l01");
}

// The session script in the repo plays the first picture from the main screen to the board.
TEST_F(RightGame, RepoScriptPlaysTheFirstPictureToTheBoard) {
    const fs::path out = data / "shots";
    eng::ScriptRunner runner(*harness, out.string());
    ASSERT_TRUE(runner.runFile(ZOLVY_TEST_DATA "/scripts/right_l01.script"));
    ASSERT_EQ(current(), "right.l01");
    EXPECT_TRUE(paint().congrat_group);
    EXPECT_EQ(paint().batches.size(), 2u);
    EXPECT_EQ(storedFile()["completed_levels"]["right"]["l01"], 3);
    for (const char* shot : {"04_head", "06_smeared", "09_repaired", "11_board"})
        EXPECT_TRUE(fs::exists(out / (std::string(shot) + ".png"))) << shot;
}

// The teapot picture's script, over the stars that open it: it finishes the picture and
// watches the end, the fountain made and the animation running.
class RightTeapotScript : public RightGame {
  protected:
    nlohmann::json storedSettings() override {
        std::ifstream in(ZOLVY_TEST_DATA "/scripts/right_l10.settings.json");
        return nlohmann::json::parse(in, nullptr, false);
    }
};

TEST_F(RightTeapotScript, FinishesThePictureAndWatchesItsEnd) {
    const fs::path out = data / "shots";
    eng::ScriptRunner runner(*harness, out.string());
    ASSERT_TRUE(runner.runFile(ZOLVY_TEST_DATA "/scripts/right_l10.script"));
    ASSERT_EQ(current(), "right.l10");
    EXPECT_EQ(paint().left_pieces_count, 0);
    EXPECT_EQ(storedFile()["completed_levels"]["right"]["l10"], 3);
    EXPECT_TRUE(fs::exists(out / "07_end_start.png"));
    EXPECT_TRUE(fs::exists(out / "22_end_43.7s.png"));
}

TEST_F(RightGame, TeapotPictureDrawsTheCupAboveTheTeapot) {
    open("right.l10");
    auto& back = static_cast<eng::Group&>(*level()->view->child(0));
    int teapot = -1, cup = -1;
    for (int i = 0; i < back.numChildren(); ++i) {
        auto c = back.child(i);
        if (auto g = std::dynamic_pointer_cast<eng::Group>(c)) {
            ASSERT_EQ(g->numChildren(), 1);
            EXPECT_EQ(g->child(0)->x, 93);
            EXPECT_EQ(g->child(0)->y, 122);
            teapot = i;
        } else if (c->x == 236 && c->y == 312) {
            cup = i;
        }
    }
    EXPECT_EQ(teapot, 2);  // over "bg" and "paint"
    EXPECT_GT(cup, teapot);
}

}  // namespace

namespace {

TEST_F(RightOnColourArt, ObjectImageOverThePictureAndTwoBatchesToTheBoard) {
    open("right.l01");
    auto& back = backGroup();
    ASSERT_EQ(back.numChildren(), 3);  // the level image has gone to the painting
    EXPECT_EQ(back.child(0)->width(), 854);
    EXPECT_EQ(back.child(1)->x, 58);
    EXPECT_EQ(back.child(2)->x, 345);  // "arbuz"
    EXPECT_EQ(back.child(2)->y, 201);
    EXPECT_EQ(GB.prevscreen, "levelsscreen_right");
    // Wolf mode: no covers; the pieces wait for the head and the paw.
    EXPECT_TRUE(openPieces().empty());
    repairAll();
    if (HasFatalFailure()) return;
    EXPECT_EQ(paint().batches.size(), 2u);
    EXPECT_EQ(storedFile()["completed_levels"]["right"]["l01"], 3);
    fillPots();
    auto ev = allEvents();
    EXPECT_EQ(count(ev, "right_01"), 1);
}

}  // namespace
