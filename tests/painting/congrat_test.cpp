/*
 * Checks the end-of-level overlay on a headless engine: star timing, button choice, touch blocking
 * and the back key. Each test starts a one-piece picture, calls congrat, moves the harness clock
 * forward and then reads the display tree or the scores noted by the fixture's callbacks. Stars
 * and buttons are found by position, width and anchor, so a change to the overlay's layout must be
 * matched here.
 */
#include <gtest/gtest.h>

#include "tests/painting/paint_fixture.h"

using namespace painttest;

namespace {

struct Overlay : PaintFixture {
    std::shared_ptr<eng::Group> board() {
        // Main layer: two rays, the star emitter's group, the board, the mascot.
        auto main = std::dynamic_pointer_cast<eng::Group>(inst->congrat_group->child(1));
        return std::dynamic_pointer_cast<eng::Group>(main->child(3));
    }
    // Gold and grey stars share the width 47, so the centred anchor is what tells them apart. The
    // result keeps child order, which the timing test takes as pop order.
    std::vector<std::shared_ptr<eng::Image>> gold() {
        std::vector<std::shared_ptr<eng::Image>> out;
        for (auto& c : board()->children())
            if (c->anchorX == 0.5f && c->width() == 47)
                out.push_back(std::static_pointer_cast<eng::Image>(c));
        return out;
    }
};

}  // namespace

TEST_F(Overlay, GoldStarsPopOneEveryThreeHundredMsFromTheEightHundredth) {
    start(gridPieces({{"c1", 1}}));
    const double t0 = h->clock().nowMs();
    inst->congrat(3);
    auto stars = gold();
    ASSERT_EQ(stars.size(), 3u);
    for (int i = 1; i <= 3; ++i) {
        // Stars are due 800, 1100 and 1400 ms after t0. Each is checked 10 ms before its time and
        // 110 ms after it.
        const double at = t0 + 500 + 300 * i;
        // Waiting for the difference to an absolute time keeps overshoot from adding up from star
        // to star.
        h->wait(at - 10 - h->clock().nowMs());
        EXPECT_EQ(stars[size_t(i - 1)]->alpha, 0) << "star " << i;
        h->wait(at + 110 - h->clock().nowMs());
        EXPECT_EQ(stars[size_t(i - 1)]->alpha, 1) << "star " << i;
    }
    h->wait(1000);
    for (auto& s : stars) EXPECT_NEAR(s->xScale, 1, 1e-4);
    EXPECT_EQ(board()->alpha, 1);
}

TEST_F(Overlay, ZeroStarsShowsGreyOnesOnlyAndNoNextWhenNotOffered) {
    // The fixture's callback reads this flag when it is called, so it has to be set before the
    // overlay asks.
    nextOffered = false;
    start(gridPieces({{"c1", 1}}));
    inst->congrat(std::nullopt);
    EXPECT_TRUE(gold().empty());
    int grey = 0, buttons = 0;
    for (auto& c : board()->children()) {
        grey += c->width() == 47;
        buttons += c->width() == 58;
    }
    EXPECT_EQ(grey, 3);
    EXPECT_EQ(buttons, 1);  // repeat only
    // The level image sits on the board, centred, at half its scale.
    EXPECT_EQ(inst->paint->parent(), board().get());
    EXPECT_FLOAT_EQ(inst->paint->x, 398);
    EXPECT_FLOAT_EQ(inst->paint->xScale, 0.5f);
    EXPECT_EQ(inst->paint->alpha, 1);
}

TEST_F(Overlay, DimmerFadesInAndSwallowsTouchesThatMissTheButtons) {
    start(gridPieces({{"c1", 1}}));
    inst->congrat(2);
    auto dim = std::dynamic_pointer_cast<eng::Group>(inst->congrat_group->child(0))->child(0);
    h->wait(520);
    EXPECT_NEAR(dim->alpha, 0.4, 1e-4);
    // Drops touches noted earlier, so that only the two taps below can fill the list.
    groundTouches.clear();
    h->tap(100, 420);
    h->tap(20, 20);
    EXPECT_TRUE(groundTouches.empty());
    EXPECT_TRUE(repeatStars.empty());
    EXPECT_TRUE(nextStars.empty());
    // "next" acts on release and hands over the score.
    h->wait(1000);
    // Half of the button's 58 width is 29, so the tap lands at (509, 366).
    h->tap(480 + 29, 337 + 29);
    // The score comes from the level's own state, not from the 2 given to congrat.
    EXPECT_EQ(nextStars, std::vector<int>{0});  // this picture earned no flask stars
    EXPECT_EQ(inst->congrat_group, nullptr);
}

TEST_F(Overlay, BackKeyMeansRepeatAndPutsBackTheHandlerItFound) {
    start(gridPieces({{"c1", 1}}));
    choosePot(1);
    tapPiece(piece("c1", 1));  // ends painting with a full flask: three stars
    int before = 0;
    // Must be set before congrat, which replaces the handler and keeps this one to restore.
    GB.onKeyBack = [&before] { ++before; };
    inst->congrat(inst->activeStarsCount());
    ASSERT_TRUE(GB.onKeyBack);
    h->frames(5);
    GB.onKeyBack();
    EXPECT_EQ(repeatStars, std::vector<int>{3});
    EXPECT_EQ(before, 0);
    GB.onKeyBack();
    EXPECT_EQ(before, 1);  // the earlier handler is back
    EXPECT_EQ(inst->congrat_group, nullptr);
    EXPECT_EQ(ps->emitter("E1"), nullptr);
    EXPECT_TRUE(GB.enterframe_listeners->empty() ||
                std::find(GB.enterframe_listeners->begin(), GB.enterframe_listeners->end(),
                          inst->congrat_onEnterFrameCallback) == GB.enterframe_listeners->end());
    // The level's hide cleans up once more: nothing changes.
    const auto listeners = *GB.enterframe_listeners;
    const int children = inst->front_group->numChildren();
    inst->cleanUp();
    EXPECT_EQ(*GB.enterframe_listeners, listeners);
    EXPECT_EQ(inst->front_group->numChildren(), children);
    // A second restore or a cleared handler would show here: the count must go from 1 to 2.
    GB.onKeyBack();
    EXPECT_EQ(before, 2);
    EXPECT_TRUE(repeatStars.size() == 1 && nextStars.empty());
}
