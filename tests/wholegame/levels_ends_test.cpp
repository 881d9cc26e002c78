#include "tests/wholegame/levels_fixture.h"

using namespace levelstest;

namespace {

TEST_F(LevelsGame, LastPictureOffersNextWhateverTheTotalAndLeadsToTheFirst) {
    open("color.l12");
    playToBoard();
    EXPECT_EQ(getTotalStars("color"), 3);  // far below the 23 that "l12" itself needs
    auto [nx, ny] = commonButton("next", 480, 337);
    harness->tap(nx, ny);
    harness->wait(900);
    EXPECT_EQ(current(), "color.l01");
}

TEST_F(LevelsGame, NoStarsOnTheFirstPictureOfAnEmptyPackOffersNoNext) {
    open("color.l01");
    const PiecesTable pieces = level()->data().pieces;
    // Everything but the last yellow piece, right first time.
    for (const auto& [key, list] : pieces) {
        choosePot(key);
        for (size_t i = 0; i < list.size(); ++i)
            if (key != "c3" || i + 1 < list.size()) {
                ASSERT_TRUE(tapPiece(list[i])) << list[i].path;
            }
    }
    // Then the red pot, and the last yellow piece tapped until the water is nearly gone.
    choosePot("c1");
    const PieceRecord last = pieces.at("c3").back();
    for (int i = 0; i < 35; ++i) ASSERT_FALSE(tapPiece(last));
    choosePot("c3");
    ASSERT_TRUE(tapPiece(last));
    EXPECT_EQ(paint().activeStarsCount(), 0);
    EXPECT_EQ(storedFile()["completed_levels"]["color"]["l01"], 0);
    fillPots();
    harness->wait(1500);
    auto next = commonButton("next", 480, 337);
    harness->tap(next.first, next.second);
    harness->wait(900);
    // The dimmer took the tap: the board stays, and "repeat" is all it offers.
    EXPECT_EQ(current(), "color.l01");
    EXPECT_TRUE(paint().congrat_group);
    auto repeat = commonButton("repeat", 262, 336);
    harness->tap(repeat.first, repeat.second);
    harness->wait(1700);
    EXPECT_EQ(current(), "color.l01");
    EXPECT_EQ(paint().left_pieces_count, 33);
}

}  // namespace

namespace {

// The generated art without the first picture's folder.
class MissingPicture : public LevelsGame {
  protected:
    fs::path resources() override {
        const fs::path res = data / "res";
        fs::create_directories(res / "color");
        for (const auto& e : fs::directory_iterator(resRoot))
            if (e.path().filename() != "color")
                fs::create_symlink(e.path(), res / e.path().filename());
        for (const auto& e : fs::directory_iterator(resRoot / "color"))
            if (e.path().filename() != "l01")
                fs::create_symlink(e.path(), res / "color" / e.path().filename());
        return res;
    }
};

TEST_F(MissingPicture, SceneStillOpensAndTheBackButtonLeadsOut) {
    gotoSceneFaded("color.l01");
    harness->wait(1700);
    ASSERT_EQ(current(), "color.l01");
    EXPECT_FALSE(level()->paint_helper);
    harness->tap(6 + 25, 6 + 25);
    harness->wait(900);
    EXPECT_EQ(current(), "levelsscreen_color");
    // The next picture is whole.
    open("color.l02");
    EXPECT_EQ(paint().left_pieces_count, 29);
}

}  // namespace
