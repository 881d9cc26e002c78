#include "engine/headless/Script.h"
#include "game/simple/simplelevels.h"
#include "tests/wholegame/levels_fixture.h"

using namespace levelstest;

namespace {

class SimpleGame : public LevelsGame {
  protected:
    void SetUp() override {
        LevelsGame::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        if (!fs::exists(resRoot / "simple" / "l01" / "l01_atlas.json"))
            GTEST_SKIP() << "no simple art built";
    }
    std::vector<std::string> pots() {
        std::vector<std::string> keys;
        for (const auto& [key, pot] : paint().buttons) keys.push_back(key);
        return keys;
    }
};

TEST_F(SimpleGame, EveryPictureFinishesWithEachPieceTappedWithItsPot) {
    finishEveryPicture(simplelevels::all());
}

TEST_F(SimpleGame, PotsStandOnlyForTheGroupsOfThePicture) {
    open("simple.l10");
    EXPECT_EQ(pots(), (std::vector<std::string>{"c1", "c6", "c7", "c8", "c10"}));
    // Each in its own slot, by its centre; the slots of the other five stay empty.
    const std::map<std::string, std::pair<float, float>> slots = {{"c1", {688, 55.5f}},
                                                                  {"c6", {755, 98.5f}},
                                                                  {"c7", {753.5f, 180}},
                                                                  {"c8", {751.5f, 261.5f}},
                                                                  {"c10", {751.5f, 419.5f}}};
    for (const auto& [key, at] : slots) {
        const auto& img = paint().buttons.at(key).img;
        ASSERT_TRUE(img) << key;
        EXPECT_FLOAT_EQ(img->x, at.first) << key;
        EXPECT_FLOAT_EQ(img->y, at.second) << key;
    }
    EXPECT_EQ(paint().left_pieces_count, 13);
    open("simple.l11");
    EXPECT_EQ(pots().size(), 7u);
    EXPECT_EQ(paint().left_pieces_count, 7);
}

// One piece of water is 342 / 3 = 114 units: each right piece passes one more star line.
TEST_F(SimpleGame, FirstPictureGivesAStarForEachPiece) {
    open("simple.l01");
    ASSERT_EQ(paint().left_pieces_count, 3);
    int stars = 0;
    for (const auto& [key, list] : level()->data().pieces) {
        choosePot(key);
        for (const auto& p : list) {
            ASSERT_TRUE(tapPiece(p)) << p.path;
            EXPECT_EQ(paint().activeStarsCount(), ++stars) << p.path;
        }
    }
    EXPECT_EQ(stars, 3);
    EXPECT_EQ(storedFile()["completed_levels"]["simple"]["l01"], 3);
}

// A tap on a piece of another colour after the first right piece: two thirds of a piece of
// water less, and the water ends below the third star, also in the picture of most pieces.
TEST_F(SimpleGame, OneWrongTapCostsTheThirdStar) {
    for (const char* scene : {"simple.l01", "simple.l10"}) {
        SCOPED_TRACE(scene);
        open(scene);
        const PiecesTable pieces = level()->data().pieces;
        const auto first = pieces.begin();
        choosePot(first->first);
        ASSERT_TRUE(tapPiece(first->second.front()));
        EXPECT_FALSE(tapPiece(std::next(first)->second.front()));
        for (const auto& [key, list] : pieces) {
            choosePot(key);
            for (const auto& p : list) {
                if (p.path == first->second.front().path) continue;
                EXPECT_TRUE(tapPiece(p)) << p.path;
            }
        }
        ASSERT_EQ(paint().left_pieces_count, 0);
        EXPECT_EQ(paint().activeStarsCount(), 2);
    }
}

TEST_F(SimpleGame, LastPictureLeadsToTheFirst) {
    open("simple.l16");
    EXPECT_EQ(GB.prevscreen, "levelsscreen_simple");
    ASSERT_EQ(paint().left_pieces_count, 12);
    playToBoard();
    // With no other stars in the pack "next" is offered: the first picture needs none.
    auto [nx, ny] = commonButton("next", 480, 337);
    harness->tap(nx, ny);
    harness->wait(900);
    EXPECT_EQ(current(), "simple.l01");
    auto ev = allEvents();
    EXPECT_EQ(count(ev, "simple_16"), 1);
    EXPECT_EQ(count(ev, "simple_01"), 1);
}

// The session script in the repo plays from the main screen through the first simple picture
// to its board and on to the second.
TEST_F(SimpleGame, RepoScriptPlaysTheFirstPictureOnToTheSecond) {
    const fs::path out = data / "shots";
    eng::ScriptRunner runner(*harness, out.string());
    ASSERT_TRUE(runner.runFile(ZOLVY_TEST_DATA "/scripts/simple_l01.script"));
    EXPECT_EQ(current(), "simple.l02");
    EXPECT_EQ(storedFile()["completed_levels"]["simple"]["l01"], 3);
    EXPECT_TRUE(fs::exists(out / "09_board.png"));
    EXPECT_TRUE(fs::exists(out / "10_l02.png"));
}

}  // namespace
