// "color.l01" played through on the generated art and checked on rendered pixels. With
// ZOLVY_PAINT_SHOTS set to a folder, the three moments are also written there as PNGs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>

#include "engine/particles/ParticleSystem.h"
#include "tests/painting/color_fixture.h"

using namespace painttest;

namespace {

struct Shots : ColorLevel {
    void shot(const std::string& name) {
        const char* dir = std::getenv("ZOLVY_PAINT_SHOTS");
        if (!dir || !*dir) return;
        EXPECT_TRUE(h->screenshot((fs::path(dir) / (name + ".png")).string()));
    }
    int liveOf(const std::string& emitter) {
        int n = 0;
        for (std::size_t i = 0; i < ps->maxParticles(); ++i) {
            auto* p = ps->particleAt(i);
            if (p && p->emitter() == emitter && p->y > 0 && p->y < 480) ++n;
        }
        return n;
    }
    static float dist(eng::Color a, eng::Color b) {
        return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
    }
    static eng::Color paletteOf(const std::string& key) {
        const auto& c = palette::colors[size_t(*palette::keyNumber(key) - 1)];
        return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1};
    }
    // What the picture itself shows at each piece's own point, with the front group hidden.
    std::map<std::string, eng::Color> pictureColours() {
        std::map<std::string, eng::Color> out;
        front->alpha = 0;
        for (const auto& [k, list] : inst->pieces)
            for (const auto& p : list)
                if (auto at = insidePoint(p)) out[p.path] = h->pixelAt(at->first, at->second);
        front->alpha = 1;
        return out;
    }
    static float saturation(eng::Color c) {
        return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
    }
    // Over the pieces' own points: how many show the picture as it is under them, and of
    // the covered group's points where the picture is colourful, how many and how many of
    // them the white page hides (lines and dots are the same on cover and picture).
    struct Seen {
        int shown = 0, colourful = 0, hidden = 0;
    };
    Seen seen(const std::map<std::string, eng::Color>& picture, const std::string& coveredKey) {
        Seen s;
        for (const auto& [k, list] : inst->pieces)
            for (const auto& p : list) {
                auto at = insidePoint(p);
                if (!at) continue;
                const eng::Color c = h->pixelAt(at->first, at->second);
                const eng::Color under = picture.at(p.path);
                if (k != coveredKey) {
                    s.shown += dist(c, under) < 0.05f;
                } else if (saturation(under) > 0.4f) {
                    ++s.colourful;
                    s.hidden += saturation(c) < 0.05f;
                }
            }
        return s;
    }
    // A bubble inside the picture area that carries its drop, or none.
    eng::Particle* bubbleInView() {
        for (std::size_t i = 0; i < ps->maxParticles(); ++i) {
            auto* p = ps->particleAt(i);
            if (p && p->emitter() == "BubbleEmitter" && p->data.has_value() && p->x > 120 &&
                p->x < 560 && p->y > 120 && p->y < 400)
                return p;
        }
        return nullptr;
    }
    // Pops a bubble and drags its drop onto the pot of its colour.
    void carryOneDrop() {
        eng::Particle* b = nullptr;
        for (int f = 0; f < 300 && !b; ++f) {
            b = bubbleInView();
            if (!b) h->frames(1);
        }
        ASSERT_TRUE(b) << "no bubble came down";
        const float bx = b->x, by = b->y;
        h->touch("began", bx, by);
        ASSERT_FALSE(inst->drag_list.empty()) << "the pop gave no drop";
        const auto drop = inst->drag_list.back();
        auto& pot = inst->buttons.at(drop->color).img;
        const float px = pot->x, py = pot->y;
        h->touch("moved", (bx + px) / 2, (by + py) / 2);
        h->touch("moved", px, py);
        h->touch("ended", px, py);
    }
};

}  // namespace

TEST_F(Shots, PaintingBubbleStageAndBoard) {
    start("l01");
    ASSERT_FALSE(HasFatalFailure());
    const auto picture = pictureColours();
    ASSERT_EQ(picture.size(), 33u) << "a piece without a point of its own";
    // Covered, the pieces are the white page over their colours.
    const Seen before = seen(picture, "c1");
    EXPECT_GE(before.colourful, 5);
    EXPECT_EQ(before.hidden, before.colourful);

    // 22 of 33 pieces, the red and the orange group: two stars, orange water.
    paintGroup("c1");
    paintGroup("c2");
    h->wait(1200);
    ASSERT_EQ(inst->activeStarsCount(), 2);
    EXPECT_GT(liveOf("BulbBubbleEmitter"), 0);
    // The uncovered pieces show the picture as it is under them, the rest stay white.
    const Seen half = seen(picture, "c3");
    EXPECT_EQ(half.shown, 22);
    EXPECT_GE(half.colourful, 6);
    EXPECT_EQ(half.hidden, half.colourful);
    eng::Color water = h->pixelAt(22, 400);
    EXPECT_GT(water.r, 0.8f);
    EXPECT_GT(water.g, 0.2f);
    EXPECT_LT(water.g, 0.55f);
    EXPECT_LT(water.b, 0.3f);
    // The second star's centre is gold on the glass.
    eng::Color star = h->pixelAt(16 + 14, 247 + 14);
    EXPECT_GT(star.r, 0.8f);
    EXPECT_LT(star.b, 0.5f);
    shot("1-painting");

    paintGroup("c3");
    ASSERT_EQ(inst->left_pieces_count, 0);
    h->wait(3400);  // the first bubbles are down, the hint carries for the second time
    EXPECT_GT(liveOf("BubbleEmitter"), 0);
    // A bubble shows over the picture, and its drop in the drop's colour.
    auto* b = bubbleInView();
    for (int f = 0; f < 120 && !b; ++f, b = bubbleInView()) h->frames(1);
    ASSERT_TRUE(b);
    auto drop = std::any_cast<std::shared_ptr<painthelper::Drop>>(b->data);
    const float bx = b->x, by = b->y;
    const float ex = bx + 0.3f * b->height(), ey = by;  // on the bubble, off the drop
    const eng::Color withBubble = h->pixelAt(ex, ey);
    ps->emitter("BubbleEmitter")->group()->alpha = 0;
    const eng::Color without = h->pixelAt(ex, ey);
    ps->emitter("BubbleEmitter")->group()->alpha = 1;
    EXPECT_GT(withBubble.r + withBubble.g + withBubble.b, without.r + without.g + without.b + 0.1f);
    EXPECT_LT(dist(h->pixelAt(bx, by + 4), paletteOf(drop->color)), 0.45f) << drop->color;
    shot("2-bubbles");

    for (int i = 0; i < 9 && !inst->congrat_group; ++i) {
        carryOneDrop();
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_TRUE(inst->congrat_group);
    EXPECT_EQ(endStars, std::vector<int>{3});
    h->wait(3000);
    EXPECT_GT(liveOf("E1"), 0);
    // The finished picture on the board, at half size about (398, 235): most pieces' points
    // show there what they show on the easel.
    int onBoard = 0;
    for (const auto& [k, list] : inst->pieces)
        for (const auto& p : list) {
            auto at = insidePoint(p);
            const float qx = 398 + (at->first - kPictureX - 266) / 2;
            const float qy = 235 + (at->second - kPictureY - 186) / 2;
            onBoard += dist(h->pixelAt(qx, qy), picture.at(p.path)) < 0.3f;
        }
    EXPECT_GE(onBoard, 28);
    // Three gold stars on the board.
    for (int i = 1; i <= 3; ++i) {
        eng::Color g = h->pixelAt(266 + 55 * i + 23, 74 + 22);
        EXPECT_GT(g.r, 0.8f) << "star " << i;
        EXPECT_LT(g.b, 0.5f) << "star " << i;
    }
    shot("3-board");
}
