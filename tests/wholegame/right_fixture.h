#pragma once
#include <cmath>
#include <set>

#include "game/color/colorlevels.h"
#include "game/menus/levelsscreen.h"
#include "game/painting/levelgrid.h"
#include "game/right/rightend.h"
#include "game/right/rightlevels.h"
#include "tests/wholegame/levels_fixture.h"

namespace levelstest {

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
    // The end of picture n, as onEndLevel makes it: exactly the images of its table go (l02
    // its picture), everything else stays, and the animation starts in its group, above
    // what stays, with one frame function that stays until the scene is left.
    void checkEnd(int n) {
        const LevelData d = level()->data();
        auto& back = static_cast<eng::Group&>(*level()->view->child(0));
        // After the head, whose frame function goes with it.
        for (int f = 0; f < 300 && paint().batches.empty(); ++f) harness->frames(1);
        const auto& end = rightend::of(n);
        auto hidden = [&](const std::string& name) {
            return std::find(end.hidden.begin(), end.hidden.end(), name) != end.hidden.end();
        };
        // The images by name, as the scene placed them.
        std::vector<std::pair<std::string, std::shared_ptr<eng::DisplayObject>>> placed{
            {"paint", back.child(1)}};
        std::shared_ptr<eng::Group> teapot;
        for (int i = 2; i < back.numChildren(); ++i) {
            auto c = back.child(i);
            if (auto g = std::dynamic_pointer_cast<eng::Group>(c)) {
                teapot = g;
                c = g->child(0);
            }
            for (const auto& o : d.objects)
                if (c->x == o.x && c->y == o.y) placed.push_back({o.name, c});
        }
        ASSERT_EQ(placed.size(), d.objects.size() + 1);
        const size_t frames = GB.enterframe_listeners->size();
        const int before = back.numChildren();

        paint().callback(2);  // the painting's end
        EXPECT_EQ(storedFile()["completed_levels"]["right"][d.level], 2);
        for (const auto& [name, img] : placed) EXPECT_EQ(img->alpha, hidden(name) ? 0 : 1) << name;
        EXPECT_EQ(GB.enterframe_listeners->size(), frames + 1);
        if (end.teapot) {
            ASSERT_TRUE(teapot);
            EXPECT_EQ(back.numChildren(), before);
            // Teapot, fountain, animation; and the cup still above the whole group.
            ASSERT_EQ(teapot->numChildren(), 3);
            EXPECT_EQ(back.indexOf(teapot.get()), back.numChildren() - 2);
        } else {
            EXPECT_EQ(back.numChildren(), before + 1);
        }
        harness->wait(20000);  // longer than any of the animations
        EXPECT_EQ(GB.enterframe_listeners->size(), frames + 1);
        gotoSceneFaded("levelsscreen_right");
        harness->wait(900);
        EXPECT_EQ(GB.enterframe_listeners->size(), 0u) << "the animation goes with the scene";
    }

    // The teapot picture, repaired: its fountain pours between the animation's two events,
    // and the board takes the water away while the animation goes on.
    void checkFountain() {
        repairAll();
        if (HasFatalFailure()) return;
        eng::ParticleSystem& ps = *GB.particles;
        ASSERT_TRUE(ps.emitter("L101") && ps.emitter("L102"));
        EXPECT_FALSE(ps.emitter("L101")->running());
        auto poured = [&] {
            int n = 0;
            for (std::size_t s = 0; s < ps.maxParticles(); ++s)
                if (auto* p = ps.particleAt(s);
                    p && (p->emitter() == "L101" || p->emitter() == "L102"))
                    ++n;
            return n;
        };
        EXPECT_EQ(poured(), 0);
        auto until = [&](bool running) {
            for (int f = 0; f < 30 * 60 && ps.emitter("L101")->running() != running; ++f)
                harness->frames(1);
        };
        until(true);
        EXPECT_TRUE(ps.emitter("L101")->running());
        EXPECT_TRUE(ps.emitter("L102")->running());
        harness->frames(5);
        EXPECT_GT(poured(), 0);
        until(false);
        EXPECT_FALSE(ps.emitter("L101")->running());
        EXPECT_FALSE(ps.emitter("L102")->running());

        // Pouring again when the board comes: the board takes the water away, the
        // animation's frame function stays, and a later event makes nothing.
        rightend::onFountainEvent("startwater");
        fillPots();
        EXPECT_EQ(ps.emitter("L101"), nullptr);
        EXPECT_EQ(poured(), 0);
        // The board's own frame function, and the animation's.
        const auto& frames = *GB.enterframe_listeners;
        EXPECT_EQ(frames.size(), 2u);
        EXPECT_NE(std::find(frames.begin(), frames.end(), paint().congrat_onEnterFrameCallback),
                  frames.end());
        rightend::onFountainEvent("startwater");
        rightend::onFountainEvent("stopwater");
        EXPECT_EQ(ps.emitter("L101"), nullptr);
        EXPECT_EQ(ps.emitter("L102"), nullptr);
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

// The right pack's twelve scenes over the colour pack's first picture: its atlas, picture
// and masks under each right level's names, every object image the level places (drawn with
// a paint pot), and the small skeleton of the test data as each level's end animation.
class RightOnColourArt : public WolfPlay {
  protected:
    fs::path resources() override {
        const fs::path res = data / "res";
        fs::create_directories(res / "mask");
        for (const auto& e : fs::directory_iterator(resRoot))
            if (e.path().filename() != "mask" && e.path().filename() != "right")
                fs::create_symlink(e.path(), res / e.path().filename());
        std::vector<fs::path> colourMasks;
        for (const auto& e : fs::directory_iterator(resRoot / "mask")) {
            if (e.path().filename().string().rfind("res_right_", 0) == 0) continue;  // ours below
            fs::create_symlink(e.path(), res / "mask" / e.path().filename());
            if (e.path().filename().string().rfind("res_color_l01_", 0) == 0)
                colourMasks.push_back(e.path());
        }
        fs::create_directories(res / "right" / "anim");
        nlohmann::json anim = {{"images", nlohmann::json::object()}};
        for (int n = 1; n <= rightlevels::kCount; ++n) {
            const LevelData d = rightlevels::level(n);
            const fs::path dir = res / "right" / d.level;
            fs::create_directories(dir);
            for (const auto& m : colourMasks)
                fs::create_symlink(
                    m, res / "mask" / (d.maskPrefix() + m.filename().string().substr(14)));
            fs::create_symlink(resRoot / "color" / "l01" / "l01_atlas.json",
                               dir / (d.level + "_atlas.json"));
            fs::create_symlink(resRoot / "color" / "l01" / "l01_atlas.png",
                               dir / (d.level + "_atlas.png"));
            const nlohmann::json picture = {"res/color/l01/paint.jpg", 532, 372};
            std::ofstream(dir / (d.level + "_paint.json"))
                << nlohmann::json{{"images", {{"paint", picture}, {"paint_end", picture}}}}.dump();
            fs::copy_file(fs::path(ZOLVY_TEST_DATA) / "right" / "skeleton_small.json",
                          dir / "skeleton.json");
            for (const auto& o : d.objects)
                anim["images"][o.name] = {
                    "res/paint/tex_kras" + std::to_string(n % 10 + 1) + ".png", 60, 60};
        }
        anim["images"]["arbuz"] = {"res/paint/tex_kras1.png", 60, 60};
        std::ofstream(res / "right" / "anim" / "anim.json") << anim.dump();
        std::ofstream(res / "right" / "right_bg.json")
            << R"({"images": {"bg": ["res/color/tex_bg.jpg", 854, 602]}})";
        return res;
    }
    // Level n of the pack with the colour picture's pieces.
    static LevelData levelData(int n) {
        LevelData d = rightlevels::level(n);
        d.pieces = colorlevels::level(1).pieces;
        d.paint_x = 58;
        d.paint_y = 54;
        return d;
    }
    void SetUp() override {
        WolfPlay::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (int n = 1; n <= rightlevels::kCount; ++n)
            harness->engine().scenes().registerScene(levelData(n).sceneName(), [n] {
                return std::make_unique<levelscene>(levelData(n));
            });
    }
    eng::Group& backGroup() { return static_cast<eng::Group&>(*level()->view->child(0)); }
};

}  // namespace levelstest
