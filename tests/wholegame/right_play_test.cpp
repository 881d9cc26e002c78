#include <cmath>

#include "game/menus/levelsscreen.h"
#include "game/painting/levelgrid.h"
#include "tests/wholegame/levels_fixture.h"

using namespace levelstest;

namespace {

// Wolf-mode play through the whole game: the paw's open pieces repaired as a child would.
class WolfPlay : public LevelsGame {
  protected:
    // The smeared pieces the paw has opened and the child may repair now.
    std::vector<std::pair<std::string, PieceRecord>> openPieces() {
        std::vector<std::pair<std::string, PieceRecord>> out;
        for (const auto& c : paint().front_group->children()) {
            if (!std::dynamic_pointer_cast<eng::Rect>(c) || std::fabs(c->alpha - 0.1f) > 1e-4f)
                continue;
            for (const auto& [key, list] : paint().pieces)
                for (const auto& p : list)
                    if (c->x == float(p.x) && c->y == float(p.y)) out.push_back({key, p});
        }
        return out;
    }
    // Repairs every piece the paw smears, batch after batch, until the painting ends.
    void repairAll() {
        for (int frame = 0; frame < 3000 && paint().left_pieces_count > 0; ++frame) {
            harness->frames(1);
            for (const auto& [key, p] : openPieces()) {
                if (paint().current_color != key) choosePot(key);
                auto [x, y] = insidePoint(p);
                harness->tap(x, y);
                if (paint().left_pieces_count == 0) break;
            }
        }
        ASSERT_EQ(paint().left_pieces_count, 0) << "the painting never ended";
    }
    void playToBoard() {
        repairAll();
        if (HasFatalFailure()) return;
        fillPots();
        harness->wait(1500);
    }
    void tapTile(int level) {
        auto* grid = dynamic_cast<levelsscreen*>(harness->engine().scenes().currentScene());
        ASSERT_NE(grid, nullptr);
        auto s = levelgrid::slotOf(level);
        harness->tap(s.x + 64.5f, s.y + 64.5f + grid->scrollView->scrollY());
    }
};

// The right pack's pictures on the generated art.
class RightGame : public WolfPlay {
  protected:
    void SetUp() override {
        WolfPlay::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        if (!fs::exists(resRoot / "right" / "l01" / "l01_atlas.json"))
            GTEST_SKIP() << "the right pack's art is not built";
    }
};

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

// A right-pack scene over the colour pack's first picture: its atlas, picture and masks
// under the right pack's names, and three object images, one of them a teapot.
class RightSceneOnColourArt : public WolfPlay {
  protected:
    fs::path resources() override {
        const fs::path res = data / "res";
        fs::create_directories(res / "mask");
        for (const auto& e : fs::directory_iterator(resRoot))
            if (e.path().filename() != "mask" && e.path().filename() != "right")
                fs::create_symlink(e.path(), res / e.path().filename());
        for (const auto& e : fs::directory_iterator(resRoot / "mask")) {
            const std::string name = e.path().filename().string();
            if (name.rfind("res_right_", 0) == 0) continue;  // the real pack's, replaced below
            fs::create_symlink(e.path(), res / "mask" / name);
            if (name.rfind("res_color_l01_", 0) == 0)
                fs::create_symlink(e.path(), res / "mask" / ("res_right_l01_" + name.substr(14)));
        }
        fs::create_directories(res / "right" / "l01");
        fs::create_directories(res / "right" / "anim");
        for (const char* f : {"l01_atlas.json", "l01_atlas.png"})
            fs::create_symlink(resRoot / "color" / "l01" / f, res / "right" / "l01" / f);
        std::ofstream(res / "right" / "l01" / "l01_paint.json")
            << R"({"images": {"paint": ["res/color/l01/paint.jpg", 532, 372]}})";
        std::ofstream(res / "right" / "right_bg.json")
            << R"({"images": {"bg": ["res/color/tex_bg.jpg", 854, 602]}})";
        std::ofstream(res / "right" / "anim" / "anim.json")
            << R"({"images": {"arbuz": ["res/paint/tex_kras1.png", 60, 60],
                              "chainik": ["res/paint/tex_kras2.png", 80, 80],
                              "cup": ["res/paint/tex_kras3.png", 50, 40]}})";
        return res;
    }
    static LevelData levelData() {
        LevelData d = colorlevels::level(1);
        d.pack = "right";
        d.extra_sheets = {"res.right.anim.anim"};
        d.objects = {{"arbuz", 300, 200}, {"chainik", 93, 122, true}, {"cup", 236, 312}};
        d.game_type = 2;
        d.num_pieces_to_color = 8;
        d.volk_paint_num = 4;
        return d;
    }
    void SetUp() override {
        WolfPlay::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        harness->engine().scenes().registerScene(
            "right.l01", [] { return std::make_unique<levelscene>(levelData()); });
    }
};

TEST_F(RightSceneOnColourArt, ObjectImagesOverThePictureAndTwoBatchesToTheBoard) {
    open("right.l01");
    auto& back = static_cast<eng::Group&>(*level()->view->child(0));
    ASSERT_EQ(back.numChildren(), 5);  // the level image has gone to the painting
    const auto bg = back.child(0), picture = back.child(1), arbuz = back.child(2);
    auto teapot = std::dynamic_pointer_cast<eng::Group>(back.child(3));
    const auto cup = back.child(4);
    EXPECT_EQ(bg->width(), 854);
    EXPECT_EQ(picture->x, 58);
    EXPECT_EQ(arbuz->x, 300);
    ASSERT_TRUE(teapot);
    ASSERT_EQ(teapot->numChildren(), 1);
    EXPECT_EQ(teapot->child(0)->width(), 80);
    EXPECT_EQ(cup->x, 236);
    EXPECT_EQ(cup->y, 312);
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
