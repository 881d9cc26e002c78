#include "tests/wholegame/levels_fixture.h"

using namespace levelstest;

namespace {

TEST_F(LevelsGame, FirstPictureToTheBoardAndOnToTheSecond) {
    open("color.l01");
    EXPECT_EQ(GB.prevscreen, "levelsscreen_color");
    ASSERT_EQ(paint().left_pieces_count, 33);

    colourAll();
    EXPECT_EQ(paint().activeStarsCount(), 3);
    // The count is stored the moment painting ends, before any bubble.
    EXPECT_EQ(storedFile()["completed_levels"]["color"]["l01"], 3);

    fillPots();
    harness->wait(1500);
    // The board offers "next": 3 stars reach the second picture's threshold.
    auto [nx, ny] = commonButton("next", 480, 337);
    harness->tap(nx, ny);
    harness->wait(900);
    EXPECT_EQ(current(), "color.l02");
    ASSERT_TRUE(level()->paint_helper);
    EXPECT_EQ(paint().left_pieces_count, 29);
    auto ev = receivedEvents(2);
    EXPECT_EQ(count(ev, "color_l01"), 1);
    EXPECT_EQ(count(ev, "color_l02"), 1);
    EXPECT_EQ(count(ev, "color_l01_exit"), 0);
}

TEST_F(LevelsGame, RepeatRebuildsThePictureThroughTheTransitionScene) {
    open("color.l01");
    playToBoard();
    auto [rx, ry] = commonButton("repeat", 262, 336);
    harness->tap(rx, ry);
    harness->wait(850);
    EXPECT_EQ(current(), "transitionscreen");
    EXPECT_EQ(GB.prevscreen, "levelsscreen_color");
    harness->wait(850);
    ASSERT_EQ(current(), "color.l01");
    ASSERT_TRUE(level()->paint_helper);
    // A new instance: every piece covered again and the flask empty.
    EXPECT_EQ(paint().left_pieces_count, 33);
    EXPECT_EQ(paint().water_level, 0);
    EXPECT_EQ(paint().activeStarsCount(), 0);
    EXPECT_FALSE(paint().congrat_group);
    auto ev = receivedEvents(2);
    EXPECT_EQ(count(ev, "color_l01"), 2);
    // The first piece takes the child's touch again.
    harness->wait(800);
    choosePot("c1");
    EXPECT_TRUE(tapPiece(level()->data().pieces.at("c1").front()));
}

TEST_F(LevelsGame, BackButtonSendsTheExitEventAndTheBackKeyDoesNot) {
    struct Case {
        bool button;
        nlohmann::json params;
        long exits;
    };
    const Case cases[] = {{true, nlohmann::json::object(), 1},
                          {false, {{"fromlevel", "key_back"}}, 0}};
    long entries = 0;
    for (const auto& c : cases) {
        open("color.l03");
        ++entries;
        if (c.button)
            harness->tap(6 + 25, 6 + 25);
        else
            harness->keyBack();
        harness->wait(900);
        EXPECT_EQ(current(), "levelsscreen_color") << c.button;
        ASSERT_FALSE(WatchedLevelsScreen::opened.empty());
        const auto& got = WatchedLevelsScreen::opened.back();
        EXPECT_EQ(got.is_null() ? nlohmann::json::object() : got, c.params) << c.button;
        auto ev = receivedEvents(size_t(entries + c.exits));
        EXPECT_EQ(count(ev, "color_l03"), entries);
        EXPECT_EQ(count(ev, "color_l03_exit"), c.exits) << c.button;
        {
            std::lock_guard<std::mutex> lock(mutex);
            events.clear();
        }
        entries = 0;
    }
}

class StoredBest : public LevelsGame {
  protected:
    nlohmann::json storedSettings() override {
        return {{"completed_levels", {{"color", {{"l01", 3}}}}}};
    }
};

TEST_F(StoredBest, WrongTapsCostStarsAndNeverLowerTheStoredBest) {
    open("color.l01");
    // Three wrong taps take two pieces of water: 31 of 33 stays below the third star.
    playToBoard(3);
    EXPECT_EQ(paint().activeStarsCount(), 2);
    auto stored = storedFile();
    EXPECT_EQ(stored["completed_levels"]["color"]["l01"], 3);
    EXPECT_EQ(getTotalStars("color"), 3);
}

}  // namespace
