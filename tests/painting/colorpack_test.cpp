// The colour pack's own pictures, their pieces tables and touch masks, played through the
// painting engine by taps at points of the pieces' shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "engine/particles/ParticleSystem.h"
#include "tests/painting/color_fixture.h"

using namespace painttest;

TEST_F(ColorLevel, L01EndsAfterItsThirtyThirdPieceWithGroupThreeNumberedWithGaps) {
    start("l01");
    ASSERT_FALSE(HasFatalFailure());
    std::vector<std::string> c3;
    for (const auto& p : inst->pieces.at("c3")) c3.push_back(p.path);
    EXPECT_EQ(c3, (std::vector<std::string>{"c3-1", "c3-2", "c3-3", "c3-4", "c3-5", "c3-6", "c3-7",
                                            "c3-9", "c3-10", "c3-12", "c3-13"}));
    EXPECT_EQ(inst->pieces.at("c1").size(), 10u);
    EXPECT_EQ(inst->pieces.at("c2").size(), 12u);
    EXPECT_EQ(inst->left_pieces_count, 33);
    EXPECT_EQ(inst->buttons.size(), 3u);
    // Every cover is its own frame of the level's sheet, and every mask file was found.
    for (const auto& [k, list] : inst->pieces)
        for (const auto& p : list) {
            auto cover = coverOf(p);
            ASSERT_TRUE(cover) << p.path;
            EXPECT_GE(cover->width(), float(p.w - 1)) << p.path;
            EXPECT_LE(cover->width(), float(p.w)) << p.path;
            EXPECT_GE(cover->height(), float(p.h - 1)) << p.path;
        }
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(console.empty()) << console.front();

    paintGroup("c1");
    EXPECT_EQ(inst->activeStarsCount(), 0);  // ten of 33 pieces: 103.6 units
    paintGroup("c2");
    EXPECT_EQ(inst->activeStarsCount(), 2);
    h->wait(1000);
    choosePot("c3");
    const auto& all = inst->pieces.at("c3");
    for (std::size_t i = 0; i + 1 < all.size(); ++i) tapPiece(all[i]);
    EXPECT_EQ(inst->left_pieces_count, 1);
    EXPECT_TRUE(endStars.empty());
    for (const auto& [k, list] : inst->pieces)
        for (const auto& p : list) {
            if (p.path == "c3-13") continue;
            EXPECT_FALSE(coverOf(p)) << p.path;
        }

    // The last "began" ends painting and starts the burst and the stage in that event.
    const auto& last = all.back();
    ASSERT_EQ(last.path, "c3-13");
    auto at = insidePoint(last);
    ASSERT_TRUE(at);
    h->touch("began", at->first, at->second);
    EXPECT_EQ(inst->left_pieces_count, 0);
    EXPECT_EQ(endStars, std::vector<int>{3});
    EXPECT_FALSE(bubblesAtEnd);
    EXPECT_FLOAT_EQ(ps->particleType("BulbBubbles")->props.weight, -0.1f);
    EXPECT_FALSE(ps->emitter("BulbBubbleEmitter")->looping);
    EXPECT_TRUE(ps->emitter("BubbleEmitter"));
    EXPECT_EQ(inst->current_color, "c3");
    for (const auto& key : {"c1", "c2", "c3"}) {
        EXPECT_FALSE(inst->buttons[key].on);
        EXPECT_FLOAT_EQ(inst->buttons[key].img->xScale, 0.55f);
        EXPECT_EQ(inst->buttons[key].scaleCoef, 3);
    }
    auto cover = coverOf(last);
    ASSERT_TRUE(cover);
    EXPECT_FLOAT_EQ(cover->alpha, 0.01f);
    h->touch("ended", at->first, at->second);
    EXPECT_FALSE(coverOf(last));
    EXPECT_FALSE(inst->blocked);
    EXPECT_NEAR(waterHeight(), 342, 1e-9);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Pieces' rectangles overlap; only the shapes take touches. A point inside one piece's
// rectangle but in its neighbour's shape colours the neighbour and costs no water.
TEST_F(ColorLevel, TouchInARectangleOutsideItsShapeReachesThePieceBelow) {
    start("l01");
    ASSERT_FALSE(HasFatalFailure());
    const PieceRecord *a = nullptr, *b = nullptr;
    std::pair<float, float> at;
    for (const auto& [ka, la] : inst->pieces)
        for (const auto& pa : la) {
            if (a) break;
            for (int y = pa.y + 2; y < pa.y + pa.h - 2 && !a; y += 3)
                for (int x = pa.x + 2; x < pa.x + pa.w - 2 && !a; x += 3) {
                    bool clear = false;
                    auto s = shapesAround(x + 0.5f, y + 0.5f, clear);
                    if (!clear || s.size() != 1 || s[0] == &pa) continue;
                    if (s[0]->path.substr(0, s[0]->path.find('-')) == ka) continue;
                    a = &pa;
                    b = s[0];
                    at = {x + 0.5f, y + 0.5f};
                }
        }
    ASSERT_TRUE(a && b) << "no overlapping rectangles in the picture";
    const std::string keyB = b->path.substr(0, b->path.find('-'));
    h->wait(1000);
    choosePot(keyB);
    pictureTouches.clear();
    h->tap(at.first, at.second);
    EXPECT_EQ(inst->left_pieces_count, 32) << b->path << " at " << at.first << "," << at.second;
    EXPECT_EQ(inst->water_level, 1) << a->path << " took the touch";
    EXPECT_FALSE(coverOf(*b));
    EXPECT_TRUE(coverOf(*a));
    // Where the neighbour was, the next tap reaches only the picture.
    h->tap(at.first, at.second);
    EXPECT_EQ(inst->left_pieces_count, 32);
    EXPECT_EQ(inst->water_level, 1);
    EXPECT_EQ(pictureTouches, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(ColorLevel, L04SinglePieceOfGroupTwoFinishesItsGroupWithOneTouch) {
    start("l04");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(inst->pieces.at("c2").size(), 1u);
    const PieceRecord p = inst->pieces.at("c2")[0];
    EXPECT_EQ(p.path, "c2-1");
    EXPECT_EQ(std::tie(p.w, p.h, p.x, p.y), std::make_tuple(220, 218, 267, 165));
    EXPECT_EQ(inst->left_pieces_count, 61);
    h->wait(1000);
    choosePot("c2");
    tapPiece(p);
    EXPECT_EQ(inst->left_pieces_count, 60);
    EXPECT_EQ(inst->water_level, 1);
    EXPECT_FALSE(coverOf(p));
    h->frames(15);
    EXPECT_NEAR(inst->water._g, 80 / 255.0, 1e-4);  // orange
    // Nothing of the group is left to touch: the picture has the next tap.
    pictureTouches.clear();
    tapPiece(p);
    EXPECT_EQ(inst->left_pieces_count, 60);
    EXPECT_EQ(inst->water_level, 1);
    EXPECT_EQ(pictureTouches, (std::vector<std::string>{"began", "ended"}));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Every picture of the pack can be finished by one tap on each piece with its own pot, and
// a child who never misses earns the full flask.
struct EveryColorPicture : ColorLevel, ::testing::WithParamInterface<const char*> {};

TEST_P(EveryColorPicture, EndsWithThreeStarsWhenEveryPieceIsTappedOnceWithItsPot) {
    start(GetParam());
    ASSERT_FALSE(HasFatalFailure());
    const int n = inst->left_pieces_count;
    for (const auto& [key, list] : inst->pieces) {
        paintGroup(key);
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_EQ(inst->left_pieces_count, 0);
    EXPECT_NEAR(inst->water_level, n, 1e-9);
    EXPECT_EQ(endStars, std::vector<int>{3});
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(console.empty()) << console.front();
}

INSTANTIATE_TEST_SUITE_P(ColorPack, EveryColorPicture,
                         ::testing::Values("l01", "l02", "l03", "l04", "l05", "l06", "l07", "l08",
                                           "l09", "l10", "l11", "l12"));
