/*
 * Checks the symmetry pack, where pieces cover one half of a picture, or three quarters of it in
 * level 16. The first test compares every level with its row in kShapes and makes sure the covers
 * begin at the right line. The second pins single records, the uneven numbering in level 5 and the
 * quarter order in level 16. The last one uses a fixture that resets the shared GB state, because
 * the next button depends on the stars stored there.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/globals.h"
#include "game/levels/levelscene.h"
#include "game/symmetry/symmetrylevels.h"

namespace {

// One row per level, in level order. For 'x' and 'y', from is the smallest x or y at which a cover
// starts; for 'q' it is not read, and the 0 in the last row only fills the place.
struct Shape {
    std::map<std::string, int> groups;  // key: pieces
    float x, y;                         // picture position
    int w, h;                           // picture size
    char covered;                       // 'x': right half, 'y': bottom half, 'q': three quarters
    int from;                           // where a half's covers begin
};

// The sixteen pictures as the art pipeline must deliver them.
const Shape kShapes[] = {
    {{{"c1", 1}, {"c10", 4}}, 128, 59, 388, 348, 'x', 321},
    {{{"c4", 2}, {"c8", 1}, {"c9", 1}}, 162, 61, 318, 367, 'x', 321},
    {{{"c2", 1}, {"c9", 5}}, 205, 48, 232, 379, 'x', 320},
    {{{"c2", 2}, {"c6", 2}, {"c8", 2}}, 182, 53, 279, 385, 'x', 320},
    {{{"c1", 2}, {"c2", 3}, {"c3", 2}, {"c5", 1}}, 98, 64, 447, 340, 'y', 233},
    {{{"c1", 3}, {"c4", 2}, {"c9", 2}}, 168, 46, 296, 385, 'x', 321},
    {{{"c2", 2}, {"c3", 3}, {"c9", 4}}, 85, 58, 504, 360, 'y', 238},
    {{{"c1", 3}, {"c2", 1}, {"c3", 1}, {"c4", 2}, {"c7", 1}, {"c8", 1}, {"c9", 1}},
     104,
     93,
     469,
     280,
     'y',
     233},
    {{{"c1", 1}, {"c3", 1}, {"c4", 3}, {"c8", 1}}, 108, 81, 424, 338, 'x', 320},
    {{{"c2", 1}, {"c3", 3}, {"c8", 3}}, 98, 37, 445, 406, 'x', 320},
    {{{"c1", 2}, {"c2", 2}, {"c3", 2}, {"c4", 2}, {"c5", 1}, {"c6", 2}, {"c7", 3}, {"c9", 2}},
     90,
     70,
     462,
     335,
     'x',
     321},
    {{{"c5", 2}, {"c6", 4}, {"c7", 1}}, 151, 60, 341, 368, 'x', 320},
    {{{"c1", 2}, {"c3", 3}, {"c4", 3}}, 95, 73, 453, 290, 'x', 320},
    {{{"c2", 2}, {"c3", 1}, {"c4", 3}, {"c5", 2}, {"c6", 2}, {"c7", 2}},
     156,
     50,
     406,
     381,
     'y',
     239},
    {{{"c1", 1}, {"c2", 2}, {"c3", 2}, {"c5", 2}, {"c6", 1}}, 179, 53, 288, 381, 'x', 320},
    {{{"c3", 3}, {"c4", 3}, {"c5", 3}, {"c6", 3}, {"c8", 3}, {"c9", 6}}, 129, 52, 381, 378, 'q', 0},
};

int numberOf(const std::string& path) {
    return std::stoi(path.substr(path.find('-') + 1));
}

TEST(SymmetryLevels, GroupsCountsPlacesAndNextLevels) {
    int total = 0;
    for (int n = 1; n <= symmetrylevels::kCount; ++n) {
        const LevelData d = symmetrylevels::level(n);
        const Shape& s = kShapes[n - 1];
        SCOPED_TRACE(d.level);
        EXPECT_EQ(d.pack, "symmetry");
        EXPECT_EQ(d.sceneName(), "symmetry." + d.level);
        EXPECT_EQ(d.next_level, n == 16 ? "l01" : symmetrylevels::level(n + 1).level);
        EXPECT_EQ(d.paint_x, s.x);
        EXPECT_EQ(d.paint_y, s.y);
        std::map<std::string, int> groups;
        // Starts far above any allowed coordinate, so a level without pieces keeps 1048576 and
        // fails the comparison with from.
        int least = 1 << 20;
        for (const auto& [key, list] : d.pieces) {
            groups[key] = int(list.size());
            int last = 0;
            for (const auto& p : list) {
                EXPECT_EQ(p.path.rfind(key + "-", 0), 0u) << p.path;
                // Numbers must rise but may skip, unlike in the simple pack: the c2 group of level
                // 5 goes 1, 3, 5.
                EXPECT_GT(numberOf(p.path), last) << p.path;
                last = numberOf(p.path);
                // Over the picture, passing its edge by a unit at most.
                EXPECT_GE(p.x, s.x - 1) << p.path;
                EXPECT_LE(p.x + p.w, s.x + s.w + 1) << p.path;
                // Level 1 needs this allowance: its picture starts at y 59 and c10-4 at 58.
                EXPECT_GE(p.y, s.y - 1) << p.path;
                EXPECT_LE(p.y + p.h, s.y + s.h + 1) << p.path;
                // The pack's sizes and corners.
                EXPECT_TRUE(p.w >= 37 && p.w <= 339 && p.h >= 26 && p.h <= 406) << p.path;
                EXPECT_TRUE(p.x >= 85 && p.x <= 547 && p.y >= 37 && p.y <= 388) << p.path;
                // Only the axis across the mirror line matters: y when the bottom half is covered,
                // x when the right half is. For 'q' the value is computed but never compared.
                const int start = s.covered == 'y' ? p.y : p.x;
                least = std::min(least, start);
                if (s.covered == 'q') {
                    // Never more than a unit into the quarter that shows from the start.
                    EXPECT_TRUE(p.x >= 318 || p.y >= 240) << p.path;
                } else {
                    EXPECT_GE(start, s.from - 1) << p.path;
                }
            }
            total += int(list.size());
        }
        EXPECT_EQ(groups, s.groups);
        if (s.covered != 'q') {
            // Stricter than the check on each piece: at least one cover must start exactly on the
            // line and none before it. The check above is the one that names the piece at fault.
            EXPECT_EQ(least, s.from);
        }
    }
    EXPECT_EQ(total, 140);
}

TEST(SymmetryLevels, FixedRecordsAndTheGapInTheFishsOrange) {
    struct Row {
        int level;
        std::string path;
        int w, h, x, y;
    };
    const Row rows[] = {
        {1, "c1-1", 125, 247, 321, 135}, {1, "c10-4", 145, 178, 321, 58},
        {5, "c2-3", 89, 121, 295, 234},  {8, "c4-1", 62, 26, 122, 233},
        {10, "c2-1", 224, 406, 320, 37}, {16, "c9-4", 192, 189, 129, 241},
        {16, "c9-5", 191, 191, 319, 52}, {16, "c9-6", 191, 189, 319, 241},
    };
    for (const auto& r : rows) {
        const auto pieces = symmetrylevels::level(r.level).pieces;
        // The group key is the part of the path before the dash, so "c10-4" is looked up under
        // "c10". A missing group makes at() throw, which fails the test.
        const auto& list = pieces.at(r.path.substr(0, r.path.find('-')));
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const PieceRecord& p) { return p.path == r.path; });
        ASSERT_NE(it, list.end()) << r.path;
        EXPECT_EQ(it->w, r.w) << r.path;
        EXPECT_EQ(it->h, r.h) << r.path;
        EXPECT_EQ(it->x, r.x) << r.path;
        EXPECT_EQ(it->y, r.y) << r.path;
    }
    std::vector<std::string> orange;
    const LevelData fish = symmetrylevels::level(5);
    for (const auto& p : fish.pieces.at("c2")) orange.push_back(p.path);
    EXPECT_EQ(orange, (std::vector<std::string>{"c2-1", "c2-3", "c2-5"}));
    // l16: every group has one piece per covered quarter in the order bottom-left, top-right,
    // bottom-right, c9 twice over.
    const LevelData doughnut = symmetrylevels::level(16);
    for (const auto& [key, list] : doughnut.pieces)
        for (const auto& p : list) {
            // Gives 0 for bottom-left, 1 for top-right and 2 for bottom-right. In c9 the numbers
            // 4, 5 and 6 start the same round again.
            const int q = (numberOf(p.path) - 1) % 3;
            // Centres decide the quarter because corners may lie just across the line: c9-5 starts
            // at x 319, left of 319.5, but its centre is 319 + 95.5 = 414.5. Its centre y is 52 +
            // 95.5 = 147.5, so it counts as top-right.
            const float cx = p.x + p.w / 2.0f, cy = p.y + p.h / 2.0f;
            EXPECT_EQ(cx > 319.5f, q != 0) << p.path;
            EXPECT_EQ(cy > 241.0f, q != 1) << p.path;
        }
}

class SymmetryNext : public ::testing::Test {
  protected:
    void SetUp() override {
        // GB outlives a single test, so it is cleared on both sides of each one; stars stored by
        // one test must not open levels in another.
        GB.reset();
        GB.GD.settings = globdata::defaults();
    }
    void TearDown() override { GB.reset(); }
};

TEST_F(SymmetryNext, LastPictureAlwaysOffersTheFirstAndTheOthersWaitForTheirThreshold) {
    EXPECT_TRUE(levelscene::need_next_button(symmetrylevels::level(16)));
    // Has to come before the star is stored: the same call gives the opposite answer afterwards,
    // which shows that one star in l01 is enough under the default settings.
    EXPECT_FALSE(levelscene::need_next_button(symmetrylevels::level(1)));
    GB.GD.settings["completed_levels"]["symmetry"] = {{"l01", 1}};
    EXPECT_TRUE(levelscene::need_next_button(symmetrylevels::level(1)));
}

}  // namespace
