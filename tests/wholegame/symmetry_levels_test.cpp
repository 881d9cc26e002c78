#include "engine/headless/Script.h"
#include "game/symmetry/symmetrylevels.h"
#include "tests/wholegame/levels_fixture.h"

using namespace levelstest;

namespace {

class SymmetryGame : public LevelsGame {
  protected:
    void SetUp() override {
        LevelsGame::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        if (!fs::exists(resRoot / "symmetry" / "l01" / "l01_atlas.json"))
            GTEST_SKIP() << "no symmetry art built";
    }
};

TEST_F(SymmetryGame, EveryPictureFinishesWithEachPieceTappedWithItsPot) {
    finishEveryPicture(symmetrylevels::all());
}

// Only the first picture has the black group, so only it shows the tenth pot.
TEST_F(SymmetryGame, OnlyTheFirstPictureShowsTheTenthPot) {
    for (int n : {1, 2, 16}) {
        const LevelData d = symmetrylevels::level(n);
        open(d.sceneName());
        EXPECT_EQ(paint().buttons.count("c10"), n == 1 ? 1u : 0u) << d.sceneName();
    }
}

// l05's orange group is numbered 1, 3 and 5: three right touches finish it.
TEST_F(SymmetryGame, OrangeOfTheFishIsDoneAfterThreeTouches) {
    open("symmetry.l05");
    const auto orange = level()->data().pieces.at("c2");
    ASSERT_EQ(orange.size(), 3u);
    choosePot("c2");
    const int before = paint().left_pieces_count;
    for (const auto& p : orange) EXPECT_TRUE(tapPiece(p)) << p.path;
    EXPECT_EQ(paint().left_pieces_count, before - 3);
    for (const char* missing : {"c2-2", "c2-4"})
        EXPECT_FALSE(
            fs::exists(resRoot / "mask" / ("res_symmetry_l05_" + std::string(missing) + ".png")))
            << missing;
}

TEST_F(SymmetryGame, LastPictureLeadsToTheFirst) {
    open("symmetry.l16");
    EXPECT_EQ(GB.prevscreen, "levelsscreen_symmetry");
    ASSERT_EQ(paint().left_pieces_count, 21);
    playToBoard();
    // With no other stars in the pack "next" is offered: the first picture needs none.
    auto [nx, ny] = commonButton("next", 480, 337);
    harness->tap(nx, ny);
    harness->wait(900);
    EXPECT_EQ(current(), "symmetry.l01");
    auto ev = allEvents();
    EXPECT_EQ(count(ev, "symmetry_16"), 1);
    EXPECT_EQ(count(ev, "symmetry_01"), 1);
}

// The session script in the repo plays from the main screen through the first symmetry
// picture to its board.
TEST_F(SymmetryGame, RepoScriptPlaysTheFirstPictureToTheBoard) {
    const fs::path out = data / "shots";
    eng::ScriptRunner runner(*harness, out.string());
    ASSERT_TRUE(runner.runFile(ZOLVY_TEST_DATA "/scripts/symmetry_l01.script"));
    EXPECT_EQ(current(), "symmetry.l01");
    ASSERT_NE(level(), nullptr);
    EXPECT_TRUE(paint().congrat_group);
    EXPECT_EQ(storedFile()["completed_levels"]["symmetry"]["l01"], 3);
    EXPECT_TRUE(fs::exists(out / "07_board.png"));
}

}  // namespace
