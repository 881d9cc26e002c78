/*
 * Runs transitions on a plain property holder under a virtual clock and checks values, completions
 * and cancelling at chosen times. A transition takes its start values when it begins to run,
 * writes its properties at each update and calls its completion after the targets are set. A
 * cancelled transition leaves the values where they are and never completes, which the chained
 * steps and replaced fades rely on.
 */
#include "engine/anim/Transitions.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

namespace {

using eng::Easing;
using eng::Prop;
using eng::TransitionParams;

// A target without a scene: the numeric value of a Prop is the index, so it must stay below 8. The
// tests count on alpha starting at 1 and on x, y and rotation starting at 0.
struct Box : eng::Animatable {
    std::array<float, 8> v{0, 0, 1, 1, 0, 1, 0, 0};
    float getProp(Prop p) const override { return v[std::size_t(p)]; }
    void setProp(Prop p, float value) override { v[std::size_t(p)] = value; }
    float x() const { return getProp(Prop::X); }
};

class TransitionsTest : public ::testing::Test {
  protected:
    void to(double ms) {
        clock.set(ms);
        tr.update(ms);
    }
    // Sets x only, and properties left unset are not touched. The easing stays at its default,
    // which the halfway values of the later tests show to be linear.
    static TransitionParams moveX(float x, double time, std::string tag = {}) {
        TransitionParams p;
        p.x = x;
        p.time = time;
        p.tag = std::move(tag);
        return p;
    }
    eng::VirtualClock clock;
    eng::Transitions tr{clock};
    // The fixture holds the only lasting reference, so resetting it destroys the target while a
    // transition runs.
    std::shared_ptr<Box> box = std::make_shared<Box>();
    std::string log;
};

TEST_F(TransitionsTest, ValuesMidRunFollowTheEasing) {
    struct Case {
        Easing easing;
        double time, at;
        float expected;
    };
    // InQuad at a quarter of its time gives 100 * (1/4)^2 = 6.25, and OutQuad 100 * (1 - (3/4)^2)
    // = 43.75.
    const Case cases[] = {
        {Easing::Linear, 500, 250, 50},
        {Easing::InQuad, 400, 100, 6.25f},
        {Easing::OutQuad, 400, 100, 43.75f},
        {Easing::InOutSine, 300, 100, 25},
        {Easing::OutElastic, 1000, 150, 135.355339f},
    };
    for (const auto& k : cases) {
        eng::VirtualClock c;
        eng::Transitions t{c};
        auto b = std::make_shared<Box>();
        TransitionParams p = moveX(100, k.time);
        p.easing = k.easing;
        p.alpha = 0;
        t.to(b, p);
        c.set(k.at);
        t.update(k.at);
        EXPECT_NEAR(b->x(), k.expected, 1e-4) << int(k.easing);
        // Alpha runs from 1 to 0 on the same curve. With OutElastic it reaches about -0.354, so
        // the overshoot must pass unclamped.
        EXPECT_NEAR(b->getProp(Prop::Alpha), 1 - k.expected / 100, 1e-4) << int(k.easing);
        EXPECT_FLOAT_EQ(b->getProp(Prop::Y), 0) << "untouched property";
    }
}

TEST_F(TransitionsTest, LastUpdateSetsTargetsExactlyThenCompletesOnce) {
    TransitionParams p = moveX(100, 300);
    p.easing = Easing::InOutSine;
    p.rotation = 33.3f;
    // Reading the box inside the callback shows that the targets are written before the completion
    // runs.
    p.onComplete = [&] {
        log += "done";
        EXPECT_FLOAT_EQ(box->x(), 100);
        EXPECT_FLOAT_EQ(box->getProp(Prop::Rotation), 33.3f);
    };
    auto h = tr.to(box, p);
    to(299.9);
    EXPECT_EQ(log, "");
    EXPECT_TRUE(h.active());
    to(5000);  // a late update still lands exactly on the target
    EXPECT_EQ(log, "done");
    EXPECT_FALSE(h.active());
    // A value set after the end must survive, since a finished transition no longer writes.
    box->setProp(Prop::X, 7);
    to(6000);
    EXPECT_EQ(log, "done");
    EXPECT_FLOAT_EQ(box->x(), 7);
    EXPECT_EQ(tr.running(), 0u);
}

TEST_F(TransitionsTest, DelayReadsStartValuesWhenItStarts) {
    TransitionParams p = moveX(100, 100);
    p.delay = 200;
    tr.to(box, p);
    to(100);
    EXPECT_FLOAT_EQ(box->x(), 0);
    box->setProp(Prop::X, 50);  // moved during the delay: the transition starts from here
    // 50 ms into a run from 50 to 100 gives 75; a start value taken when the transition was
    // created would give 50.
    to(250);
    EXPECT_FLOAT_EQ(box->x(), 75);
    to(300);
    EXPECT_FLOAT_EQ(box->x(), 100);
}

TEST_F(TransitionsTest, DeltaMovesByOffsetsFromTheStartValues) {
    box->setProp(Prop::X, 10);
    box->setProp(Prop::Y, 40);
    TransitionParams p = moveX(5, 100);
    p.y = -20;
    p.delta = true;
    tr.to(box, p);
    // Halfway, x is 10 + 5 / 2 = 12.5; with 5 as an absolute target it would be 7.5.
    to(50);
    EXPECT_FLOAT_EQ(box->x(), 12.5f);
    EXPECT_FLOAT_EQ(box->getProp(Prop::Y), 30);
    to(100);
    EXPECT_FLOAT_EQ(box->x(), 15);
    EXPECT_FLOAT_EQ(box->getProp(Prop::Y), 20);
}

TEST_F(TransitionsTest, IterationsRepeatFromTheStartValues) {
    TransitionParams p;
    p.rotation = 360;
    p.time = 100;
    p.iterations = 3;
    p.onComplete = [&] { log += "done"; };
    tr.to(box, p);
    // Halfway through the second pass. Each pass starts from 0 again, so the angle is 180 and not
    // 540.
    to(150);
    EXPECT_FLOAT_EQ(box->getProp(Prop::Rotation), 180);
    to(250);
    EXPECT_FLOAT_EQ(box->getProp(Prop::Rotation), 180);
    EXPECT_EQ(log, "");
    to(300);
    EXPECT_FLOAT_EQ(box->getProp(Prop::Rotation), 360);
    EXPECT_EQ(log, "done");

    auto endless = tr.to(box, [&] {
        TransitionParams e = moveX(100, 100);
        e.iterations = -1;
        e.onComplete = [&] { log += "never"; };
        return e;
    }());
    // The endless run starts at 300, so this single update skips 1000 whole passes and lands 25 ms
    // into the next. No completion runs however many passes go by.
    to(300 + 100000 + 25);
    EXPECT_FLOAT_EQ(box->x(), 25);
    EXPECT_TRUE(endless.active());
    EXPECT_EQ(tr.running(), 1u);
    EXPECT_EQ(log, "done");
}

TEST_F(TransitionsTest, TimeZeroCompletesAtTheNextUpdate) {
    TransitionParams p = moveX(7, 0);
    p.onComplete = [&] { log += "done"; };
    tr.to(box, p);
    // Starting a transition writes nothing, even with no duration; the next update does, here with
    // the clock still at 0.
    EXPECT_FLOAT_EQ(box->x(), 0);
    to(0);
    EXPECT_FLOAT_EQ(box->x(), 7);
    EXPECT_EQ(log, "done");
}

TEST_F(TransitionsTest, CancelByTagStopsOnlyThoseInPlace) {
    auto other = std::make_shared<Box>();
    const std::pair<const char*, Prop> moves[] = {
        {"cloud1", Prop::X}, {"cloud1", Prop::Y}, {"cloud2", Prop::X}};
    for (const auto& [tag, prop] : moves) {
        TransitionParams p;
        (prop == Prop::X ? p.x : p.y) = 100;
        p.time = 100;
        p.tag = tag;
        // The tag is copied into the capture because the loop variable is gone by the time the
        // completion runs.
        p.onComplete = [&, name = tag] { log += name; };
        // Wrapping one side in std::string compares the text; two char pointers would compare
        // addresses.
        tr.to(tag == std::string("cloud2") ? other : box, p);
    }
    to(40);
    tr.cancelTag("cloud1");
    tr.cancelTag("");  // untagged is no tag: cancels nothing
    EXPECT_EQ(tr.running(), 1u);
    to(100);
    EXPECT_FLOAT_EQ(box->x(), 40);  // left where the cancel found it
    EXPECT_FLOAT_EQ(box->getProp(Prop::Y), 40);
    EXPECT_FLOAT_EQ(other->x(), 100);
    EXPECT_EQ(log, "cloud2");
}

TEST_F(TransitionsTest, CancelAllStopsEverythingAlsoMidUpdate) {
    auto b2 = std::make_shared<Box>();
    TransitionParams first = moveX(100, 100);
    first.onComplete = [&] {
        log += "first";
        tr.cancelAll();
    };
    tr.to(box, first);
    TransitionParams second = moveX(100, 100);
    second.onComplete = [&] { log += "second"; };
    tr.to(b2, second);
    // At 50 the second transition has just written 50, and this one takes its start value in the
    // same update, so it runs from 50 to 50.
    tr.to(b2, moveX(50, 1000));
    to(50);
    // The first completion cancels everything before the second transition gets its turn, so b2
    // never reaches 100.
    to(100);
    EXPECT_EQ(log, "first");
    EXPECT_FLOAT_EQ(b2->x(), 50);  // the later transition of the same property won at 50
    EXPECT_EQ(tr.running(), 0u);

    tr.to(box, moveX(0, 100));
    tr.cancelAll();
    to(200);
    EXPECT_FLOAT_EQ(box->x(), 100);
}

TEST_F(TransitionsTest, TargetDestroyedMidRunEndsSilently) {
    TransitionParams p = moveX(100, 100);
    p.onComplete = [&] { log += "done"; };
    auto h = tr.to(box, p);
    to(50);
    box.reset();
    // The transition does not keep its target alive, and the handle turns inactive at once, before
    // any update.
    EXPECT_FALSE(h.active());
    to(100);
    EXPECT_EQ(log, "");
    EXPECT_EQ(tr.running(), 0u);
    // A null target is accepted and gives an inactive handle.
    EXPECT_FALSE(tr.to(nullptr, p).active());
}

// The step-animation pattern: each step's completion starts the next on the same object,
// and stopping by tag ends the chain.
TEST_F(TransitionsTest, CompletionStartsTheNextStep) {
    // A std::function, because the step has to call itself. It is captured by reference and must
    // outlive the chain, while by is copied since the parameter ends with the call.
    std::function<void(float)> step = [&](float by) {
        TransitionParams p = moveX(by, 100, "worm");
        p.delta = true;
        p.easing = Easing::InOutQuad;
        p.onComplete = [&, by] {
            log += "|";
            step(-by);
        };
        tr.to(box, p);
    };
    step(-15);
    to(100);
    EXPECT_FLOAT_EQ(box->x(), -15);
    EXPECT_EQ(tr.running(), 1u);  // the next step waits for the next update
    to(150);
    // Halfway back: -15 + 15 / 2 = -7.5.
    EXPECT_FLOAT_EQ(box->x(), -7.5f);
    to(200);
    EXPECT_FLOAT_EQ(box->x(), 0);
    EXPECT_EQ(log, "||");
    to(250);
    // The third step is cancelled halfway, and as its completion never runs, no fourth step
    // starts.
    tr.cancelTag("worm");
    to(1000);
    EXPECT_FLOAT_EQ(box->x(), -7.5f);
    EXPECT_EQ(log, "||");
    EXPECT_EQ(tr.running(), 0u);
}

// A new fade replaces the running one: the old one is cancelled and its completion never
// runs; the new one starts from the alpha reached.
TEST_F(TransitionsTest, ReplacedFadeNeverCompletes) {
    eng::TransitionHandle fade;
    auto startFade = [&](float alpha, std::string scene) {
        // Must come before the new start, or both fades would write alpha. On the first call the
        // handle is empty and this does nothing.
        fade.cancel();
        TransitionParams p;
        p.alpha = alpha;
        p.time = 800;
        p.onComplete = [&, scene] { log += scene; };
        fade = tr.to(box, p);
    };
    startFade(0, "main");
    to(400);
    EXPECT_FLOAT_EQ(box->getProp(Prop::Alpha), 0.5f);
    startFade(1, "levels");
    to(800);
    // The new fade takes its full 800 ms from 400 on, so 800 is its middle: 0.5 + 0.5 / 2 = 0.75.
    EXPECT_FLOAT_EQ(box->getProp(Prop::Alpha), 0.75f);
    to(1200);
    EXPECT_FLOAT_EQ(box->getProp(Prop::Alpha), 1);
    EXPECT_EQ(log, "levels");
}

}  // namespace
