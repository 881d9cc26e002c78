#include <gtest/gtest.h>

#include "tests/painting/paint_fixture.h"

using namespace painttest;

namespace {

struct Stage : PaintFixture {
    // Colours every piece, group by group, so the stage begins.
    void paintAll() {
        for (const auto& [key, list] : inst->pieces) {
            h->wait(1000);
            choosePot(*palette::keyNumber(key));
            for (const auto& p : list) tapPiece(p);
        }
        ASSERT_EQ(inst->left_pieces_count, 0);
    }
    std::pair<double, double> potCentreNow(const std::string& key) {
        auto& img = inst->buttons.at(key).img;
        return {img->x, img->y};
    }
    // A freed drop of that colour whose centre stands at (cx, cy), released there.
    std::shared_ptr<painthelper::Drop> release(const std::string& key, double cx, double cy) {
        auto d = std::make_shared<painthelper::Drop>();
        d->color = key;
        d->img =
            GB.ih.findInSheets("kras" + std::to_string(*palette::keyNumber(key)), inst->sheets);
        inst->front_group->insert(d->img);
        d->img->xScale = d->img->yScale = 0.4f;
        d->img->x = float(cx - 0.2 * d->img->width());
        d->img->y = float(cy - 0.2 * d->img->height());
        d->stage = painthelper::Drop::Stage::Held;
        eng::TouchEvent e;
        e.phase = "ended";
        e.x = float(cx);
        e.y = float(cy);
        inst->onDropTouch(d, e);
        return d;
    }
    // Waits for a bubble carrying its drop well inside the screen.
    eng::Particle* bubbleInSight() {
        for (int f = 0; f < 150; ++f) {
            h->frames(1);
            for (std::size_t i = 0; i < ps->maxParticles(); ++i) {
                auto* p = ps->particleAt(i);
                if (p && p->emitter() == "BubbleEmitter" && p->data.has_value() && p->y > 120 &&
                    p->y < 360 && p->x > 200 && p->x < 600)
                    return p;
            }
        }
        return nullptr;
    }
    void land(const std::string& key) {
        auto [px, py] = potCentreNow(key);
        release(key, px, py);
    }
};

}  // namespace

TEST_F(Stage, DropLandsWithinThirtyUnitsOfItsPotBoundsIncluded) {
    start(gridPieces({{"c1", 1}, {"c4", 1}}));
    paintAll();
    struct Case {
        double dx, dy;
        bool lands;
    };
    const Case cases[] = {{30, -30, true}, {-30, 30, true}, {30.5, 0, false}, {0, -31, false}};
    int coef = 3;
    for (const auto& c : cases) {
        auto [px, py] = potCentreNow("c1");
        auto d = release("c1", px + c.dx, py + c.dy);
        if (c.lands) --coef;
        EXPECT_EQ(inst->buttons["c1"].scaleCoef, coef) << c.dx << "," << c.dy;
        EXPECT_EQ(d->img->parent() == nullptr, c.lands) << c.dx << "," << c.dy;
    }
    // A miss falls away and goes.
    auto [px, py] = potCentreNow("c1");
    auto miss = release("c1", px + 100, py);
    h->wait(1050);
    EXPECT_EQ(miss->img->parent(), nullptr);
    EXPECT_NEAR(miss->img->y, 900, 1e-3);
    // Only the pot of the drop's own colour counts.
    auto [qx, qy] = potCentreNow("c4");
    release("c1", qx, qy);
    EXPECT_EQ(inst->buttons["c4"].scaleCoef, 3);
}

TEST_F(Stage, PotsGrowFromFiftyFiveHundredthsToFullAndFullPotsRefuse) {
    start(gridPieces({{"c1", 1}, {"c4", 1}}));
    paintAll();
    auto& pot = inst->buttons["c1"];
    EXPECT_FLOAT_EQ(pot.img->xScale, 0.55f);
    EXPECT_FLOAT_EQ(inst->buttons["c4"].img->yScale, 0.55f);
    for (float want : {0.70f, 0.85f, 1.0f}) {
        land("c1");
        h->wait(250);
        EXPECT_LT(pot.img->xScale, want);
        h->wait(300);
        EXPECT_NEAR(pot.img->xScale, want, 1e-5);
        EXPECT_NEAR(pot.img->yScale, want, 1e-5);
    }
    EXPECT_EQ(inst->minimized_colors, std::vector<std::string>{"c4"});
    auto late = release("c1", potCentreNow("c1").first, potCentreNow("c1").second);
    EXPECT_EQ(pot.scaleCoef, 0);
    EXPECT_NE(late->img->parent(), nullptr);  // falling
    EXPECT_FALSE(inst->congrat_group);
}

// One wrong tap leaves two stars: onEndLevel, the board and "repeat" all get that count.
TEST_F(Stage, ThreeGroupsEndWithTheNinthDropAndTheFlasksScore) {
    start(gridPieces({{"c2", 1}, {"c6", 1}, {"c9", 1}}));
    choosePot(2);
    tapPiece(piece("c2", 1));
    tapPiece(piece("c6", 1));  // wrong pot: two thirds of a piece
    paintAll();
    EXPECT_NEAR(waterHeight(), 342 - 114 * 2.0 / 3, 1e-9);
    EXPECT_EQ(endStars, std::vector<int>{2});
    EXPECT_EQ(inst->all_colors.size(), 3u);
    EXPECT_EQ(inst->minimized_colors, inst->all_colors);
    int landed = 0;
    for (const auto& key : std::vector<std::string>(inst->all_colors)) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(inst->congrat_group) << "after " << landed;
            land(key);
            ++landed;
        }
    }
    EXPECT_EQ(landed, 9);
    ASSERT_TRUE(inst->congrat_group);
    EXPECT_EQ(std::find(GB.enterframe_listeners->begin(), GB.enterframe_listeners->end(),
                        inst->drag_onEnterFrameCallback),
              GB.enterframe_listeners->end());
    // The board's gold stars are the centre-anchored ones of the star frame's width.
    auto mainLayer = std::dynamic_pointer_cast<eng::Group>(inst->congrat_group->child(1));
    auto board = std::dynamic_pointer_cast<eng::Group>(mainLayer->child(3));
    int gold = 0;
    for (const auto& c : board->children()) gold += c->anchorX == 0.5f && c->width() == 47;
    EXPECT_EQ(gold, 2);
    h->wait(1000);
    h->tap(262 + 29, 336 + 29);
    EXPECT_EQ(repeatStars, std::vector<int>{2});
    EXPECT_EQ(endStars, std::vector<int>{2});
}

TEST_F(Stage, PoppedBubbleGivesItsDropToTheFingerAndTheDropFollowsOnlyItOneFrameLate) {
    start(gridPieces({{"c3", 1}}));
    paintAll();
    eng::Particle* bubble = bubbleInSight();
    ASSERT_TRUE(bubble) << "no bubble came down";
    auto drop = std::any_cast<std::shared_ptr<painthelper::Drop>>(bubble->data);
    EXPECT_EQ(drop->color, "c3");
    const float bx = bubble->x, by = bubble->y;
    h->touch("began", bx, by);
    EXPECT_TRUE(drop->isFocus());
    EXPECT_EQ(inst->drag_list.size(), 1u);
    // A second finger that slides across the held drop and lifts on it neither moves it
    // nor lets it go.
    h->frames(1);
    const float hx = drop->img->x, hy = drop->img->y;
    const float dcx = hx + drop->img->width() * 0.2f, dcy = hy + drop->img->height() * 0.2f;
    h->touch("began", 60, 440, 2);
    for (float d : {-6.0f, -3.0f, 0.0f, 3.0f, 6.0f}) h->touch("moved", dcx + d, dcy, 2);
    h->touch("began", dcx, dcy, 3);
    h->touch("moved", dcx + 6, dcy + 6, 3);
    h->touch("ended", dcx + 6, dcy + 6, 3);
    h->touch("ended", dcx + 6, dcy, 2);
    EXPECT_FLOAT_EQ(drop->img->x, hx);
    EXPECT_FLOAT_EQ(drop->img->y, hy);
    EXPECT_TRUE(drop->isFocus());
    EXPECT_EQ(inst->drag_list.size(), 1u);
    auto [px, py] = potCentreNow("c3");
    h->touch("moved", float(px), float(py));
    EXPECT_NEAR(drop->img->x + drop->img->width() * 0.2, px, 1e-3);
    h->touch("ended", float(px), float(py));
    EXPECT_EQ(inst->buttons["c3"].scaleCoef, 2);
    EXPECT_TRUE(inst->drag_list.empty());
}

// A drop missed its pot and falls; a finger catching it on the way takes it from the fall,
// and it lands where that finger lets it go.
TEST_F(Stage, AFallingDropCaughtAgainStopsFallingAndCanLand) {
    start(gridPieces({{"c3", 1}}));
    paintAll();
    eng::Particle* bubble = bubbleInSight();
    ASSERT_TRUE(bubble) << "no bubble came down";
    auto drop = std::any_cast<std::shared_ptr<painthelper::Drop>>(bubble->data);
    const float bx = bubble->x, by = bubble->y;
    h->touch("began", bx, by, 1);
    h->touch("ended", bx, by, 1);  // far from its pot
    ASSERT_EQ(drop->stage, painthelper::Drop::Stage::Falling);
    h->wait(200);
    const float cx = drop->img->x + drop->img->width() * 0.2f;
    const float cy = drop->img->y + drop->img->height() * 0.2f;
    ASSERT_GT(cy, by);
    h->touch("began", cx, cy, 4);
    EXPECT_EQ(drop->stage, painthelper::Drop::Stage::Held);
    h->wait(1200);  // longer than the whole fall
    ASSERT_NE(drop->img->parent(), nullptr);
    EXPECT_NEAR(drop->img->y + drop->img->height() * 0.2f, cy, 1e-3);
    auto [px, py] = potCentreNow("c3");
    h->touch("moved", float(px), float(py), 4);
    h->touch("ended", float(px), float(py), 4);
    EXPECT_EQ(inst->buttons["c3"].scaleCoef, 2);
    EXPECT_EQ(drop->img->parent(), nullptr);
}

TEST_F(Stage, DropGoesWithABubbleTheParticleSystemEnds) {
    start(gridPieces({{"c3", 1}}));
    paintAll();
    std::shared_ptr<eng::Image> img;
    for (int f = 0; f < 60 && !img; ++f) {
        h->frames(1);
        for (std::size_t i = 0; i < ps->maxParticles() && !img; ++i) {
            auto* p = ps->particleAt(i);
            if (p && p->emitter() == "BubbleEmitter" && p->data.has_value()) {
                img = std::any_cast<std::shared_ptr<painthelper::Drop>>(p->data)->img;
                p->retire();  // as when its life runs out
            }
        }
    }
    ASSERT_TRUE(img);
    EXPECT_NE(img->parent(), nullptr);
    h->frames(1);
    EXPECT_EQ(img->parent(), nullptr);
}

TEST_F(Stage, HintCarriesHandAndBubbleTowardsTheUpperPots) {
    start(gridPieces({{"c1", 1}}));
    paintAll();
    // The hint's two images are the last ones made in the stage.
    const int n = inst->front_group->numChildren();
    auto hand = inst->front_group->child(n - 1);
    auto bubble = inst->front_group->child(n - 2);
    EXPECT_FLOAT_EQ(hand->x, 554);
    EXPECT_EQ(hand->alpha, 0);
    h->wait(500 + 300 + 500);  // reset, fade in, half the carry
    EXPECT_EQ(hand->alpha, 1);
    EXPECT_GT(hand->x, 554);
    EXPECT_LT(hand->x, 690);
    EXPECT_NEAR(bubble->x - hand->x, 500 - 554, 1e-3);
    EXPECT_NEAR(bubble->y - hand->y, 85 - 139, 1e-3);
}

TEST_F(Stage, HintSavesOnlyWhenItRunsToItsEnd) {
    start(gridPieces({{"c1", 1}}));
    ASSERT_EQ(GB.GD.settings.value("show_tutorial", true), true);
    paintAll();
    ASSERT_TRUE(inst->tutor_animation);
    h->wait(3000);
    const int writes = docs->writes;
    inst->cleanUp();  // the stage ends early (or the scene is left)
    h->wait(5000);
    EXPECT_EQ(GB.GD.settings.value("show_tutorial", true), true);
    EXPECT_EQ(docs->writes, writes);

    // Next picture: the hint runs its three runs and then saves.
    inst.reset();
    start(gridPieces({{"c1", 1}}));
    paintAll();
    h->wait(6000);
    EXPECT_EQ(GB.GD.settings.value("show_tutorial", true), true);
    h->wait(400);
    EXPECT_EQ(GB.GD.settings.value("show_tutorial", true), false);
    EXPECT_GT(docs->writes, writes);
    EXPECT_NE(docs->files["settings.json"].find("\"show_tutorial\":false"), std::string::npos);

    // With the key false, the stage shows no hint.
    inst->cleanUp();
    inst.reset();
    start(gridPieces({{"c1", 1}}));
    paintAll();
    EXPECT_FALSE(inst->tutor_animation);
}
