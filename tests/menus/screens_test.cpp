#include "game/menus/mainscreen.h"
#include "game/menus/packsscreen.h"
#include "menus_fixture.h"

namespace menustest {
namespace {

class PacksScreen : public MenusFixture {
  protected:
    eng::Group& tileLayer() { return static_cast<eng::Group&>(*scene()->view->children().at(1)); }
};

TEST_F(PacksScreen, LabelsInTheLanguageOrInEnglishOutsideTheTen) {
    struct Case {
        const char* lang;
        const char* placedAs;
    };
    for (Case c : {Case{"ko", "ko"}, Case{"xx", "en"}, Case{"", "en"}}) {
        SCOPED_TRACE(c.lang);
        GB.GD.settings["lang"] = c.lang;
        visit("packsscreen");
        for (const char* pack : {"color", "symmetry", "simple", "right"}) {
            auto p = packsscreen::labelPosition(pack, c.placedAs);
            ASSERT_TRUE(p);
            EXPECT_EQ(at(tileLayer(), p->x, p->y).size(), 1u) << pack;
        }
        // Four tiles and four labels.
        EXPECT_EQ(tileLayer().numChildren(), 8);
        visit("mainscreen");
    }
}

TEST_F(PacksScreen, TheTileReleasedLastDuringTheFadeWinsAndBackLeadsHome) {
    visit("packsscreen");
    EXPECT_EQ(GB.prevscreen, "mainscreen");
    harness->tap(152 + 116, 31 + 93);  // color
    harness->wait(400);
    harness->tap(419 + 112, 237 + 99);  // right
    harness->wait(850);
    EXPECT_EQ(current(), "levelsscreen_right");
    back();
    harness->wait(900);
    EXPECT_EQ(current(), "packsscreen");
    back();
    harness->wait(900);
    EXPECT_EQ(current(), "mainscreen");
    EXPECT_FALSE(GB.prevscreen);
    EXPECT_FALSE(onBackKey({"back", "up"}));
}

class MainScreen : public MenusFixture {
  protected:
    mainscreen* screen() { return dynamic_cast<mainscreen*>(scene()); }
    eng::Group& layer(int i) { return static_cast<eng::Group&>(*scene()->view->children().at(i)); }
};

TEST_F(MainScreen, EyesFollowTheFingerByFourUnits) {
    harness->wait(900);
    auto pupils = screen()->eyesObject->imagerect;
    struct Case {
        const char* phase;
        float x, y;
        float ex, ey;
    };
    const Case cases[] = {
        {"began", 560, 130, 294, 130},  // far right
        {"moved", 290, 400, 290, 134},  // straight down
        {"moved", 293, 130, 290, 130},  // within the radius: at rest
        {"moved", 590, 430, 290 + 4 / std::sqrt(2.f), 130 + 4 / std::sqrt(2.f)},
        {"ended", 590, 430, 290, 130},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        harness->touch(c.phase, c.x, c.y);
        EXPECT_NEAR(pupils->x, c.ex, 1e-3);
        EXPECT_NEAR(pupils->y, c.ey, 1e-3);
    }
}

TEST_F(MainScreen, TheDoorOpensZoomsAndFadesToThePacks) {
    harness->wait(900);
    auto view = scene()->view;
    harness->tap(407 + 75, 321 + 63);
    ASSERT_EQ(layer(3).numChildren(), 1);  // the opening door
    harness->wait(650);
    // The sprite has ended: the zoom runs with the fade.
    EXPECT_GT(view->xScale, 1);
    EXPECT_LT(view->xScale, 5);
    harness->wait(450);
    EXPECT_FLOAT_EQ(view->xScale, 5);
    EXPECT_FLOAT_EQ(view->x, -1800);
    EXPECT_FLOAT_EQ(view->y, -1600);
    EXPECT_EQ(current(), "mainscreen");
    harness->wait(300);
    EXPECT_EQ(current(), "packsscreen");
}

TEST_F(MainScreen, LikeTextAndCaptionOnlyInTheTenLanguages) {
    struct Case {
        const char* lang;
        int balloon, caption;
    };
    for (Case c : {Case{"en", 4, 2}, Case{"zh", 4, 2}, Case{"xx", 3, 1}}) {
        SCOPED_TRACE(c.lang);
        GB.GD.settings["lang"] = c.lang;
        visit("packsscreen");
        visit("mainscreen");
        auto& scenery = layer(1);
        auto& balloon = static_cast<eng::Group&>(*scenery.children().at(0));
        EXPECT_EQ(balloon.numChildren(), c.balloon);
        EXPECT_EQ(layer(2).numChildren(), c.caption);
        if (auto p = mainscreen::captionPosition(c.lang)) {
            EXPECT_EQ(at(layer(2), p->x, p->y).size(), 1u);
        }
    }
}

// Draws that are always the upper end of their range.
struct Highest : Random {
    int between(int, int hi) override { return hi; }
};

TEST_F(MainScreen, BlinksComeAfterTheirRandomWaits) {
    GB.rng = std::make_unique<Highest>();
    visit("packsscreen");
    engine().scenes().gotoScene("mainscreen");
    auto& scenery = layer(1);
    const int still = scenery.numChildren();
    // First blink at 2000 + 2000 ms, the next 1000 + 4000 ms after it.
    harness->wait(3950);
    EXPECT_EQ(scenery.numChildren(), still);
    harness->wait(100);
    EXPECT_EQ(scenery.numChildren(), still + 1);
    harness->wait(250);
    EXPECT_EQ(scenery.numChildren(), still);  // the lid removed itself
    harness->wait(4600);
    EXPECT_EQ(scenery.numChildren(), still);
    harness->wait(200);
    EXPECT_EQ(scenery.numChildren(), still + 1);
}

TEST_F(MainScreen, CloudsDriftLeftAndStartAgainFromTheRight) {
    auto& bg = layer(0);
    // sky, bg, then cloud1 .. cloud6
    auto cloud1 = bg.children().at(2);
    EXPECT_FLOAT_EQ(cloud1->x, 139);
    // cloud1 reaches -241 after 380 x 140000 / 1067 ms, then restarts at 795 + 332.
    harness->wait(380 * 140000.0 / 1067 - 100);
    EXPECT_GT(cloud1->x, -241);
    harness->wait(200);
    EXPECT_GT(cloud1->x, 1100);
    EXPECT_LE(cloud1->x, 1127);
}

}  // namespace
}  // namespace menustest
