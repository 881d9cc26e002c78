/*
 * Moves a virtual clock by hand and updates the timers at chosen times, so due times can be tested
 * to the millisecond without waiting. Callbacks append to a log, whose text shows both which
 * timers fired and in what order.
 */
#include "engine/time/Timers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class TimersTest : public ::testing::Test {
  protected:
    // The clock is set before the update because a callback that adds a timer reads its start time
    // from the clock.
    void to(double ms) {
        clock.set(ms);
        timers.update(ms);
    }
    eng::VirtualClock clock;
    // Declared after the clock, which it goes on reading, so it is also destroyed before it.
    eng::Timers timers{clock};
    std::string log;
};

TEST_F(TimersTest, FireInDueOrderWithTiesInCreationOrder) {
    timers.add(300, [&] { log += "a"; });
    timers.add(100, [&] { log += "b"; });
    timers.add(100, [&] { log += "c"; });
    timers.add(200, [&] { log += "d"; });
    to(99);
    EXPECT_EQ(log, "");
    to(500);  // one late update fires all of them, still in due order
    EXPECT_EQ(log, "bcda");
    // Without a count a timer fires once and is then gone.
    EXPECT_EQ(timers.pending(), 0u);
}

// No update runs between setting the clock and adding the timer, so the due time of 1100 can only
// come from the clock itself.
TEST_F(TimersTest, DelayCountsFromTheClockAtAdd) {
    clock.set(1000);
    timers.add(100, [&] { log += "x"; });
    to(1099);
    EXPECT_EQ(log, "");
    to(1100);
    EXPECT_EQ(log, "x");
}

TEST_F(TimersTest, CountLimitsFirings) {
    struct Case {
        int count;
        int expected;
    };
    // A count of zero or less means no limit, so those timers fire at each of the ten updates and
    // stay active afterwards.
    for (const Case k : {Case{1, 1}, Case{3, 3}, Case{0, 10}, Case{-2, 10}}) {
        eng::VirtualClock c;
        eng::Timers t{c};
        int calls = 0;
        auto h = t.add(
            100, [&] { ++calls; }, k.count);
        for (int i = 1; i <= 10; ++i) {
            c.set(i * 100.0);
            t.update(c.nowMs());
        }
        EXPECT_EQ(calls, k.expected) << "count " << k.count;
        EXPECT_EQ(h.active(), k.count <= 0) << "count " << k.count;
        EXPECT_EQ(t.pending(), k.count <= 0 ? 1u : 0u) << "count " << k.count;
    }
}

TEST_F(TimersTest, LateRepeatingTimerFiresOnceAndKeepsItsGrid) {
    std::vector<double> at;
    timers.add(
        100, [&] { at.push_back(clock.nowMs()); }, 0);
    // Had the grid moved to 450, the update at 400 would fire nothing and the list would be 100,
    // 350, 500.
    for (double t : {100.0, 350.0, 399.0, 400.0, 500.0}) to(t);
    // The update at 350 fires once (the 200 and 300 beats are dropped); the next beat is
    // still at 400, not 450.
    EXPECT_EQ(at, (std::vector<double>{100, 350, 400, 500}));
}

TEST_F(TimersTest, CancelBeforeFiringNeverRunsAndAfterFiringDoesNothing) {
    auto early = timers.add(100, [&] { log += "early"; });
    auto late = timers.add(500, [&] { log += "late"; });
    auto other = timers.add(600, [&] { log += "+other"; });
    late.cancel();
    EXPECT_FALSE(late.active());
    to(100);
    EXPECT_FALSE(early.active());
    early.cancel();  // already fired: harmless, and touches no other timer
    // An empty handle belongs to no timer, and cancelling it does nothing.
    eng::TimerHandle().cancel();
    EXPECT_TRUE(other.active());
    EXPECT_EQ(timers.pending(), 1u);
    to(1000);
    EXPECT_EQ(log, "early+other");
}

TEST_F(TimersTest, CancelInsideACallback) {
    // Both handles are declared first because the callbacks capture them by reference and are
    // created before the handles are assigned.
    eng::TimerHandle victim, self;
    timers.add(100, [&] {
        log += "a";
        victim.cancel();
    });
    victim = timers.add(100, [&] { log += "victim"; });
    self = timers.add(
        100,
        [&] {
            log += "s";
            self.cancel();
        },
        0);
    to(100);
    to(200);
    to(300);
    // The victim was due in the same update as the callback that cancelled it and still did not
    // run. The repeating timer ended itself after one firing.
    EXPECT_EQ(log, "as");
    EXPECT_EQ(timers.pending(), 0u);
}

TEST_F(TimersTest, CancelAllInsideACallbackStopsTheRestOfTheUpdate) {
    timers.add(100, [&] {
        log += "a";
        timers.cancelAll();
    });
    // This one is due at 100 and the next at 200, so the update at 300 would have run both had the
    // list not been emptied.
    timers.add(100, [&] { log += "b"; });
    timers.add(200, [&] { log += "c"; });
    to(300);
    EXPECT_EQ(log, "a");
    EXPECT_EQ(timers.pending(), 0u);
}

TEST_F(TimersTest, TimerAddedInsideACallbackWaitsForTheNextUpdate) {
    timers.add(100, [&] {
        log += "a";
        // Already due at 100 when added, yet held back until the next update, so a callback that
        // keeps adding zero delays cannot trap one update in a loop.
        timers.add(0, [&] { log += "zero"; });
        timers.add(50, [&] { log += "fifty"; });  // due at 150: from the clock at add
    });
    to(100);
    EXPECT_EQ(log, "a");
    EXPECT_EQ(timers.pending(), 2u);
    to(149);
    EXPECT_EQ(log, "azero");
    to(150);
    EXPECT_EQ(log, "azerofifty");
}

TEST_F(TimersTest, HandlesCompareByTimer) {
    auto a = timers.add(100, [] {});
    auto b = timers.add(100, [] {});
    std::vector<eng::TimerHandle> list{a, b};
    // A copy stands for the same timer, so cancelling it also ends b. Two timers with equal delays
    // still compare as different.
    eng::TimerHandle copy = b;
    EXPECT_TRUE(copy == b);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(eng::TimerHandle() == eng::TimerHandle());
    EXPECT_FALSE(eng::TimerHandle() == a);
    EXPECT_EQ(std::find(list.begin(), list.end(), copy) - list.begin(), 1);
    copy.cancel();
    EXPECT_FALSE(b.active());
    EXPECT_TRUE(a.active());
}

TEST_F(TimersTest, HandleOutlivesTimers) {
    eng::TimerHandle h;
    {
        eng::Timers local{clock};
        // The handle must notice that its timers are gone and report inactive; cancelling it
        // afterwards does nothing.
        h = local.add(100, [] {});
    }
    EXPECT_FALSE(h.active());
    h.cancel();
}

}  // namespace
