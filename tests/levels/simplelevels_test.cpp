/*
 * Checks the records of the simple pack against a hand-kept table and a few pinned pieces. The
 * first test walks the levels in order, pairs level n with row n - 1 of kShapes, and compares
 * names, picture place, group sizes and piece bounds, adding up the pieces as it goes. The second
 * looks single pieces up by group and path and compares their exact numbers. The helpers sit in an
 * unnamed namespace, so the symmetry test can use the same names without a clash.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/simple/simplelevels.h"

namespace {

struct Shape {
    std::map<std::string, int> groups;  // key: pieces
    float x, y;                         // picture position
    int w, h;                           // picture size
};

// The sixteen pictures as the art pipeline must deliver them.
const Shape kShapes[] = {
    {{{"c1", 1}, {"c2", 2}}, 131, 152, 381, 163},
    {{{"c1", 3}, {"c2", 2}}, 181, 67, 299, 312},
    {{{"c1", 2}, {"c2", 2}, {"c3", 2}}, 167, 78, 325, 320},
    {{{"c1", 1}, {"c2", 2}, {"c3", 2}, {"c4", 2}}, 144, 78, 379, 325},
    {{{"c1", 2}, {"c2", 1}, {"c3", 1}, {"c4", 1}, {"c5", 3}}, 179, 64, 300, 339},
    {{{"c2", 2}, {"c3", 1}, {"c4", 1}, {"c5", 1}, {"c6", 3}}, 93, 106, 466, 280},
    {{{"c1", 2}, {"c2", 1}, {"c3", 1}, {"c4", 1}, {"c6", 2}, {"c7", 3}}, 195, 62, 265, 357},
    {{{"c3", 3}, {"c4", 2}, {"c5", 1}, {"c6", 1}, {"c7", 2}, {"c8", 2}}, 114, 59, 455, 353},
    {{{"c4", 1}, {"c7", 2}, {"c8", 1}, {"c9", 6}}, 182, 61, 300, 351},
    {{{"c1", 1}, {"c6", 4}, {"c7", 1}, {"c8", 5}, {"c10", 2}}, 180, 53, 288, 376},
    {{{"c1", 1}, {"c2", 1}, {"c3", 1}, {"c4", 1}, {"c6", 1}, {"c7", 1}, {"c9", 1}},
     185,
     57,
     292,
     353},
    {{{"c1", 2}, {"c3", 5}, {"c6", 2}, {"c8", 2}}, 146, 56, 430, 342},
    {{{"c1", 1}, {"c3", 4}, {"c4", 1}, {"c9", 3}}, 160, 52, 369, 374},
    {{{"c1", 1}, {"c2", 2}, {"c3", 4}, {"c8", 1}, {"c10", 3}}, 186, 44, 327, 381},
    {{{"c2", 1}, {"c3", 3}, {"c6", 1}, {"c7", 1}}, 145, 61, 361, 362},
    {{{"c1", 3}, {"c3", 3}, {"c4", 2}, {"c8", 2}, {"c10", 2}}, 206, 58, 267, 370},
};

// Takes the digits after the first dash, so "c10-2" gives 2 and not 10. A path without a dash is
// parsed from its start, where the letter makes std::stoi throw and the test fail.
int numberOf(const std::string& path) {
    return std::stoi(path.substr(path.find('-') + 1));
}

TEST(SimpleLevels, GroupsCountsPlacesAndNextLevels) {
    int total = 0;
    for (int n = 1; n <= simplelevels::kCount; ++n) {
        const LevelData d = simplelevels::level(n);
        // The table needs a row for each level up to kCount, in level order.
        const Shape& s = kShapes[n - 1];
        SCOPED_TRACE(d.level);
        EXPECT_EQ(d.pack, "simple");
        EXPECT_EQ(d.sceneName(), "simple." + d.level);
        // The last level leads back to the first. The condition also keeps level(17) from being
        // asked for.
        EXPECT_EQ(d.next_level, n == 16 ? "l01" : simplelevels::level(n + 1).level);
        EXPECT_EQ(d.entryEvent(), "simple_" + d.level.substr(1));
        EXPECT_EQ(d.maskPrefix(), "res_simple_" + d.level + "_");
        EXPECT_EQ(d.level_image_name, "paint");
        EXPECT_FALSE(d.game_type || d.num_pieces_to_color || d.volk_paint_num);
        EXPECT_EQ(d.paint_x, s.x);
        EXPECT_EQ(d.paint_y, s.y);
        std::map<std::string, int> groups;
        for (const auto& [key, list] : d.pieces) {
            groups[key] = int(list.size());
            int last = 0;
            for (const auto& p : list) {
                SCOPED_TRACE(p.path);
                // cK-1 up to the group's count, no gaps.
                EXPECT_EQ(p.path.rfind(key + "-", 0), 0u);
                // With last starting at 0, a list must run 1, 2, 3 in that very order; a swapped
                // pair fails as surely as a gap.
                EXPECT_EQ(numberOf(p.path), last + 1);
                last = numberOf(p.path);
                // Over the picture, passing its edge by a unit at most, and between the flask
                // and the pots.
                EXPECT_GE(p.x, s.x - 1);
                EXPECT_LE(p.x + p.w, s.x + s.w + 1);
                EXPECT_GE(p.y, s.y - 1);
                // Level 1 uses the whole allowance: c1-1 ends at 152 + 164 = 316, and the limit is
                // 152 + 163 + 1 = 316.
                EXPECT_LE(p.y + p.h, s.y + s.h + 1);
                // These limits hold for the pack as a whole and can be tighter than the picture's
                // own. Level 6 begins at x 93, so its picture check alone would let a piece start
                // at 92.
                EXPECT_GE(p.x, 93);
                EXPECT_LE(p.x, 468);
                EXPECT_LE(p.x + p.w, 577);
                EXPECT_GE(p.y, 44);
                EXPECT_LE(p.y, 372);
                EXPECT_LE(p.y + p.h, 430);
                // Big enough for the smallest finger, never larger than the largest piece.
                EXPECT_GE(p.w, 57);
                EXPECT_LE(p.w, 361);
                EXPECT_GE(p.h, 49);
                EXPECT_LE(p.h, 250);
            }
            total += int(list.size());
        }
        // Comparing whole maps catches a missing group and an unexpected one as well as a wrong
        // count.
        EXPECT_EQ(groups, s.groups);
    }
    EXPECT_EQ(total, 137);
}

TEST(SimpleLevels, FixedRecordsAreExactlyAsTheGameNeedsThem) {
    struct Row {
        int level;
        std::string group, path;
        int w, h, x, y;
    };
    const Row rows[] = {
        {1, "c1", "c1-1", 207, 164, 222, 152},  {1, "c2", "c2-1", 86, 140, 139, 163},
        {1, "c2", "c2-2", 86, 140, 426, 164},   {2, "c2", "c2-2", 156, 136, 180, 154},
        {15, "c3", "c3-1", 361, 139, 145, 164}, {16, "c8", "c8-1", 267, 250, 206, 160},
        {16, "c4", "c4-1", 58, 79, 238, 310},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.path + " of level " + std::to_string(r.level));
        // Kept in a named local because list and it both point into it.
        const auto pieces = simplelevels::level(r.level).pieces;
        const auto& list = pieces.at(r.group);
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const PieceRecord& p) { return p.path == r.path; });
        // Must stop the test here, since the lines below read through the iterator.
        ASSERT_NE(it, list.end());
        EXPECT_EQ(it->w, r.w);
        EXPECT_EQ(it->h, r.h);
        EXPECT_EQ(it->x, r.x);
        EXPECT_EQ(it->y, r.y);
    }
}

}  // namespace
