#include <gtest/gtest.h>

#include <cmath>

#include "tests/painting/paint_fixture.h"

using namespace painttest;

namespace {

// A smeared piece the child can touch now: its mask at the veil's alpha, the smear under it.
struct Smeared {
    std::shared_ptr<eng::DisplayObject> mask, smear;
    PieceRecord piece;
    std::string key;
};

struct Wolf : PaintFixture {
    // Ten pieces in three groups: c1 x4, c3 x3, c6 x3.
    static PiecesTable tenPieces() { return gridPieces({{"c1", 4}, {"c3", 3}, {"c6", 3}}); }

    void startWolf(const PiecesTable& table, int repairs, int batch) {
        auto pp = params(table);
        pp.game_type = 2;
        pp.num_pieces_to_color = repairs;
        pp.volk_paint_num = batch;
        inst = GB.painthelper.init(pp);
    }
    // Frames until the head has gone and the first batch is made.
    void waitForFirstBatch() {
        for (int f = 0; f < 400 && inst->batches.empty(); ++f) h->frames(1);
        ASSERT_EQ(inst->batches.size(), 1u) << "the head never ended";
    }
    // Until the paw has opened n pieces: 602 ms each, and a frame or so more for each step.
    void waitForPaw(int n) {
        for (int f = 0; f < 30 * n && int(open().size()) < n; ++f) h->frames(1);
    }

    std::vector<Smeared> open() {
        std::vector<Smeared> out;
        auto& g = *inst->front_group;
        for (int i = 1; i < g.numChildren(); ++i) {
            auto c = g.child(i);
            if (!std::dynamic_pointer_cast<eng::Rect>(c) || std::fabs(c->alpha - 0.1f) > 1e-4f)
                continue;
            for (const auto& [k, list] : inst->pieces)
                for (const auto& p : list)
                    if (c->x == float(p.x) && c->y == float(p.y))
                        out.push_back({c, g.child(i - 1), p, k});
        }
        return out;
    }
    void repair(const Smeared& s) {
        if (inst->current_color != s.key) choosePot(s.key);
        tapPiece(s.piece);
    }
};

}  // namespace

// Each batch smears its pieces in wrong colours; the repair of its last piece makes the next
// batch and its paw within the same touch, and the last repair of all ends the painting.
TEST_F(Wolf, BatchesFollowWithinTheRepairingTouchUntilTheLastRepair) {
    struct Case {
        int repairs, batch;
    };
    for (const Case c : {Case{12, 4}, Case{8, 2}, Case{9, 3}}) {
        SCOPED_TRACE(std::to_string(c.repairs) + " in " + std::to_string(c.batch));
        inst.reset();
        endStars.clear();
        startWolf(tenPieces(), c.repairs, c.batch);
        waitForFirstBatch();
        if (HasFatalFailure()) return;
        int repaired = 0;
        for (int b = 1; b <= c.repairs / c.batch; ++b) {
            ASSERT_EQ(int(inst->batches.size()), b);
            waitForPaw(c.batch);
            auto pieces = open();
            ASSERT_EQ(int(pieces.size()), c.batch);
            for (const auto& s : pieces) {
                auto* smear = dynamic_cast<eng::Image*>(s.smear.get());
                ASSERT_NE(smear, nullptr);
                const auto& own = palette::colors[size_t(*palette::keyNumber(s.key) - 1)];
                const auto fill = smear->fillColor();
                EXPECT_FALSE(std::lround(fill.r * 255) == own.r &&
                             std::lround(fill.g * 255) == own.g &&
                             std::lround(fill.b * 255) == own.b)
                    << s.piece.path << " smeared in its own colour";
                EXPECT_GE(smear->brightness(), 40 / 255.0f - 1e-6f);
                EXPECT_LE(smear->brightness(), 220 / 255.0f + 1e-6f);
                EXPECT_EQ(smear->alpha, 1);
                repair(s);
                ++repaired;
                EXPECT_EQ(s.mask->parent(), nullptr);
                EXPECT_EQ(s.smear->parent(), nullptr);
                EXPECT_EQ(inst->batches.back()->counter, c.repairs - repaired);
            }
            if (repaired < c.repairs) {
                // The next batch and its paw came with the last repair's touch.
                ASSERT_EQ(int(inst->batches.size()), b + 1);
                auto paw = inst->batches.back()->paw;
                EXPECT_EQ(paw->parent(), inst->lapa_group.get());
                EXPECT_EQ(inst->left_pieces_count, c.repairs);
                EXPECT_TRUE(endStars.empty());
            }
        }
        EXPECT_EQ(int(inst->batches.size()), c.repairs / c.batch);
        EXPECT_EQ(inst->left_pieces_count, 0);
        EXPECT_EQ(endStars, std::vector<int>{3});
        EXPECT_FALSE(ps->emitter("BulbBubbleEmitter")->looping);
        EXPECT_NEAR(waterHeight(), 342, 1e-9);
    }
}

TEST_F(Wolf, SmearColourIsNeverThePiecesOwn) {
    struct Case {
        int r;
        const char* own;
        const char* smear;
    };
    const Case cases[] = {{4, "c1", "c4"}, {1, "c1", "c3"},   {8, "c8", "c10"},
                          {9, "c9", "c1"}, {10, "c10", "c2"}, {10, "c9", "c10"}};
    for (const auto& c : cases)
        EXPECT_EQ(painthelper::smearColor(c.r, c.own), c.smear) << c.r << " on " << c.own;
}

TEST_F(Wolf, PawComesFromAboveTurnedOverCentresAboveTheMiddleAndFromBelowOnIt) {
    PiecesTable t;
    t["c1"] = {{"c1-1", 60, 60, 100, 209}};  // centre y 239
    t["c4"] = {{"c4-1", 60, 60, 300, 210}};  // centre y 240
    startWolf(t, 2, 2);
    waitForFirstBatch();
    if (HasFatalFailure()) return;
    auto paw = inst->batches.back()->paw;
    bool reachedTop = false, reachedBottom = false;
    for (int f = 0; f < 45; ++f) {
        h->frames(1);
        if (paw->alpha == 0) continue;
        if (paw->x == 130) {
            EXPECT_EQ(paw->rotation, 180);
            EXPECT_LE(paw->y, 239 + 1e-3);
            reachedTop |= std::fabs(paw->y - 239) < 1e-3;
        } else if (paw->x == 330) {
            EXPECT_EQ(paw->rotation, 0);
            EXPECT_GE(paw->y, 240 - 1e-3);
            reachedBottom |= std::fabs(paw->y - 240) < 1e-3;
        }
    }
    EXPECT_TRUE(reachedTop);
    EXPECT_TRUE(reachedBottom);
    EXPECT_EQ(paw->parent(), nullptr) << "the paw stays after its chain";
}

TEST_F(Wolf, TouchBeforeThePawOpensThePieceGoesBelow) {
    PiecesTable t;
    t["c3"] = {{"c3-1", 60, 60, 200, 300}};
    startWolf(t, 1, 1);
    choosePot(3);
    waitForFirstBatch();
    if (HasFatalFailure()) return;
    // Steps one to three take 351 ms; the piece opens with the fourth. Two taps before it,
    // the second while the smear comes up.
    for (int i = 0; i < 2; ++i) {
        h->wait(100);
        groundTouches.clear();
        tapPiece(t["c3"][0]);
        EXPECT_EQ(groundTouches, (std::vector<std::string>{"began", "ended"})) << i;
        EXPECT_EQ(inst->batches.back()->counter, 1) << i;
    }
    h->wait(250);
    tapPiece(t["c3"][0]);
    EXPECT_EQ(inst->left_pieces_count, 0);
    EXPECT_EQ(endStars, std::vector<int>{3});
}

TEST_F(Wolf, WrongPotLowersTheWaterButNeverBelowEmpty) {
    startWolf(tenPieces(), 2, 2);
    waitForFirstBatch();
    if (HasFatalFailure()) return;
    waitForPaw(2);
    auto pieces = open();
    ASSERT_EQ(pieces.size(), 2u);
    tapPiece(pieces[0].piece);  // no pot yet
    EXPECT_EQ(inst->water_level, 0);
    repair(pieces[0]);
    EXPECT_EQ(inst->water_level, 1);
    choosePot(pieces[1].key == "c6" ? 1 : 6);
    tapPiece(pieces[1].piece);
    EXPECT_NEAR(inst->water_level, 1.0 / 3, 1e-9);
    tapPiece(pieces[1].piece);
    EXPECT_EQ(inst->water_level, 0);
    EXPECT_EQ(inst->batches.back()->counter, 1);
}

// While one finger holds a repair, a second repairs nothing, picks another pot if it likes,
// and the first finger's lift still ends the hold.
TEST_F(Wolf, SecondFingerRepairsNothingWhileARepairIsHeld) {
    startWolf(gridPieces({{"c1", 2}, {"c4", 1}}), 3, 3);
    waitForFirstBatch();
    if (HasFatalFailure()) return;
    waitForPaw(3);
    auto pieces = open();
    ASSERT_EQ(pieces.size(), 3u);
    const Smeared* a = nullptr;
    const Smeared* b = nullptr;
    for (const auto& s : pieces)
        if (s.key == "c1") (a ? b : a) = &s;
    ASSERT_TRUE(a && b);
    choosePot(1);
    auto [ax, ay] = centre(a->piece);
    auto [bx, by] = centre(b->piece);
    h->touch("began", ax, ay, 3);
    EXPECT_EQ(inst->batches.back()->counter, 2);
    h->touch("began", bx, by, 5);
    h->touch("ended", bx, by, 5);
    EXPECT_EQ(inst->batches.back()->counter, 2);
    EXPECT_NE(b->mask->parent(), nullptr);
    auto [px, py] = potCentre(4);
    h->touch("began", px, py, 5);
    h->touch("ended", px, py, 5);
    h->touch("ended", ax, ay, 3);
    EXPECT_EQ(a->mask->parent(), nullptr);
    EXPECT_EQ(inst->water_level, 1);
    choosePot(1);
    tapPiece(b->piece);
    EXPECT_EQ(inst->batches.back()->counter, 1);
}

TEST_F(Wolf, BatchesThePictureCannotGiveAreMadeWhole) {
    struct Case {
        int repairs, batch, wantRepairs, wantBatch;
    };
    const Case cases[] = {{10, 4, 12, 4}, {6, 20, 10, 10}, {0, 2, 2, 2}, {3, 0, 3, 1}};
    for (const auto& c : cases) {
        inst.reset();
        startWolf(tenPieces(), c.repairs, c.batch);
        EXPECT_EQ(inst->num_pieces_to_color, c.wantRepairs) << c.repairs << "/" << c.batch;
        EXPECT_EQ(inst->volk_paint_num, c.wantBatch) << c.repairs << "/" << c.batch;
        EXPECT_EQ(inst->left_pieces_count, c.wantRepairs);
        EXPECT_DOUBLE_EQ(inst->water_one_level_value, 342.0 / c.wantRepairs);
    }
}

// Leaving the picture while the head is on the screen: the paw never comes.
TEST_F(Wolf, CleanUpDuringTheHeadStartsNoBatch) {
    startWolf(tenPieces(), 4, 2);
    h->wait(1000);
    inst->cleanUp();
    h->wait(6000);
    EXPECT_TRUE(inst->batches.empty());
    EXPECT_EQ(inst->lapa_group->numChildren(), 0);
}
