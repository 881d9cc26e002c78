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
    auto ev = allEvents();
    EXPECT_EQ(count(ev, "color_l01"), 1);
    EXPECT_EQ(count(ev, "color_l02"), 1);
    EXPECT_EQ(count(ev, "color_l01_exit"), 0);
}

// Full screen on a 16:10 display, with the board up: the dimmer reaches the new margins and
// the pictures shown switch to their sharper files; back in the window, to the plain ones.
TEST_F(LevelsGame, TheBoardFollowsTheWindowIntoFullScreenAndBack) {
    open("color.l01");
    playToBoard();
    eng::Engine& e = harness->engine();
    auto& layers = *paint().congrat_group;
    auto dimmer = std::dynamic_pointer_cast<eng::Rect>(
        std::static_pointer_cast<eng::Group>(layers.child(0))->child(0));
    auto rays = std::dynamic_pointer_cast<eng::Image>(
        std::static_pointer_cast<eng::Group>(layers.child(1))->child(0));
    ASSERT_TRUE(dimmer && rays);
    for (auto [w, h] : {std::pair{1280, 800}, {800, 480}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        e.resizeWindow(w, h);
        harness->frames(2);
        EXPECT_FLOAT_EQ(dimmer->x, e.xOffset());
        EXPECT_FLOAT_EQ(dimmer->y, e.yOffset());
        EXPECT_FLOAT_EQ(dimmer->width(), e.visibleWidth());
        EXPECT_FLOAT_EQ(dimmer->height(), e.visibleHeight());
        const bool hi = w > 800;
        EXPECT_EQ(rays->texture()->path().find("@2x") != std::string::npos, hi)
            << rays->texture()->path();
    }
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
    auto ev = allEvents();
    EXPECT_EQ(count(ev, "color_l01"), 2);
    // The first piece takes the child's touch again.
    harness->wait(800);
    choosePot("c1");
    EXPECT_TRUE(tapPiece(level()->data().pieces.at("c1").front()));
}

TEST_F(LevelsGame, BackButtonSendsTheExitEventAndTheBackKeyDoesNot) {
    struct Case {
        const char* what;
        int taps;  // releases of the back button, 300 ms apart; none: the back key
        nlohmann::json params;
        long exits;
    };
    const Case cases[] = {
        {"back button", 1, nlohmann::json::object(), 1},
        {"back key", 0, {{"fromlevel", "key_back"}}, 0},
        // The second release falls in the button's 1000 ms filter: one event, one fade.
        {"back button twice", 2, nlohmann::json::object(), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open("color.l03");
        const size_t before = WatchedLevelsScreen::opened.size();
        double elapsed = 0;
        if (c.taps == 0) harness->keyBack();
        for (int i = 0; i < c.taps; ++i) {
            if (i > 0) {
                harness->wait(300);
                elapsed += 300;
            }
            harness->tap(6 + 25, 6 + 25);
        }
        // 800 ms after the first release the fade has ended in the level-select screen.
        harness->wait(850 - elapsed);
        EXPECT_EQ(current(), "levelsscreen_color");
        harness->wait(1000);
        ASSERT_EQ(WatchedLevelsScreen::opened.size(), before + 1);
        const auto& got = WatchedLevelsScreen::opened.back();
        EXPECT_EQ(got.is_null() ? nlohmann::json::object() : got, c.params);
        auto ev = allEvents();
        EXPECT_EQ(count(ev, "color_l03"), 1);
        EXPECT_EQ(count(ev, "color_l03_exit"), c.exits);
        EXPECT_EQ(count(ev, "Levelsscreen_color"), 1);
        {
            std::lock_guard<std::mutex> lock(mutex);
            events.clear();
        }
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

TEST_F(StoredBest, AWorseEndStillSavesAndTheNextRuleCountsTheBest) {
    open("color.l01");
    fs::remove(data / "settings.json");
    paint().callback(0);  // the scene's onEndLevel
    auto stored = storedFile();
    ASSERT_TRUE(stored.is_object()) << "the settings were not saved";
    EXPECT_EQ(stored["completed_levels"]["color"]["l01"], 3);
    // "l02" needs 1: the stored 3 count, not the 0 just earned.
    EXPECT_TRUE(paint().should_show_next_button());
}

TEST_F(LevelsGame, ThreeRepeatsSendTheEntryEventFourTimesAndNoExit) {
    open("color.l06");
    for (int i = 0; i < 3; ++i) {
        paint().repeat_callback(2);  // the board's "repeat"
        harness->wait(1700);
        ASSERT_EQ(current(), "color.l06");
        ASSERT_TRUE(level()->paint_helper);
        EXPECT_EQ(paint().left_pieces_count, 73);
    }
    EXPECT_EQ(GB.prevscreen, "levelsscreen_color");
    auto ev = allEvents();
    EXPECT_EQ(count(ev, "color_l06"), 4);
    EXPECT_EQ(count(ev, "color_l06_exit"), 0);
}

}  // namespace
