/*
 * Holds the color pack's level tables to the figures agreed for the art, then checks what is
 * worked out from them. The first tests walk all pictures and compare groups, piece numbers and
 * bounds with a table in this file; the next derives scene, event and resource names from pack and
 * level alone. The last group sets up saved stars in the global settings and asks whether the
 * button to the next picture is offered.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/color/colorlevels.h"
#include "game/globals.h"
#include "game/levels/levelscene.h"

namespace {

struct Shape {
    // The number of pieces in each group; the entry's place gives the group, so groups have to run
    // on without gaps.
    std::vector<int> perGroup;  // c1 first
    float x, y;
    std::string next;
};

// The twelve pictures as the art pipeline must deliver them.
const Shape kShapes[] = {
    {{10, 12, 11}, 58, 54, "l02"},
    {{10, 10, 6, 3}, 58, 54, "l03"},
    {{13, 12, 19, 24}, 58, 54, "l04"},
    {{13, 1, 16, 5, 26}, 58, 54, "l05"},
    {{10, 8, 10, 3, 23, 24}, 59, 54, "l06"},
    {{11, 12, 13, 13, 6, 18}, 58, 54, "l07"},
    {{8, 8, 12, 30, 10, 10, 3}, 58, 54, "l08"},
    {{12, 13, 4, 16, 18, 4, 5, 9}, 58, 54, "l09"},
    {{9, 13, 5, 11, 3, 6, 4, 7}, 58, 54, "l10"},
    {{5, 10, 10, 19, 10, 3, 5, 10, 2}, 58, 54, "l11"},
    {{7, 9, 4, 8, 10, 5, 5, 16, 4, 2}, 58, 54, "l12"},
    {{8, 7, 5, 10, 2, 3, 4, 11, 4, 6}, 57, 54, "l01"},
};

// Reads the number after the dash, "c3-12" giving 12. A path without a dash would be read from its
// start, and stoi throws on the letter there.
int numberOf(const std::string& path) {
    return std::stoi(path.substr(path.find('-') + 1));
}

TEST(ColorLevels, GroupsCountsPositionsAndNextLevels) {
    int total = 0;
    for (int n = 1; n <= colorlevels::kCount; ++n) {
        const LevelData d = colorlevels::level(n);
        // Levels count from 1 and the table from 0, so it needs a row for every level up to
        // kCount.
        const Shape& s = kShapes[n - 1];
        SCOPED_TRACE(d.level);
        EXPECT_EQ(d.pack, "color");
        EXPECT_EQ(d.next_level, s.next);
        EXPECT_EQ(d.paint_x, s.x);
        EXPECT_EQ(d.paint_y, s.y);
        EXPECT_EQ(d.level_image_name, "paint");
        // Has to stop the test on a mismatch, since the loop below indexes perGroup by group
        // number.
        ASSERT_EQ(d.pieces.size(), s.perGroup.size());
        int g = 1;
        // The table must give its keys in number order. Plain string order would put "c10" before
        // "c2", which would show in l11 and l12, the pictures with ten groups.
        for (const auto& [key, list] : d.pieces) {
            // c1 to cN without a gap, each group's records in the order of their numbers.
            EXPECT_EQ(key, "c" + std::to_string(g));
            EXPECT_EQ(int(list.size()), s.perGroup[size_t(g - 1)]) << key;
            int last = 0;
            for (const auto& p : list) {
                // The dash belongs to the test: without it a "c10-1" filed under "c1" would pass.
                EXPECT_EQ(p.path.rfind(key + "-", 0), 0u) << p.path;
                // Numbers must rise from at least 1; gaps are allowed, repeats are not.
                EXPECT_GT(numberOf(p.path), last) << p.path;
                last = numberOf(p.path);
                // Over the picture (532 wide, l01 372 high, l08 374, the rest 373), passing
                // it by at most 2 units on the right and 1 at the top or bottom.
                const int height = n == 1 ? 372 : n == 8 ? 374 : 373;
                EXPECT_GE(p.x, s.x) << p.path;
                EXPECT_LE(p.x + p.w, s.x + 532 + 2) << p.path;
                EXPECT_GE(p.y, s.y - 1) << p.path;
                EXPECT_LE(p.y + p.h, s.y + height + 1) << p.path;
                // And over the whole pack between x = 57 and 591, y = 53 and 428.
                EXPECT_GE(p.x, 57) << p.path;
                // For a picture at x = 58 this is the tighter limit, as the one above allows 58 +
                // 532 + 2 = 592.
                EXPECT_LE(p.x + p.w, 591) << p.path;
                EXPECT_GE(p.y, 53) << p.path;
                // Likewise for l08, where the picture's own limit would be 54 + 374 + 1 = 429.
                EXPECT_LE(p.y + p.h, 428) << p.path;
                EXPECT_GE(p.w, 1) << p.path;
                EXPECT_GE(p.h, 1) << p.path;
            }
            ++g;
            total += int(list.size());
        }
    }
    // The sum over all twelve rows of the table, 33 for l01 up to 60 for l12.
    EXPECT_EQ(total, 766);
}

TEST(ColorLevels, FirstPictureNumbersItsYellowsWithGaps) {
    const auto pieces = colorlevels::level(1).pieces;
    std::vector<int> numbers;
    for (const auto& p : pieces.at("c3")) numbers.push_back(numberOf(p.path));
    // 8 and 11 are missing, so a piece's number is not its place in the list: the eighth record is
    // "c3-9".
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 9, 10, 12, 13}));
    const PieceRecord& first = pieces.at("c1").front();
    EXPECT_EQ(first.path, "c1-1");
    EXPECT_EQ(first.x, 58);
    EXPECT_EQ(first.y, 54);
}

TEST(ColorLevels, NamesAndEventsOfEveryPack) {
    struct Case {
        std::string pack, level, scene, entry, exit, levels, module, mask;
    };
    const Case cases[] = {
        {"color", "l01", "color.l01", "color_l01", "color_l01_exit", "levelsscreen_color",
         "res.color.l01", "res_color_l01_"},
        {"color", "l12", "color.l12", "color_l12", "color_l12_exit", "levelsscreen_color",
         "res.color.l12", "res_color_l12_"},
        {"right", "l01", "right.l01", "right_01", "right_l01_exit", "levelsscreen_right",
         "res.right.l01", "res_right_l01_"},
        {"simple", "l09", "simple.l09", "simple_09", "simple_l09_exit", "levelsscreen_simple",
         "res.simple.l09", "res_simple_l09_"},
        {"symmetry", "l16", "symmetry.l16", "symmetry_16", "symmetry_l16_exit",
         "levelsscreen_symmetry", "res.symmetry.l16", "res_symmetry_l16_"},
    };
    // Only pack and level are filled in, so all six names must come from these two. The entry
    // event differs by pack: color keeps the level's "l", as in "color_l01", while the others drop
    // it, as in "right_01". The exit event keeps it everywhere.
    for (const auto& c : cases) {
        LevelData d;
        d.pack = c.pack;
        d.level = c.level;
        EXPECT_EQ(d.sceneName(), c.scene);
        EXPECT_EQ(d.entryEvent(), c.entry);
        EXPECT_EQ(d.exitEvent(), c.exit);
        EXPECT_EQ(d.levelsScreen(), c.levels);
        EXPECT_EQ(d.modulePrefix(), c.module);
        EXPECT_EQ(d.maskPrefix(), c.mask);
    }
}

class NextButton : public ::testing::Test {
  protected:
    void SetUp() override {
        // GB is shared by the whole test program, so it is emptied before and after, and the
        // defaults bring in the star thresholds that the tests rely on.
        GB.reset();
        GB.GD.settings = globdata::defaults();
    }
    void TearDown() override { GB.reset(); }
};

TEST_F(NextButton, OfferedWhenThePackTotalReachesTheNextThreshold) {
    struct Case {
        nlohmann::json completed;
        int level;
        bool offered;
    };
    const Case cases[] = {
        {nlohmann::json::object(), 1, false},  // total 0, "l02" needs 1
        {{{"l01", 1}}, 1, true},
        {{{"l01", 1}}, 2, false},  // "l03" needs 2
        {{{"l01", 1}, {"l02", 1}}, 2, true},
        {nlohmann::json::object(), 12, true},  // the last picture leads to "l01", needing 0
        {{{"l01", 3}, {"l02", 3}, {"l03", 3}, {"l04", 3}, {"l05", 3}, {"l06", 3}, {"l07", 3}},
         11,
         false},  // 21 of the 23 that "l12" needs
    };
    for (const auto& c : cases) {
        // Replaces the pack's whole record, so no stars carry over from the case before. The sum
        // over the pack counts, and reaching the threshold is enough: one star in l01 opens "l02",
        // while "l03" needs a second one from any picture.
        GB.GD.settings["completed_levels"]["color"] = c.completed;
        EXPECT_EQ(levelscene::need_next_button(colorlevels::level(c.level)), c.offered)
            << c.completed.dump() << " l" << c.level;
    }
    // A next level without a threshold is not offered.
    GB.GD.settings["level_required_stars"]["color"].erase("l02");
    // Three stars would be plenty for the old threshold of 1, so only its absence can explain the
    // refusal.
    GB.GD.settings["completed_levels"]["color"] = {{"l01", 3}};
    EXPECT_FALSE(levelscene::need_next_button(colorlevels::level(1)));
}

}  // namespace
