/*
 * Checks the list of per-frame functions and the list of running timers. The frame tests write
 * each call as a letter and each finished frame as '|', so one string shows who ran in which
 * frame. They pin down a pass that takes the list's length once at the start and then reads
 * positions from the live list, so changes made during a pass shift who is called. The timer tests
 * run on a virtual clock that moves only when advanced.
 */
#include <gtest/gtest.h>

#include "engine/time/Timers.h"
#include "game/globals.h"

namespace {

class FrameDispatch : public ::testing::Test {
  protected:
    void SetUp() override { GB.reset(); }
    void TearDown() override { GB.reset(); }

    // A frame function that logs its name and then runs extra.
    FrameFn fn(char name, std::function<void()> extra = {}) {
        return makeFrameFn([this, name, extra](const FrameEvent&) {
            calls += name;
            if (extra) extra();
        });
    }
    void frame() {
        enterframe_dispatch(FrameEvent{});
        calls += '|';
    }
    std::string calls;
};

TEST_F(FrameDispatch, EmptyListCallsNothing) {
    frame();
    EXPECT_EQ(calls, "|");
}

TEST_F(FrameDispatch, SelfRemovalMakesTheNextOneMissAFrame) {
    // Declared before it is assigned, because the lambda needs the finished handle to remove
    // itself and so captures the variable by reference.
    FrameFn a;
    a = fn('A', [&] { enterframe_remove(a); });
    enterframe_add(a);
    enterframe_add(fn('B'));
    enterframe_add(fn('C'));
    // A runs at position 1 and leaves, so B slides into position 1 while the pass goes on to 2,
    // where C now stands.
    frame();
    frame();
    EXPECT_EQ(calls, "AC|BC|");
}

TEST_F(FrameDispatch, RemovalOfAnotherAheadOrBehind) {
    FrameFn a = fn('A'), c = fn('C'), d = fn('D');
    FrameFn b = fn('B', [&] {
        enterframe_remove(a);  // ahead: C moves into B's position and is missed
        enterframe_remove(d);  // behind: never reached
    });
    for (auto f : {a, b, c, d}) enterframe_add(f);
    frame();
    frame();
    EXPECT_EQ(calls, "AB|BC|");
}

TEST_F(FrameDispatch, AddedFunctionFirstRunsNextFrame) {
    bool added = false;
    enterframe_add(fn('A', [&] {
        // The flag lets N be added only once; otherwise the second frame would add another.
        if (!added) enterframe_add(fn('N'));
        added = true;
    }));
    frame();
    frame();
    EXPECT_EQ(calls, "A|AN|");
}

TEST_F(FrameDispatch, AddedAfterARemovalFillsAPositionOfThisPass) {
    // A leaves, C adds D: D stands at position 3 of the 3 taken and runs at once.
    FrameFn a;
    a = fn('A', [&] { enterframe_remove(a); });
    enterframe_add(a);
    enterframe_add(fn('B'));
    enterframe_add(fn('C', [&] {
        if (calls.find('D') == std::string::npos) enterframe_add(fn('D'));
    }));
    frame();
    EXPECT_EQ(calls, "ACD|");
}

TEST_F(FrameDispatch, CleanListDuringAPassEndsIt) {
    // What clean_scene does to the list: empty in place, then a fresh list.
    enterframe_add(fn('A', [&] {
        GB.enterframe_listeners->clear();
        GB.enterframe_listeners = std::make_shared<FrameList>();
        enterframe_add(fn('N'));
    }));
    enterframe_add(fn('B'));
    frame();
    frame();
    EXPECT_EQ(calls, "A|N|");
}

TEST(FindAndRemove, ClosesGaps) {
    std::vector<int> l{1, 2, 3, 2, 4};
    EXPECT_EQ(find_and_remove(l, 2), (std::vector<int>{1, 3, 4}));
    // The first call changed l itself, and a value that is not there leaves it as it is.
    EXPECT_EQ(find_and_remove(l, 9), (std::vector<int>{1, 3, 4}));
}

class TimerAdd : public ::testing::Test {
  protected:
    void SetUp() override {
        GB.reset();
        GB.timerService = &timers;
    }
    // GB points at the fixture's timers, so it lets go of them before they are destroyed.
    void TearDown() override { GB.reset(); }
    void advance(double ms) {
        // The clock moves first; timers fire only in the update that follows, measured against the
        // new time.
        clock.advance(ms);
        timers.update(clock.nowMs());
    }
    eng::VirtualClock clock;
    eng::Timers timers{clock};
};

TEST_F(TimerAdd, OneShotLeavesTheListWhenItFires) {
    int fired = 0;
    auto h = timer_add(500, [&] { ++fired; });
    ASSERT_EQ(GB.timers.size(), 1u);
    EXPECT_TRUE(GB.timers[0] == h);
    // One millisecond short of 500, then exactly 500: the timer is due at its time, not after it.
    // Firing also takes its handle off GB.timers.
    advance(499);
    EXPECT_EQ(fired, 0);
    advance(1);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(GB.timers.empty());
}

TEST_F(TimerAdd, RepeatingStaysListedUntilCancelled) {
    int fired = 0;
    // The last argument, 0, makes the timer repeat without a set end, so it fires at each 100 ms
    // step and keeps its place in the list.
    timer_add(
        100, [&] { ++fired; }, 0);
    for (int i = 0; i < 3; ++i) advance(100);
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(GB.timers.size(), 1u);
}

}  // namespace
