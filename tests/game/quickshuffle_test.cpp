/*
 * Checks quickshuffle from two sides: scripted draws pin down the ranges it asks for and the swaps
 * it makes, and two real generators with one seed must give one order. The script gets in by
 * overriding between, so the shuffle runs unchanged on draws known beforehand.
 */
#include <gtest/gtest.h>

#include <deque>

#include "game/quickshuffle.h"

namespace {
// Hands out scripted draws and records every range asked for.
class ScriptedRandom : public Random {
  public:
    explicit ScriptedRandom(std::deque<int> draws) : draws_(std::move(draws)) {}
    // Each call uses up one draw, so a case must script at least as many as the shuffle makes: the
    // deque may not be empty here.
    int between(int lo, int hi) override {
        asked.emplace_back(lo, hi);
        int v = draws_.front();
        draws_.pop_front();
        return v;
    }
    std::vector<std::pair<int, int>> asked;

  private:
    std::deque<int> draws_;
};
}  // namespace

TEST(Quickshuffle, DrawOrderAndSwaps) {
    using Ranges = std::vector<std::pair<int, int>>;
    struct Case {
        std::vector<char> list;
        std::deque<int> draws;
        Ranges ranges;
        std::vector<char> result;
    };
    const Case cases[] = {
        {{}, {}, {}, {}},
        {{'a'}, {}, {}, {'a'}},
        // Two entries: one draw from 1 to 2, swapped with position 1.
        {{'a', 'b'}, {2}, {{1, 2}}, {'b', 'a'}},
        {{'a', 'b'}, {1}, {{1, 2}}, {'a', 'b'}},
        // Three: a draw from 1 to 3 swapped with position 2, then 1 to 2 with position 1.
        {{'a', 'b', 'c'}, {3, 2}, {{1, 3}, {1, 2}}, {'c', 'a', 'b'}},
        {{'a', 'b', 'c'}, {1, 1}, {{1, 3}, {1, 2}}, {'b', 'a', 'c'}},
        {{'a', 'b', 'c', 'd'}, {4, 1, 2}, {{1, 4}, {1, 3}, {1, 2}}, {'a', 'b', 'd', 'c'}},
    };
    for (const auto& c : cases) {
        ScriptedRandom rng(c.draws);
        auto list = c.list;
        quickshuffle(list, rng);
        // Comparing the whole list of ranges also fixes the number of draws: four entries take
        // three, one entry or none takes none.
        EXPECT_EQ(rng.asked, c.ranges);
        EXPECT_EQ(list, c.result);
    }
}

TEST(Quickshuffle, SeededGeneratorIsRepeatable) {
    Random a, b;
    a.seed(42);
    b.seed(42);
    std::vector<int> x{1, 2, 3, 4, 5, 6, 7, 8}, y = x;
    quickshuffle(x, a);
    quickshuffle(y, b);
    EXPECT_EQ(x, y);
    // Equal results could both have lost an entry; sorting shows that all eight are still there
    // once.
    std::sort(x.begin(), x.end());
    EXPECT_EQ(x, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}
