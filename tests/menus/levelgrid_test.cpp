#include <cmath>

#include "game/menus/levelsscreen.h"
#include "game/painting/levelgrid.h"
#include "menus_fixture.h"

namespace menustest {
namespace {

class LevelGrid : public MenusFixture {
  protected:
    void stars(const std::string& pack, nlohmann::json levels) {
        GB.GD.settings["completed_levels"][pack] = std::move(levels);
    }
    levelsscreen* screen() { return dynamic_cast<levelsscreen*>(scene()); }
    eng::Group& content() { return screen()->scrollView->content(); }
    eng::Group& topLayer() { return static_cast<eng::Group&>(*scene()->view->children().at(2)); }
    bool locked(int level) {
        auto s = levelgrid::slotOf(level);
        return !at(content(), s.x + 3, s.y + 1).empty();
    }
    // The centre of a tile on screen once the grid rests at its top end.
    eng::Point tileCentre(int level) {
        auto s = levelgrid::slotOf(level);
        return {s.x + 64.5f, s.y + 64.5f + screen()->scrollView->scrollY()};
    }
    void tap(int level) {
        auto p = tileCentre(level);
        harness->tap(p.x, p.y);
    }
};

TEST_F(LevelGrid, OnlyTheFirstLevelIsOpenWithoutStarsAndTheTotalReadsZeroZero) {
    visit("levelsscreen_color");
    EXPECT_FALSE(locked(1));
    for (int i = 2; i <= 12; ++i) EXPECT_TRUE(locked(i)) << i;
    // The total is "00": two num_0 frames (16 wide) around x 736, left-middle anchored.
    auto left = at(topLayer(), 719, 59), right = at(topLayer(), 737, 59);
    ASSERT_EQ(left.size(), 1u);
    ASSERT_EQ(right.size(), 1u);
    EXPECT_FLOAT_EQ(left[0]->width(), 16);
    EXPECT_FLOAT_EQ(right[0]->width(), 16);
    // The lock of level 7 shows its threshold 10 at scale 0.55.
    EXPECT_EQ(at(content(), 468.9f, 225).size(), 1u);
    EXPECT_EQ(at(content(), 474.3f, 225).size(), 1u);
}

TEST_F(LevelGrid, AThresholdEqualToTheTotalOpensTheLevelInEveryPack) {
    for (const char* pack : {"color", "right", "simple", "symmetry"}) {
        SCOPED_TRACE(pack);
        stars(pack, {{"l01", 3}, {"l02", 2}});
        visit(std::string("levelsscreen_") + pack);
        for (int i = 1; i <= 5; ++i) EXPECT_FALSE(locked(i)) << i;
        EXPECT_TRUE(locked(6));
        const int levels =
            std::string(pack) == "simple" || std::string(pack) == "symmetry" ? 16 : 12;
        EXPECT_TRUE(locked(levels));
        // Three rows or four; the right pack's tiles are one unit larger.
        const float half = std::string(pack) == "right" ? 65 : 64.5f;
        for (int i = 1; i <= 16; ++i) {
            auto s = levelgrid::slotOf(i);
            EXPECT_EQ(at(content(), s.x + half, s.y + half).size(), i <= levels ? 1u : 0u) << i;
        }
        visit("packsscreen");
    }
}

TEST_F(LevelGrid, StarRowsFollowTheBestCountAndStandBesideTheLock) {
    struct Case {
        int level, gold;
    };
    struct Screen {
        const char* pack;
        nlohmann::json progress;
        std::vector<Case> rows;
    };
    const Screen screens[] = {
        // Damaged counts: far above three, below zero, not whole.
        {"right", {{"l02", 1e12}, {"l03", -5}, {"l04", 2.7}}, {{2, 3}, {3, 0}, {4, 2}}},
        // l09 holds a star but stays locked at a total of 3 (its threshold is 14).
        {"color",
         {{"l01", 0}, {"l02", 2}, {"l03", "two"}, {"l09", 1}},
         {{1, 0}, {2, 2}, {3, 0}, {4, 0}, {9, 1}}},
    };
    for (const Screen& sc : screens) {
        stars(sc.pack, sc.progress);
        visit(std::string("levelsscreen_") + sc.pack);
        for (Case c : sc.rows) {
            SCOPED_TRACE(std::string(sc.pack) + " " + std::to_string(c.level));
            auto s = levelgrid::slotOf(c.level);
            EXPECT_EQ(at(content(), s.x + 17, s.y + 87).size(), c.gold > 0 ? 1u : 0u);
            for (int k = 1; k <= 3; ++k)
                EXPECT_EQ(at(content(), s.x + 32 * k - 18, s.y + 86).size(), k <= c.gold ? 1u : 0u);
        }
    }
    EXPECT_TRUE(locked(9));
}

TEST_F(LevelGrid, ALevelWithoutThresholdStaysLockedAndShowsZeroZero) {
    GB.GD.settings["level_required_stars"]["color"].erase("l04");
    stars("color", {{"l01", 3}, {"l02", 3}, {"l03", 3}});
    visit("levelsscreen_color");
    EXPECT_FALSE(locked(5));
    EXPECT_TRUE(locked(4));
    // Slot 4 (558, 10): "00" at scale 0.55 around x 622, tops at 80.
    EXPECT_EQ(at(content(), 612.7f, 85).size(), 1u);
    EXPECT_EQ(at(content(), 622.5f, 85).size(), 1u);
}

TEST_F(LevelGrid, DrawNumberPlacesTwoDigitsAroundTheCentre) {
    auto sheets = GB.ih.collectSheets("res.levelsscreen", {"nums_atlas"});
    struct Case {
        std::optional<double> number;
        float scale, centre, top, gap;
        float x0, x1, y;
        float w0, w1;
    };
    const Case cases[] = {
        // The pack total 7: "07"
        {7, 1, 736, 49, 2, 720.5f, 738.5f, 59, 16, 13},
        // The threshold 10 on slot 7: its tops at 220, centred half a digit down
        {10, 0.55f, 476, 220, 1, 468.9f, 474.3f, 225, 8, 16},
        // Nothing to draw is drawn as "00"
        {std::nullopt, 1, 736, 49, 2, 719, 737, 59, 16, 16},
    };
    for (const Case& c : cases) {
        auto g = engine().newGroup();
        levelgrid::drawNumber(sheets, c.number, *g, c.scale, c.centre, c.top, c.gap);
        ASSERT_EQ(g->numChildren(), 2);
        const auto& d = g->children();
        EXPECT_NEAR(d[0]->x, c.x0, 1e-3);
        EXPECT_NEAR(d[1]->x, c.x1, 1e-3);
        EXPECT_FLOAT_EQ(d[0]->y, c.y);
        EXPECT_FLOAT_EQ(d[1]->y, c.y);
        EXPECT_FLOAT_EQ(d[0]->width(), c.w0);
        EXPECT_FLOAT_EQ(d[1]->width(), c.w1);
        EXPECT_FLOAT_EQ(d[0]->xScale, c.scale);
        EXPECT_FLOAT_EQ(d[0]->anchorY, 0.5f);
    }
}

TEST_F(LevelGrid, ScrollInShowsTheBottomFirstThenGlidesToTheTop) {
    engine().scenes().gotoScene("levelsscreen_simple");
    harness->frames(2);
    auto* view = screen()->scrollView.get();
    EXPECT_FLOAT_EQ(view->alpha, 1);
    EXPECT_LT(view->scrollY(), view->topEnd());
    harness->wait(1100);
    EXPECT_FLOAT_EQ(view->scrollY(), 18);
    // Four rows: the content reaches below the screen.
    EXPECT_LT(view->bottomEnd(), 0);
}

TEST_F(LevelGrid, ADragOfFiveUnitsKeepsThePressAndSixScrolls) {
    registerPicture("color.l01");
    visit("levelsscreen_color");
    auto p = tileCentre(1);
    auto tile = at(content(), levelgrid::slotOf(1).x + 64.5f, levelgrid::slotOf(1).y + 64.5f);
    ASSERT_EQ(tile.size(), 1u);
    harness->touch("began", p.x, p.y);
    harness->touch("moved", p.x, p.y + 5);
    EXPECT_FLOAT_EQ(tile[0]->xScale, 0.8f);
    EXPECT_FALSE(screen()->scrollView->dragging());
    harness->touch("moved", p.x, p.y + 6);
    EXPECT_FLOAT_EQ(tile[0]->xScale, 1);
    EXPECT_TRUE(screen()->scrollView->dragging());
    harness->touch("ended", p.x, p.y + 6);
    harness->wait(1000);
    EXPECT_EQ(current(), "levelsscreen_color");
    // A press that stays within 5 units opens the picture.
    harness->touch("began", p.x, p.y);
    harness->touch("moved", p.x + 5, p.y - 5);
    harness->touch("ended", p.x + 5, p.y - 5);
    harness->wait(900);
    EXPECT_EQ(current(), "color.l01");
}

TEST_F(LevelGrid, TheTileTappedLastDuringTheFadeWins) {
    registerPicture("color.l01");
    registerPicture("color.l02");
    stars("color", {{"l01", 1}});
    visit("levelsscreen_color");
    tap(1);
    harness->wait(300);
    tap(2);
    harness->wait(600);
    EXPECT_EQ(current(), "levelsscreen_color");
    harness->wait(300);
    EXPECT_EQ(current(), "color.l02");
    // The back key leads to the pack's grid, and from there to the packs.
    back();
    harness->wait(900);
    EXPECT_EQ(current(), "levelsscreen_color");
    EXPECT_EQ(GB.prevscreen, "packsscreen");
}

TEST_F(LevelGrid, ReleasesThatOpenNothing) {
    registerPicture("color.l06");
    // A locked tile. (Every pack's pictures are built now, so no open tile lacks its scene.)
    visit("levelsscreen_color");
    tap(6);
    harness->wait(1000);
    EXPECT_EQ(current(), "levelsscreen_color");
    EXPECT_FLOAT_EQ(GB.fade_rect->alpha, 0);
}

TEST_F(LevelGrid, TheBackButtonLeadsToThePacksAndTheHideLetsTheGridGo) {
    visit("levelsscreen_symmetry");
    std::weak_ptr<eng::ScrollView> grid = screen()->scrollView;
    auto* s = screen();
    harness->tap(getXOffset() + 20 + 38, getYOffset() + 20 + 38);
    harness->wait(900);
    EXPECT_EQ(current(), "packsscreen");
    EXPECT_FALSE(s->scrollView);
    EXPECT_TRUE(grid.expired());
}

// A 4:3 window shows 60 units more above and below the content area.
class LevelGridTallWindow : public LevelGrid {
  protected:
    void SetUp() override {
        window.windowWidth = 800;
        window.windowHeight = 600;
        LevelGrid::SetUp();
    }
    float onScreen(float contentY) {
        return contentY + screen()->scrollView->y + screen()->scrollView->scrollY();
    }
};

TEST_F(LevelGridTallWindow, RowsRunOnIntoTheBandsAndTheEndsStayWhereTheyWere) {
    visit("levelsscreen_simple");
    auto* view = screen()->scrollView.get();
    // Both ends where they are in the content area: the first row 18 below its top, the
    // fourth row's lowest point 25 above its bottom.
    EXPECT_FLOAT_EQ(10 + view->y + view->topEnd(), 18 + 10);
    EXPECT_FLOAT_EQ(450 + 129 + view->y + view->bottomEnd(), 480 - 25);
    // One point of l13 and one of l01, each seen once inside the content area and once in a
    // band (below it at the top end, above it at the bottom end): drawn alike both times.
    struct Point {
        float x, contentY;
        eng::Color atTop, atBottom;
    };
    Point l13{118 + 64, 450 + 50, {}, {}}, l01{118 + 64, 10 + 80, {}, {}};
    ASSERT_FLOAT_EQ(view->scrollY(), view->topEnd());
    ASSERT_GT(onScreen(l13.contentY), 480);
    ASSERT_LT(onScreen(l13.contentY), 540);
    for (Point* p : {&l13, &l01}) p->atTop = harness->pixelAt(p->x, onScreen(p->contentY));
    harness->drag({{256, 400}, {256, 300}, {256, 200}, {256, 100}});
    ASSERT_FLOAT_EQ(view->scrollY(), view->bottomEnd());
    ASSERT_LT(onScreen(l01.contentY), 0);
    ASSERT_GT(onScreen(l01.contentY), -60);
    for (Point* p : {&l13, &l01}) p->atBottom = harness->pixelAt(p->x, onScreen(p->contentY));
    for (const Point& p : {l13, l01}) {
        SCOPED_TRACE(p.contentY);
        EXPECT_NEAR(p.atTop.r, p.atBottom.r, 0.02);
        EXPECT_NEAR(p.atTop.g, p.atBottom.g, 0.02);
        EXPECT_NEAR(p.atTop.b, p.atBottom.b, 0.02);
    }
}

}  // namespace
}  // namespace menustest
