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

// A second release within a second of the first is swallowed: the fade that the first
// started is not begun again, and the scene changes on its time.
TEST_F(MenusFixture, ASecondReleaseWithinASecondIsIgnored) {
    registerPicture("color.l01");
    struct Case {
        const char* screen;
        float x, y;
        double arrives;  // after the first release: the door's sprite, then the fade
        const char* to;
    };
    const Case cases[] = {
        {"mainscreen", 407 + 75, 321 + 63, 500 + 800, "packsscreen"},
        {"packsscreen", 152 + 116, 31 + 93, 800, "levelsscreen_color"},
        {"levelsscreen_color", 118 + 64, 10 + 64 + 18, 800, "color.l01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        visit(c.screen);
        harness->tap(c.x, c.y);
        harness->wait(300);
        harness->tap(c.x, c.y);
        harness->wait(c.arrives - 300);
        EXPECT_EQ(current(), c.to);
    }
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

// Every blink makes its lid sprite afresh; the lid's picture is decoded for the first only.
TEST_F(MainScreen, LaterBlinksDecodeNothing) {
    GB.rng = std::make_unique<Highest>();
    auto& scenery = layer(1);
    const int still = scenery.numChildren();
    harness->wait(4300);  // the first blink has come and gone
    engine().renderContext().resetStats();
    int blinks = 0;
    for (int i = 0; i < 2 * 5200 / 50; ++i) {
        harness->wait(50);
        if (scenery.numChildren() > still) ++blinks;
    }
    EXPECT_GT(blinks, 0);
    EXPECT_EQ(engine().renderContext().stats().decodes, 0);
}

TEST_F(MainScreen, CloudsDriftLeftAndStartAgainFromTheRight) {
    auto& bg = layer(0);
    const double t0 = harness->clock().nowMs();
    // Each cloud reaches x = -(width + 27) after its distance x 140000 / 1067 ms (upper row)
    // or x 350000 / 997 ms (lower row), then starts again at three gaps plus the widths of the
    // other two clouds of its row; in the order the clouds arrive.
    struct Case {
        int cloud;
        float start, width;
        bool upper;
        float restart;
    };
    const Case cases[] = {
        {1, 139, 214, true, 795 + 160 + 172}, {4, 179, 92, false, 600 + 144 + 116},
        {2, 617, 160, true, 795 + 214 + 172}, {3, 1041, 172, true, 795 + 214 + 160},
        {5, 471, 144, false, 600 + 92 + 116}, {6, 814, 116, false, 600 + 92 + 144},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cloud);
        // sky, bg, then cloud1 .. cloud6
        auto cloud = bg.children().at(std::size_t(c.cloud) + 1);
        const double msPerUnit = c.upper ? 140000.0 / 1067 : 350000.0 / 997;
        const float end = -(c.width + 27);
        const double arrives = (c.start - end) * msPerUnit;
        harness->wait(arrives - 200 - (harness->clock().nowMs() - t0));
        EXPECT_NEAR(cloud->x, end + 200 / msPerUnit, 1);
        harness->wait(400);
        EXPECT_NEAR(cloud->x, c.restart - 200 / msPerUnit, 1);
    }
}

TEST_F(MainScreen, BalloonWeightWormAndEyeRunTheirChainsForEver) {
    auto& balloon = static_cast<eng::Group&>(*layer(1).children().at(0));
    auto worm = balloon.children().at(0);
    auto weight = balloon.children().at(1);
    auto eye = static_cast<eng::Group&>(*worm).children().at(1);
    EXPECT_FLOAT_EQ(balloon.y, 57);
    EXPECT_FLOAT_EQ(eye->alpha, 0);
    const double t0 = harness->clock().nowMs();
    struct Case {
        double at;
        const char* what;
        float value;
    };
    const Case cases[] = {
        {1250, "balloon", 57 - 57 * 0.125f},  // inOutQuad, a quarter of the way
        {1500, "weight", 5},
        {3000, "weight", -5},
        {3250, "eye", 0},
        {3400, "eye", 1},
        {3550, "eye", 0},
        {4500, "weight", 5},
        {5000, "balloon", 0},
        {6500, "worm", 0},
        {6900, "eye", 1},  // each step ends on a frame: the 1 ms steps take one each
        {7900, "worm", -15},
        {9500, "worm", 0},
        {10000, "balloon", 35},
        {15000, "balloon", 0},
        {16700, "worm", -15},
        {20000, "balloon", 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at) + " " + c.what);
        harness->wait(c.at - (harness->clock().nowMs() - t0));
        const std::string w = c.what;
        const float v = w == "balloon"  ? balloon.y
                        : w == "weight" ? weight->rotation
                        : w == "worm"   ? worm->y
                                        : eye->alpha;
        EXPECT_NEAR(v, c.value, 0.3);
    }
}

TEST_F(MainScreen, ATouchOnAButtonLeavesThePupilsAtRest) {
    harness->wait(900);
    auto pupils = screen()->eyesObject->imagerect;
    // The settings button, the about button, the door; then the tree.
    struct Case {
        float x, y;
        bool moves;
    };
    for (Case c : {Case{101 + 33, 356 + 33, false}, Case{654 + 24, 360 + 26, false},
                   Case{407 + 75, 321 + 63, false}, Case{560, 150, true}}) {
        SCOPED_TRACE(c.x);
        harness->touch("began", c.x, c.y);
        EXPECT_EQ(pupils->x != 290 || pupils->y != 130, c.moves);
        harness->touch("cancelled", c.x, c.y);
    }
}

}  // namespace
}  // namespace menustest
