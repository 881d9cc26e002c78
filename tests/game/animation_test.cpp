/*
 * Drives the game's step animations and its touch-following eyes and checks where the elements end
 * up. An animation is a set of named chains, each a map from an index to a step; a step moves one
 * element, runs its own callback and names the index that follows. The tests start chains through
 * a helper, let game time pass with harness->wait and then look at the positions, the log and the
 * count of final calls. The eyes test needs no game running and feeds touch events directly.
 */
#include "engine/display/Rect.h"
#include "game_fixture.h"

namespace {

class Steps : public GameFixture {
  protected:
    std::shared_ptr<eng::Rect> rect() {
        auto r = engine().newRect(0, 0, 10, 10);
        engine().overlayLayer().insert(r);
        return r;
    }
    // Without next the chain ends after this step. A mark is appended to log when the step
    // completes, so the log shows the order of the callbacks.
    AnimationStep step(std::shared_ptr<eng::Rect> r, float x, double ms,
                       std::optional<int> next = std::nullopt, const char* mark = nullptr) {
        AnimationStep s;
        s.element = r;
        s.params.x = x;
        s.params.time = ms;
        s.next = next;
        if (mark) s.onComplete = [this, mark] { log += mark; };
        return s;
    }
    std::string log;
};

TEST_F(Steps, TwoChainsCompleteOnceAfterTheLongerOne) {
    auto a = rect(), b = rect();
    auto anim = GB.ah.newAnimationHelper("t");
    // The long chain takes 1000 + 1500 = 2500 ms and the short one 1000 ms. At 2400 ms the final
    // call must still be waiting although the short chain is done; at 2600 ms it has come.
    StepChains chains;
    chains["short"] = {{0, step(a, 100, 1000)}};
    chains["long"] = {{0, step(b, 50, 1000, 1, "b0 ")},
                      {1, step(b, 80, 1500, std::nullopt, "b1 ")}};
    int done = 0;
    anim->startAnimation(chains, std::nullopt, 0, [&] {
        ++done;
        log += "all";
    });
    // Right after the start this equals the number of chains begun.
    EXPECT_EQ(anim->executedAnimationsCount, 2);
    harness->wait(2400);
    EXPECT_EQ(done, 0);
    harness->wait(200);
    EXPECT_EQ(done, 1);
    // A step's own completion runs before the next step and before the final call.
    EXPECT_EQ(log, "b0 b1 all");
    EXPECT_FLOAT_EQ(a->x, 100);
    EXPECT_FLOAT_EQ(b->x, 80);
    harness->wait(2000);
    EXPECT_EQ(done, 1);
}

TEST_F(Steps, MissingNextEndsTheChainSilently) {
    auto a = rect();
    auto anim = GB.ah.newAnimationHelper("t");
    int done = 0;
    // Step 1 names step 7, which the chain does not hold. The step itself takes 300 ms, yet 1000
    // ms later the final call has not come. The third argument is the index the chains start with,
    // here 1.
    anim->startAnimation({{"c", {{1, step(a, 10, 300, 7)}}}}, std::nullopt, 1, [&] { ++done; });
    harness->wait(1000);
    EXPECT_EQ(done, 0);
    // A one-step chain without next ends after that step.
    anim->startAnimation({{"c", {{1, step(a, 20, 300)}}}}, std::nullopt, 1, [&] { ++done; });
    harness->wait(400);
    EXPECT_EQ(done, 1);
}

TEST_F(Steps, StopLeavesTheElementWhereItWas) {
    auto a = rect();
    auto anim = GB.ah.newAnimationHelper("paw");
    int done = 0;
    anim->startAnimation({{"c", {{0, step(a, 300, 1000, 1, "s0")}, {1, step(a, 0, 1000)}}}},
                         std::nullopt, 0, [&] { ++done; });
    // Halfway through a 1000 ms move to 300. The checks allow a range around 150, since the exact
    // place depends on the frames.
    harness->wait(500);
    anim->stopAnimation();
    const float stoppedAt = a->x;
    EXPECT_GT(stoppedAt, 100);
    EXPECT_LT(stoppedAt, 200);
    harness->wait(3000);
    EXPECT_FLOAT_EQ(a->x, stoppedAt);
    // A stopped step does not count as completed: neither its callback nor the final call runs,
    // and step 1 never moves the element back to 0.
    EXPECT_EQ(log, "");
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(anim->animationStopped);
}

TEST_F(Steps, LoopingChainNeverCompletes) {
    auto a = rect();
    auto anim = GB.ah.newAnimationHelper("loop");
    int done = 0, rounds = 0;
    auto s0 = step(a, 50, 200, 1);
    auto s1 = step(a, 0, 200, 0);
    // Set before the steps go into the map below, because the map holds copies.
    s1.onComplete = [&] { ++rounds; };
    anim->startAnimation({{"c", {{0, s0}, {1, s1}}}}, std::nullopt, 0, [&] { ++done; });
    harness->wait(2100);
    // One round is 200 + 200 = 400 ms, so 2100 ms has room for five; asking for four leaves slack
    // for steps that end on a frame boundary.
    EXPECT_GE(rounds, 4);
    EXPECT_EQ(done, 0);
}

TEST(Eyes, FollowTheTouchWithinTheirRadius) {
    // The default anchor is shared by all display objects, so the last line of this test puts it
    // back to the middle for the tests that follow.
    eng::DisplayObject::setDefaultAnchor(0, 0);
    struct Case {
        const char* phase;
        float tx, ty;
        float x, y;  // where the pupils end
    };
    // The rows run on one object in order. Offsets are taken from the resting place, not from
    // where the pupils are: for (300, 140) the direction is (10, 10), and 4 / √2 = 2.83 is added
    // to both 290 and 130. A touch at a distance of 4 or less means rest.
    const Case cases[] = {
        {"began", 290, 130, 290, 130},          // exactly at the centre
        {"moved", 293, 130, 290, 130},          // 3 units away: at rest
        {"moved", 294, 130, 290, 130},          // 4 units: still at rest
        {"began", 100, 130, 286, 130},          // far left: 4 to the left
        {"moved", 300, 140, 292.83f, 132.83f},  // on the pupils, lower right
        {"ended", 100, 130, 290, 130},
    };
    auto img = std::make_shared<eng::Rect>(50, 32);
    img->anchorX = img->anchorY = 0.5f;
    auto e = GB.eyeshelper.newEyes(290, 130, 4, img);
    EXPECT_EQ(img->x, 290);
    for (const auto& c : cases) {
        eng::TouchEvent t;
        t.phase = c.phase;
        t.x = c.tx;
        t.y = c.ty;
        e->touch(t);
        EXPECT_NEAR(img->x, c.x, 0.01) << c.phase << " " << c.tx;
        EXPECT_NEAR(img->y, c.y, 0.01) << c.phase << " " << c.ty;
    }
    // A cancelled touch leaves them where they were.
    eng::TouchEvent t{"began", 0, 130};
    e->touch(t);
    t.phase = "cancelled";
    t.x = 290;
    e->touch(t);
    EXPECT_NEAR(img->x, 286, 0.01);

    // With the top-left anchor the centre lies half the size inside.
    auto tl = std::make_shared<eng::Rect>(50, 32);
    auto e2 = GB.eyeshelper.newEyes(100, 100, 4, tl);
    // 100 + 50 / 2 = 125 and 100 + 32 / 2 = 116. A touch there leaves x at 100; measured from the
    // corner it would be far outside the radius and shift the image.
    eng::TouchEvent atCentre{"began", 125, 116};
    e2->touch(atCentre);
    EXPECT_EQ(tl->x, 100);
    eng::DisplayObject::setDefaultAnchor(0.5f, 0.5f);
}

}  // namespace
