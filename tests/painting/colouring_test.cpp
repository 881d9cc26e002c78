#include <gtest/gtest.h>

#include "game/framework/params.h"
#include "tests/painting/paint_fixture.h"

using namespace painttest;

namespace {

// Ten pieces in three groups: c1 x4, c3 x3, c6 x3; no c7.
PiecesTable tenPieces() {
    return gridPieces({{"c1", 4}, {"c3", 3}, {"c6", 3}});
}

std::vector<PieceRecord> inOrder(const PiecesTable& t) {
    std::vector<PieceRecord> all;
    for (const auto& [k, list] : t) all.insert(all.end(), list.begin(), list.end());
    return all;
}

int potNumber(const std::string& key) {
    return *palette::keyNumber(key);
}

using Colouring = PaintFixture;

}  // namespace

TEST_F(Colouring, RequiredParamsNamedInOrderAndDefaultsFilled) {
    auto pp = params(tenPieces());
    pp.mask_prefix.reset();
    try {
        GB.painthelper.init(pp);
        FAIL() << "no error";
    } catch (const ParamError& e) {
        EXPECT_STREQ(e.what(), "No param mask_prefix!");
    }
    pp.pieces.reset();
    try {
        GB.painthelper.init(pp);
        FAIL() << "no error";
    } catch (const ParamError& e) {
        EXPECT_STREQ(e.what(), "No param pieces!");
    }

    auto ok = params(tenPieces());
    inst = GB.painthelper.init(ok);
    EXPECT_EQ(ok.game_type, 1);
    EXPECT_EQ(ok.num_pieces_to_color, 10);
    EXPECT_EQ(ok.volk_paint_num, 1);
    EXPECT_DOUBLE_EQ(inst->water_one_level_value, 34.2);
    EXPECT_EQ(inst->front_group->child(0), ok.level_image);
    EXPECT_EQ(ok.level_image->alpha, 0);
    EXPECT_EQ(inst->lapa_group->parent(), front.get());
    EXPECT_GT(front->indexOf(inst->lapa_group.get()), front->indexOf(inst->front_group.get()));
}

TEST_F(Colouring, PotsOnlyForGroupsOfThePicture) {
    start(tenPieces());
    std::vector<std::string> keys;
    for (const auto& [k, pot] : inst->buttons) {
        keys.push_back(k);
        EXPECT_FALSE(pot.on);
        EXPECT_EQ(pot.color_key, k);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"c1", "c3", "c6"}));
    EXPECT_FALSE(inst->current_color);
    // The button keeps its place: centre anchor at the slot plus half its size.
    auto [cx, cy] = potCentre(1);
    EXPECT_FLOAT_EQ(inst->buttons["c1"].img->x, cx);
    EXPECT_FLOAT_EQ(inst->buttons["c1"].img->y, cy);
    // The empty c7 slot takes no touch: it reaches the ground.
    auto [x7, y7] = potCentre(7);
    h->tap(x7, y7);
    EXPECT_EQ(groundTouches, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(Colouring, WolfModeLaysNoCoversOrMasks) {
    auto colouring = params(tenPieces());
    auto a = GB.painthelper.init(colouring);
    const int withPieces = a->front_group->numChildren();
    a->cleanUp();

    auto pp = params(tenPieces());
    pp.game_type = 2;
    inst = GB.painthelper.init(pp);
    EXPECT_EQ(inst->front_group->numChildren(), withPieces - 20 + 1);  // and the wolf's head
    EXPECT_EQ(inst->buttons.size(), 3u);
    EXPECT_TRUE(inst->water.obj);
}

TEST_F(Colouring, SelectingPotsSwapsTheirForms) {
    start(tenPieces());
    choosePot(1);
    ASSERT_EQ(inst->current_color, "c1");
    EXPECT_TRUE(inst->buttons["c1"].on);
    EXPECT_FLOAT_EQ(inst->buttons["c1"].img->x, 647);  // the larger frame, top-left
    EXPECT_FLOAT_EQ(inst->buttons["c1"].img->width(), 81);
    EXPECT_EQ(inst->buttons["c1"].img->parent(), inst->front_group.get());

    // Touching the selected pot does nothing.
    auto sel = inst->buttons["c1"].img;
    h->tap(650 + 40, 20 + 40);
    EXPECT_EQ(inst->buttons["c1"].img, sel);

    h->wait(1000);
    choosePot(3);
    EXPECT_EQ(inst->current_color, "c3");
    EXPECT_TRUE(inst->buttons["c3"].on);
    EXPECT_FALSE(inst->buttons["c1"].on);
    EXPECT_EQ(sel->parent(), nullptr);  // the old selected image is gone
    auto [cx, cy] = potCentre(1);
    EXPECT_FLOAT_EQ(inst->buttons["c1"].img->x, cx);
    EXPECT_FLOAT_EQ(inst->buttons["c1"].img->y, cy);
    int on = 0;
    for (auto& [k, p] : inst->buttons) on += p.on;
    EXPECT_EQ(on, 1);
}

// Colours all ten pieces in table order, each group after choosing its pot; checks the
// water height and the stars after each piece.
TEST_F(Colouring, TenPieceFlaskStarsAtFourthSeventhAndTenth) {
    start(tenPieces());
    auto all = inOrder(inst->pieces);
    const int starsAfter[] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3};
    std::string chosen;
    for (int i = 0; i < 10; ++i) {
        std::string key = all[size_t(i)].path.substr(0, all[size_t(i)].path.find('-'));
        if (key != chosen) {
            h->wait(1000);
            choosePot(potNumber(key));
            chosen = key;
        }
        tapPiece(all[size_t(i)]);
        EXPECT_NEAR(waterHeight(), 34.2 * (i + 1), 1e-9) << "piece " << i + 1;
        EXPECT_EQ(inst->activeStarsCount(), starsAfter[i]) << "piece " << i + 1;
    }
    EXPECT_EQ(inst->left_pieces_count, 0);
    EXPECT_EQ(endStars, std::vector<int>{3});
    // Water reaches its full height once the rise has run.
    h->wait(1000);
    EXPECT_NEAR(inst->water.obj->height(), 342, 1e-3);
    EXPECT_NEAR(inst->water.obj->y, 84, 1e-3);
    EXPECT_NEAR(inst->water_top.obj->y, 76, 1e-3);
}

TEST_F(Colouring, OneWrongTapCostsTwoThirdsAndTheThirdStar) {
    start(tenPieces());
    auto all = inOrder(inst->pieces);
    choosePot(1);
    for (int i = 0; i < 4; ++i) tapPiece(all[size_t(i)]);
    tapPiece(all[4]);  // a c3 piece with the c1 pot: began and ended
    EXPECT_NEAR(waterHeight(), 34.2 * (4 - 2.0 / 3), 1e-9);
    EXPECT_EQ(inst->left_pieces_count, 6);
    EXPECT_EQ(inst->pieces.at("c3").size(), 3u);
    h->wait(1000);
    choosePot(3);
    for (int i = 4; i < 7; ++i) tapPiece(all[size_t(i)]);
    h->wait(1000);
    choosePot(6);
    for (int i = 7; i < 10; ++i) tapPiece(all[size_t(i)]);
    EXPECT_NEAR(waterHeight(), 319.2, 1e-9);
    EXPECT_EQ(endStars, std::vector<int>{2});
}

TEST_F(Colouring, ThreeWrongEventsTakeTheFirstStarAtOnce) {
    start(tenPieces());
    auto all = inOrder(inst->pieces);
    choosePot(1);
    for (int i = 0; i < 4; ++i) tapPiece(all[size_t(i)]);
    ASSERT_EQ(inst->activeStarsCount(), 1);
    auto star = inst->first_star;
    h->wait(1100);  // the star has grown
    auto [x, y] = centre(all[5]);
    h->touch("began", x, y);
    h->touch("moved", x, y);
    h->touch("ended", x, y);
    EXPECT_NEAR(waterHeight(), 102.6, 1e-9);
    EXPECT_EQ(inst->activeStarsCount(), 0);
    EXPECT_NE(star->parent(), nullptr);  // still shrinking
    h->wait(1100);
    EXPECT_EQ(star->parent(), nullptr);
}

TEST_F(Colouring, NoPotChosenLowersWaterButNeverBelowEmpty) {
    start(tenPieces());
    auto all = inOrder(inst->pieces);
    tapPiece(all[0]);
    EXPECT_EQ(inst->water_level, 0);
    EXPECT_EQ(inst->left_pieces_count, 10);
    choosePot(1);
    tapPiece(all[0]);
    h->wait(1000);
    choosePot(3);
    tapPiece(all[1]);  // c1 piece, c3 pot
    EXPECT_NEAR(inst->water_level, 1.0 / 3, 1e-12);
    tapPiece(all[1]);
    EXPECT_EQ(inst->water_level, 0);
    h->wait(600);
    EXPECT_NEAR(inst->water.obj->height(), 0, 1e-4);
    EXPECT_NEAR(inst->water.obj->y, 426, 1e-4);
}

// The hold ends with its own touch, "ended" or "cancelled"; until then neither another piece
// nor another finger lifted over the held piece changes anything.
TEST_F(Colouring, HeldRightTouchBlocksOtherPiecesUntilItsOwnTouchEnds) {
    start(tenPieces());
    choosePot(1);
    // A piece's mask and cover, found where they stand.
    auto parts = [&](const PieceRecord& p) {
        std::vector<std::shared_ptr<eng::DisplayObject>> out;
        for (const auto& c : inst->front_group->children())
            if (c->x == float(p.x) && c->y == float(p.y)) out.push_back(c);
        return out;
    };
    struct Case {
        const char* phase;
        int held, other;
    };
    const Case cases[] = {{"ended", 1, 2}, {"cancelled", 2, 3}};
    int left = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        const auto& a = piece("c1", c.held);
        const auto& b = piece("c1", c.other);
        auto [ax, ay] = centre(a);
        auto [bx, by] = centre(b);
        const auto held = parts(a);
        ASSERT_EQ(held.size(), 2u);
        h->touch("began", ax, ay, 1);
        EXPECT_TRUE(inst->blocked);
        EXPECT_EQ(inst->left_pieces_count, --left);
        for (const auto& o : held) {
            EXPECT_FLOAT_EQ(o->alpha, 0.01f);
            EXPECT_EQ(o->parent(), inst->front_group.get());
        }
        const double water = inst->water_level;
        // A second finger on another piece of the colour, then on the held piece itself.
        for (auto [x, y] : {std::pair{bx, by}, std::pair{ax, ay}}) {
            h->touch("began", x, y, 2);
            h->touch("ended", x, y, 2);
            EXPECT_TRUE(inst->blocked);
            EXPECT_EQ(inst->left_pieces_count, left);
            EXPECT_EQ(inst->water_level, water);  // right colour: no loss either
            for (const auto& o : held) EXPECT_EQ(o->parent(), inst->front_group.get());
            for (const auto& o : parts(b)) EXPECT_EQ(o->alpha, 1);
        }
        h->touch(c.phase, ax + 200, ay, 1);  // the hold has the focus wherever it ends
        EXPECT_FALSE(inst->blocked);
        for (const auto& o : held) EXPECT_EQ(o->parent(), nullptr);
    }
    tapPiece(piece("c1", 3));
    EXPECT_EQ(inst->left_pieces_count, --left);
}

// The piece was counted when its touch began: whatever pot another finger picks while it is
// held, the lift of that touch ends the hold at no cost, and the next piece can be coloured.
TEST_F(Colouring, AnotherFingerPickingAPotLeavesTheHoldToItsOwnTouch) {
    struct Case {
        int holder, other;
        const char* end;
    };
    const Case cases[] = {{0, 1, "ended"}, {3, 0, "ended"}, {7, 2, "cancelled"}};
    start(tenPieces());
    int left = 10;
    int j = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.holder) + " " + c.end);
        choosePot(1);
        const auto& held = piece("c1", ++j);
        auto [x, y] = centre(held);
        h->touch("began", x, y, c.holder);
        ASSERT_TRUE(inst->blocked);
        ASSERT_EQ(inst->left_pieces_count, --left);
        auto [px, py] = potCentre(3);
        h->touch("began", px, py, c.other);
        h->touch("ended", px, py, c.other);
        ASSERT_EQ(inst->current_color, "c3");
        const double water = inst->water_level;
        h->touch("moved", x + 3, y, c.holder);
        h->touch(c.end, x + 3, y, c.holder);
        EXPECT_FALSE(inst->blocked);
        EXPECT_EQ(inst->water_level, water);
        tapPiece(piece("c3", j));
        EXPECT_EQ(inst->left_pieces_count, --left);
    }
}

TEST_F(Colouring, WaterFadesFromWhiteToRedInFifteenFrames) {
    start(tenPieces());
    choosePot(1);
    auto [x, y] = centre(piece("c1", 1));
    h->touch("began", x, y);  // this frame takes the first step
    EXPECT_NEAR(inst->water._g, 1 - 1.0 / 15, 1e-6);
    EXPECT_NEAR(*inst->water.step_g, -1.0 / 15, 1e-6);
    EXPECT_EQ(inst->water._r, 1);
    h->frames(13);
    EXPECT_NEAR(inst->water._g, 1.0 / 15, 1e-5);
    h->frames(1);
    EXPECT_EQ(inst->water._g, 0);
    EXPECT_EQ(inst->water_top._b, 0);
    EXPECT_TRUE(inst->water.to_g);
    h->frames(1);
    EXPECT_FALSE(inst->water.to_g);
    EXPECT_FALSE(inst->water.step_b);
    auto fill = inst->water.obj->fillColor();
    EXPECT_EQ(fill.r, 1);
    EXPECT_EQ(fill.g, 0);
}

TEST_F(Colouring, OutsideThePaletteFadesToWhite) {
    start(tenPieces());
    painthelper::Fill f;
    f._r = 0.2f;
    painthelper::setFillColorTransition(f, 1, 1, 1, 500);
    EXPECT_NEAR(*f.step_r, 0.8 / 15, 1e-6);
    inst->fillWaterColor("c11");
    EXPECT_EQ(*inst->water.to_r, 1);
    EXPECT_EQ(*inst->water.to_g, 1);
    EXPECT_EQ(*inst->water.to_b, 1);
}

TEST_F(Colouring, FlaskBubblesDieAtTheSurfaceUntilTheBurst) {
    start(gridPieces({{"c1", 1}}));
    h->wait(3000);
    // Whatever the flask has made since the start stood at or below the empty surface.
    for (std::size_t i = 0; i < ps->maxParticles(); ++i) {
        auto* p = ps->particleAt(i);
        if (p && p->emitter() == "BulbBubbleEmitter") {
            EXPECT_GE(p->y, 426 - 8 + 7);
        }
    }
    choosePot(1);
    tapPiece(piece("c1", 1));
    EXPECT_FALSE(ps->emitter("BulbBubbleEmitter")->looping);
}

TEST_F(Colouring, CleanUpTwiceChangesNothingMore) {
    start(tenPieces());
    h->frames(3);
    ASSERT_EQ(GB.enterframe_listeners->size(), 1u);
    inst->cleanUp();
    EXPECT_TRUE(GB.enterframe_listeners->empty());
    EXPECT_TRUE(inst->sound_drop.empty());
    EXPECT_EQ(ps->emitter("BulbBubbleEmitter"), nullptr);
    const int children = inst->front_group->numChildren();
    inst->cleanUp();
    h->frames(3);
    EXPECT_TRUE(GB.enterframe_listeners->empty());
    EXPECT_EQ(inst->front_group->numChildren(), children);
}
