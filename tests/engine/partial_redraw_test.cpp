// Drawing only what changed must give the very pixels of drawing every frame whole.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/headless/Harness.h"
#include "engine/scene/Scene.h"
#include "tests/engine/EngineTestUtil.h"

using namespace eng;
using namespace enginetest;

namespace {

// A draw limited to a box that moves with the object, as a scroll view's is.
struct Clipped : Rect {
    using Rect::Rect;
    void draw(RenderContext& rc, const Affine& parentWorld, float parentAlpha) override {
        Point a = parentWorld.apply(x, y), b = parentWorld.apply(x + 40, y + 25);
        rc.pushClip(a.x, a.y, b.x, b.y);
        Rect::draw(rc, parentWorld, parentAlpha);
        rc.popClip();
    }
};

struct Frame {
    std::vector<std::uint8_t> rgba;
    bool drew = false;
};

// A scene where, frame after frame, things move, fade, turn, change frames, come and go,
// change places, and where the picture changes scene; nothing at all changes in some frames.
class Script {
  public:
    Script(Harness& h, const std::filesystem::path& dir) : h_(h), dir_(dir) {}

    void build() {
        Engine& e = h_.engine();
        const auto file = [&](const char* n) { return (dir_ / n).string(); };
        Group& s = e.sceneLayer();
        auto bg = e.newImage(file("bg.png"), 800, 480);
        s.insert(bg);
        lid_ = e.newRect(300, 200, 80, 80);
        lid_->setFillColor(0.9f, 0.9f, 1, 0.6f);
        s.insert(lid_);
        mover_ = e.newRect(10, 10, 60, 40);
        mover_->setFillColor(1, 0.2f, 0.2f, 0.7f);
        s.insert(mover_);
        fader_ = e.newImage(file("disc.png"), 90, 90);
        fader_->x = 300;
        fader_->y = 60;
        fader_->setFillColor(0.4f, 1, 0.6f);
        s.insert(fader_);
        auto sheet =
            e.newImageSheet(file("strip.png"), {{0, 0, 8, 8}, {8, 0, 8, 8}, {16, 0, 8, 8}}, 24, 8);
        sprite_ = e.newSprite(sheet, {{"run", 1, 3, {}, 300, 0}});
        sprite_->x = 520;
        sprite_->y = 40;
        sprite_->xScale = sprite_->yScale = 6;
        sprite_->play();
        s.insert(sprite_);
        glow_ = e.newImage(file("disc.png"), 120, 120);
        glow_->x = 560;
        glow_->y = 250;
        glow_->blendMode = BlendMode::Add;
        s.insert(glow_);
        screen_ = e.newImage(file("disc.png"), 100, 100);
        screen_->x = 500;
        screen_->y = 280;
        screen_->blendMode = BlendMode::Screen;
        screen_->setBrightness(0.3f);
        s.insert(screen_);
        spin_ = e.newGroup();
        spin_->x = 200;
        spin_->y = 330;
        auto arm = e.newRect(0, 0, 120, 16);
        arm->setFillColor(0.2f, 0.3f, 1);
        arm->strokeWidth = 3;
        spin_->insert(arm);
        auto masked = e.newImage(file("disc.png"), 70, 70);
        masked->x = 40;
        masked->y = 30;
        masked->setMask(e.newMask(file("ring.png")));
        spin_->insert(masked);
        s.insert(spin_);
        // A touch mask under its opaque cover.
        touch_ = e.newRect(620, 380, 50, 50);
        touch_->setFillColor(1, 1, 1);
        touch_->setMask(e.newMask(file("ring.png")));
        touch_->hiddenUnderNext = true;
        s.insert(touch_);
        cover_ = e.newImage(file("solid.png"), 50, 50);
        cover_->x = 620;
        cover_->y = 380;
        s.insert(cover_);
        // Far apart, and two see-through bars crossing at a corner: their boxes stay apart
        // and overlap, so the corner is drawn by both.
        for (auto [x, y, w, hh] : {std::array{20, 440, 12, 12},
                                   {760, 440, 12, 12},
                                   {700, 150, 8, 120},
                                   {700, 150, 90, 8}}) {
            auto d = e.newRect(float(x), float(y), float(w), float(hh));
            d->setFillColor(0.1f, 0.1f, 0.9f, 0.5f);
            s.insert(d);
            apart_.push_back(d);
        }
        clipped_ = std::make_shared<Clipped>(200, 200);
        clipped_->x = 100;
        clipped_->y = 150;
        clipped_->setFillColor(1, 1, 0);
        s.insert(clipped_);
        struct Plain : Scene {
            std::function<void(Group&)> fill;
            void create(const SceneEvent&) override { fill(*view); }
        };
        e.scenes().registerScene("next", [this, file] {
            auto p = std::make_unique<Plain>();
            p->fill = [this, file](Group& view) {
                auto r = h_.engine().newRect(50, 50, 300, 200);
                r->setFillColor(0.5f, 0.2f, 0.8f);
                view.insert(r);
                view.insert(h_.engine().newImage(file("disc.png"), 64, 64));
            };
            return p;
        });
    }

    // What happens before frame i is drawn.
    void step(int i) {
        Engine& e = h_.engine();
        if (i < 40) {
            mover_->x += 3.5f;
            mover_->y += 1.25f;
        }
        if (i >= 2 && i < 12)
            for (auto& d : apart_) {
                d->x += 1.5f;
                d->y -= 1;
            }
        if (i >= 10 && i < 30) fader_->alpha = std::max(0.0f, fader_->alpha - 0.07f);
        if (i == 30) fader_->setFillColor(1, 0.5f, 0.1f);
        if (i >= 31 && i < 40) fader_->alpha = std::min(1.0f, fader_->alpha + 0.15f);
        if (i < 50) spin_->rotation += 7;
        if (i == 20) spin_->xScale = 1.3f;
        if (i >= 15 && i < 25) clipped_->x += 6;
        if (i == 24) glow_->toFront();  // changes place with what it overlaps
        if (i == 26) lid_->toBack();    // goes under the opaque background
        if (i == 28) screen_->isVisible = false;
        if (i == 33) screen_->isVisible = true;
        if (i == 35) cover_->alpha = 0.01f;  // the piece is being coloured: its mask shows
        if (i == 42) {
            touch_->removeSelf();
            cover_->removeSelf();
        }
        if (i == 44) {
            extra_ = e.newRect(380, 200, 30, 30);
            extra_->setFillColor(0, 1, 1);
            e.sceneLayer().insert(extra_);
        }
        if (i == 46) extra_->removeSelf();
        if (i == 48) sprite_->pause();
        // A veil over everything for a few frames: frames drawn whole, then small changes.
        if (i == 50) {
            veil_ = e.newRect(0, 0, 800, 480);
            veil_->setFillColor(0, 0, 0, 0.3f);
            e.sceneLayer().insert(veil_);
        }
        if (i == 51) veil_->alpha = 0.5f;
        if (i == 52) veil_->removeSelf();
        if (i == 53) mover_->x += 1;
        if (i == 56) e.scenes().gotoScene("next");
    }

    Harness& h_;
    std::filesystem::path dir_;
    std::shared_ptr<Rect> lid_, mover_, touch_, extra_, veil_;
    std::vector<std::shared_ptr<Rect>> apart_;
    std::shared_ptr<Image> fader_, glow_, screen_, cover_;
    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Group> spin_;
    std::shared_ptr<Clipped> clipped_;
};

const int kFrames = 64;

struct PartialRedraw : ::testing::TestWithParam<std::string> {
    void SetUp() override {
        DisplayObject::setDefaultAnchor(0, 0);
        dir = tempDir();
        ASSERT_TRUE(writePng(dir / "bg.png", 800, 480, [](int x, int y) {
            return Color{float(x) / 800, float(y) / 480, 0.5f, 1};
        }));
        ASSERT_TRUE(writePng(dir / "disc.png", 32, 32, [](int x, int y) {
            float dx = float(x) - 15.5f, dy = float(y) - 15.5f;
            float a = std::clamp(1.0f - (dx * dx + dy * dy) / 256.0f, 0.0f, 1.0f);
            return Color{1, 0.8f, 0.3f, a};
        }));
        ASSERT_TRUE(writePng(dir / "ring.png", 16, 16, [](int x, int y) {
            int d = std::max(std::abs(2 * x - 15), std::abs(2 * y - 15));
            float v = d > 4 && d < 12 ? 1.0f : 0.0f;
            return Color{v, v, v, 1};
        }));
        ASSERT_TRUE(writeSolidPng(dir / "solid.png", 8, 8, {0.1f, 0.6f, 0.2f, 1}));
        ASSERT_TRUE(writePng(dir / "strip.png", 24, 8, [](int x, int) {
            return x < 8 ? Color{1, 0, 0, 1} : x < 16 ? Color{0, 1, 0, 0.5f} : Color{0, 0, 1, 1};
        }));
    }
    void TearDown() override { DisplayObject::setDefaultAnchor(0.5f, 0.5f); }

    enum class Mode { Whole, Partial, Presenting };
    // kept: the output keeps its pixels between presents (nothing swaps here), so frames
    // are drawn there and never copied.
    // Presenting draws as a windowed run does, for a present after each frame (read before
    // it: the back buffer holds nothing certain after one).
    std::vector<Frame> run(Mode mode, bool kept = false) {
        auto cfg = config();
        cfg.renderer = GetParam();
        Harness h(cfg);
        EXPECT_TRUE(h.ok());
        Engine& e = h.engine();
        e.renderContext().setDrawWhole(mode == Mode::Whole);
        e.renderContext().setOutputKept(kept);
        Script s(h, dir);
        s.build();
        std::vector<Frame> out;
        for (int i = 0; i < kFrames; ++i) {
            s.step(i);
            e.renderContext().resetStats();
            h.frames(1);
            Frame f;
            f.drew = e.drawFrame(mode == Mode::Presenting);
            int w = 0, hh = 0;
            EXPECT_TRUE(e.readPixels(f.rgba, w, hh));
            if (mode == Mode::Presenting && f.drew) e.renderContext().presentFrame();
            out.push_back(std::move(f));
        }
        return out;
    }

    std::filesystem::path dir;
};

}  // namespace

TEST_P(PartialRedraw, EveryFrameMatchesAWholeRedraw) {
    for (bool kept : {false, true}) {
        // Against a whole redraw into the same output: a texture and the back buffer may
        // settle an edge that falls on a pixel centre differently.
        const auto whole = run(Mode::Whole, kept);
        for (Mode mode : {Mode::Partial, Mode::Presenting}) {
            SCOPED_TRACE(std::string(mode == Mode::Partial ? "partial" : "presenting") +
                         (kept ? ", output kept" : ""));
            const auto partial = run(mode, kept);
            ASSERT_EQ(whole.size(), partial.size());
            int idle = 0;
            for (std::size_t i = 0; i < whole.size(); ++i) {
                ASSERT_EQ(whole[i].rgba.size(), partial[i].rgba.size());
                std::size_t diff = 0, first = 0;
                for (std::size_t k = 0; k < whole[i].rgba.size(); ++k)
                    if (whole[i].rgba[k] != partial[i].rgba[k] && diff++ == 0) first = k / 4;
                EXPECT_EQ(diff, 0u) << "frame " << i << ": first different pixel at " << first % 800
                                    << ", " << first / 800;
                if (!partial[i].drew) ++idle;
            }
            // Frames 57 on change nothing: the frame is kept as it was, and nothing is drawn.
            EXPECT_GE(idle, kFrames - 57);
            EXPECT_FALSE(partial.back().drew);
        }
    }
}

// Things that change together redraw their own boxes, not the box around them all: two
// long bars crossing at a corner (which touch) and a dot far off.
TEST_P(PartialRedraw, ChangesRedrawTheirOwnBoxes) {
    auto cfg = config();
    cfg.renderer = GetParam();
    Harness h(cfg);
    ASSERT_TRUE(h.ok());
    Engine& e = h.engine();
    e.sceneLayer().insert(e.newImage((dir / "bg.png").string(), 800, 480));
    std::vector<std::shared_ptr<Rect>> moving;
    for (auto [x, y, w, hh] :
         {std::array{10, 10, 20, 400}, {10, 10, 700, 20}, {770, 450, 20, 20}}) {
        moving.push_back(e.newRect(float(x), float(y), float(w), float(hh)));
        e.sceneLayer().insert(moving.back());
    }
    h.frames(1);
    ASSERT_TRUE(e.drawFrame(false));
    for (auto& m : moving) m->x += 2;
    h.frames(1);
    e.renderContext().resetStats();
    ASSERT_TRUE(e.drawFrame(false));
    if (GetParam() == "software") return;  // draws changed frames whole
    EXPECT_LT(e.renderContext().stats().pixels, 800.0 * 480 / 6);
}

// A touch mask under an opaque cover costs nothing; while the cover is all but clear (a
// piece being coloured) the mask shows white through it.
TEST_P(PartialRedraw, TouchMasksShowOnlyThroughAFadedCover) {
    Harness h([&] {
        auto c = config();
        c.renderer = GetParam();
        return c;
    }());
    ASSERT_TRUE(h.ok());
    Engine& e = h.engine();
    auto mask = e.newRect(100, 100, 50, 50);
    mask->setFillColor(1, 1, 1);
    mask->hiddenUnderNext = true;
    auto cover = e.newImage((dir / "solid.png").string(), 50, 50);
    cover->x = cover->y = 100;
    e.sceneLayer().insert(mask);
    e.sceneLayer().insert(cover);
    auto drawsOfAWholeFrame = [&] {
        e.renderContext().invalidate();
        e.renderContext().resetStats();
        Color c = h.pixelAt(125, 125);
        return std::make_pair(e.renderContext().stats().drawCalls, c);
    };
    auto [withCover, shown] = drawsOfAWholeFrame();
    EXPECT_TRUE(near(shown, {0.1f, 0.6f, 0.2f}));
    mask->isVisible = false;
    EXPECT_EQ(drawsOfAWholeFrame().first, withCover);
    mask->isVisible = true;
    cover->alpha = 0.01f;
    EXPECT_TRUE(near(drawsOfAWholeFrame().second, {1, 1, 1}));
    cover->alpha = 1;
    e.sceneLayer().alpha = 0.5f;  // both faded: the mask would lighten the cover
    EXPECT_TRUE(near(drawsOfAWholeFrame().second, {0.3f, 0.55f, 0.35f}));
}

// Scenery drifting slower than a pixel a frame, drawn on whole pixels: the frame changes
// only on the frames it crosses one, and a snapped group's children keep their places in it.
TEST_P(PartialRedraw, SnappedDriftChangesTheFrameOnlyWhenItCrossesAPixel) {
    auto cfg = config();
    cfg.renderer = GetParam();
    Harness h(cfg);
    ASSERT_TRUE(h.ok());
    Engine& e = h.engine();
    // A strip of red, half-clear green and blue texels, 1:1: off whole pixels, its blue
    // column would be sampled between two texels.
    auto cloud = e.newImage((dir / "strip.png").string(), 24, 8);
    cloud->snapToPixels = true;
    cloud->x = 100.3f;
    cloud->y = 50.4f;
    auto balloon = e.newGroup();
    balloon->snapToPixels = true;
    balloon->x = 300.3f;
    balloon->y = 200;
    auto basket = e.newRect(0.5f, 0, 20, 20);
    basket->setFillColor(1, 1, 1);
    balloon->insert(basket);
    e.sceneLayer().insert(cloud);
    e.sceneLayer().insert(balloon);
    h.frames(1);
    e.drawFrame(false);
    EXPECT_TRUE(near(h.pixelAt(116, 54), {0, 0, 1}, 0.01f));

    std::vector<int> drawn;
    for (int i = 1; i <= 12; ++i) {
        cloud->x += 0.25f;
        balloon->y -= 0.25f;
        h.frames(1);
        if (e.drawFrame(false)) drawn.push_back(i);
    }
    // 100.3 rounds on to 101 past 100.5 and to 102 past 101.5; 200 to 199 below 199.5 and
    // to 198 below 198.5: frames 1, 5 and 9 for the cloud, 3 and 7 and 11 for the balloon.
    EXPECT_EQ(drawn, (std::vector<int>{1, 3, 5, 7, 9, 11}));

    // Without it, every sub-pixel step changes the frame.
    cloud->snapToPixels = false;
    balloon->snapToPixels = false;
    int changed = 0;
    for (int i = 0; i < 4; ++i) {
        cloud->x += 0.25f;
        h.frames(1);
        changed += e.drawFrame(false) ? 1 : 0;
    }
    EXPECT_EQ(changed, 4);
}

INSTANTIATE_TEST_SUITE_P(Renderers, PartialRedraw, ::testing::Values("", "software"),
                         [](const auto& p) {
                             return p.param.empty() ? std::string("Best") : p.param;
                         });
