/*
 * Runs the engine frame by frame and compares what its callbacks recorded with the expected order,
 * count or time. Most tests step a virtual clock through Harness, so times can be checked exactly;
 * the last one lets Engine::run() drive itself. The default anchor is shared by the whole process,
 * so a test that sets it to 0, 0 has to put 0.5, 0.5 back for the tests after it.
 */
#include <gtest/gtest.h>

#include "engine/headless/Harness.h"
#include "tests/engine/EngineTestUtil.h"

using namespace eng;
using namespace enginetest;

namespace {
using Log = std::vector<std::string>;
}

// One frame does its work in a fixed order: input, pollers, timers, transitions, sprites'
// advance, frame listeners, drawing.
TEST(Frame, WorkRunsInTheLoopOrder) {
    DisplayObject::setDefaultAnchor(0, 0);
    Harness h(config());
    Engine& e = h.engine();
    Log log;
    auto r = e.newRect(0, 0, 100, 100);
    e.sceneLayer().insert(r);
    r->addTouchListener([&](TouchEvent& t) {
        log.push_back("touch " + t.phase);
        return true;
    });
    e.setKeyListener([&](const KeyEvent& k) {
        log.push_back("key " + k.phase);
        return true;
    });
    e.addPoller([&] { log.push_back("poll"); });
    e.timers().add(0, [&] { log.push_back("timer"); });
    TransitionParams p;
    p.x = 10;
    // With no duration the transition completes in the first frame, as the zero-delay timer fires
    // in it, so one frame shows every stage.
    p.time = 0;
    p.onComplete = [&] { log.push_back("transition"); };
    e.transitions().to(r, p);
    e.addFrameListener([&](const FrameEvent&) { log.push_back("frame"); });
    e.injectTouch("began", 5, 5);
    e.injectKey({"back", "down"});
    h.frames(1);
    EXPECT_EQ(log, (Log{"touch began", "key down", "poll", "timer", "transition", "frame"}));
    DisplayObject::setDefaultAnchor(0.5f, 0.5f);
}

TEST(Frame, EventTimesAndCounts) {
    Harness h(config());
    std::vector<FrameEvent> seen;
    h.engine().addFrameListener([&](const FrameEvent& f) { seen.push_back(f); });
    h.wait(1000);
    ASSERT_EQ(seen.size(), 30u);  // 30 frames a second
    // The first event carries the end of its step, 33.33 ms and not 0, so the thirtieth lands on
    // 1000.
    EXPECT_NEAR(seen[0].time, 1000.0 / 30, 1e-6);
    EXPECT_NEAR(seen[29].time, 1000, 1e-6);
    EXPECT_EQ(seen[29].frame, seen[0].frame + 29);
}

TEST(Frame, ListenersAddedOrRemovedDuringAPass) {
    Harness h(config());
    Engine& e = h.engine();
    Log log;
    // Declared ahead of the listeners because A reads idA through a reference when it is called,
    // after the assignment.
    int idA = 0, idB = 0;
    idA = e.addFrameListener([&](const FrameEvent&) {
        log.push_back("A");
        // A removes itself while the pass is running; B and C behind it must still be called in
        // that same pass.
        e.removeFrameListener(idA);
        e.addFrameListener([&](const FrameEvent&) { log.push_back("D"); });
    });
    idB = e.addFrameListener([&](const FrameEvent&) { log.push_back("B"); });
    e.addFrameListener([&](const FrameEvent&) { log.push_back("C"); });
    h.frames(1);
    EXPECT_EQ(log, (Log{"A", "B", "C"}));  // D waits for the next frame
    log.clear();
    h.frames(1);
    EXPECT_EQ(log, (Log{"B", "C", "D"}));
    e.removeFrameListener(idB);
    log.clear();
    h.frames(1);
    EXPECT_EQ(log, (Log{"C", "D"}));
}

TEST(Frame, TimersAndTransitionsRunOnTheVirtualClock) {
    DisplayObject::setDefaultAnchor(0, 0);
    Harness h(config());
    Engine& e = h.engine();
    auto r = e.newRect(0, 0, 10, 10);
    e.sceneLayer().insert(r);
    int fired = 0;
    e.timers().add(500, [&] { ++fired; });
    TransitionParams p;
    p.x = 300;
    p.time = 1000;
    p.easing = Easing::OutElastic;
    e.transitions().to(r, p);
    // 480 ms stops short of the 500 ms timer and 520 is past it. The last wait reaches 1020,
    // beyond the transition's 1000, so x has to rest on its target.
    h.wait(480);
    EXPECT_EQ(fired, 0);
    h.wait(40);
    EXPECT_EQ(fired, 1);
    EXPECT_GT(r->x, 250);  // outElastic is past most of the way at half time
    h.wait(500);
    EXPECT_FLOAT_EQ(r->x, 300);
    DisplayObject::setDefaultAnchor(0.5f, 0.5f);
}

// The windowed loop on the real clock: it presents frames until something asks to quit.
TEST(Frame, RunLoopsUntilQuit) {
    EngineConfig cfg = config();
    cfg.headless = false;  // the test environment still draws offscreen
    Engine e(cfg);
    ASSERT_TRUE(e.ok());
    std::vector<double> times;
    e.addFrameListener([&](const FrameEvent& f) {
        times.push_back(f.time);
        // This is what ends run(). A count that stays at 4 shows that no further frame starts
        // after the one that asked to quit.
        if (times.size() == 4) e.quit();
    });
    e.run();
    ASSERT_EQ(times.size(), 4u);
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_GT(times[i], times[i - 1]);
}
