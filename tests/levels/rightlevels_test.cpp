/*
 * Holds the right pack's level tables to the figures agreed for the art. The first test covers
 * what is there without the art: positions, names, the order of the pictures, the coloring batches
 * and the extra objects. The second covers the pieces cut from the art and is skipped when no
 * picture has any. Both read the expected values from one table, whose rows stand in level order.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "game/right/rightlevels.h"

namespace {

struct Shape {
    float x, y;
    // How many pieces are to be colored in all, and how many of them in one batch.
    int toColor, batch;
    const char* image;
    // Each group's key and number of pieces. The keys are written out because a picture may leave
    // some out: the first has only c1, c4 and c9.
    std::vector<std::pair<const char*, int>> groups;
};

// The twelve pictures as the art pipeline must deliver them.
const Shape kShapes[] = {
    {92, 48, 8, 4, "paint", {{"c1", 2}, {"c4", 2}, {"c9", 5}}},
    {91, 57, 12, 4, "paint", {{"c1", 2}, {"c3", 1}, {"c4", 4}, {"c8", 5}}},
    {88, 77, 12, 4, "paint", {{"c1", 2}, {"c2", 2}, {"c4", 5}, {"c6", 3}, {"c9", 1}}},
    {83, 42, 12, 4, "paint", {{"c1", 1}, {"c2", 3}, {"c4", 1}, {"c8", 8}, {"c9", 1}}},
    {50,
     56,
     8,
     2,
     "paint",
     {{"c1", 1}, {"c2", 2}, {"c3", 4}, {"c4", 1}, {"c5", 2}, {"c6", 4}, {"c7", 2}, {"c10", 5}}},
    {67, 65, 12, 4, "paint", {{"c3", 5}, {"c4", 6}, {"c6", 5}, {"c8", 1}, {"c9", 2}}},
    {65,
     81,
     12,
     4,
     "paint_end",
     {{"c1", 3}, {"c2", 2}, {"c3", 5}, {"c5", 1}, {"c6", 2}, {"c8", 2}, {"c9", 4}, {"c10", 6}}},
    {137,
     65,
     12,
     4,
     "paint_end",
     {{"c1", 4},
      {"c2", 2},
      {"c3", 3},
      {"c4", 6},
      {"c5", 1},
      {"c6", 1},
      {"c7", 1},
      {"c8", 8},
      {"c9", 1}}},
    {67,
     66,
     12,
     3,
     "paint",
     {{"c1", 7},
      {"c2", 2},
      {"c4", 12},
      {"c5", 4},
      {"c6", 2},
      {"c7", 3},
      {"c8", 1},
      {"c9", 2},
      {"c10", 2}}},
    {57,
     64,
     12,
     4,
     "paint_end",
     {{"c1", 1}, {"c2", 5}, {"c3", 4}, {"c4", 6}, {"c5", 4}, {"c6", 5}, {"c7", 7}, {"c8", 3}}},
    {64,
     51,
     9,
     3,
     "paint_end",
     {{"c1", 3},
      {"c2", 1},
      {"c3", 3},
      {"c4", 3},
      {"c5", 8},
      {"c6", 1},
      {"c7", 4},
      {"c8", 5},
      {"c9", 3},
      {"c10", 2}}},
    {61,
     57,
     12,
     4,
     "paint_end",
     {{"c1", 3},
      {"c2", 4},
      {"c3", 2},
      {"c4", 8},
      {"c5", 2},
      {"c6", 5},
      {"c7", 1},
      {"c8", 2},
      {"c9", 3}}},
};

TEST(RightLevels, WolfSettingsPicturesAndTheRoadThroughThePack) {
    int objects = 0;
    for (int n = 1; n <= rightlevels::kCount; ++n) {
        const LevelData d = rightlevels::level(n);
        const Shape& s = kShapes[n - 1];
        SCOPED_TRACE(d.level);
        EXPECT_EQ(d.sceneName(), "right.l" + std::string(n < 10 ? "0" : "") + std::to_string(n));
        // The last picture leads back to the first. The choice also keeps the test from asking for
        // a level 13.
        EXPECT_EQ(d.nextSceneName(), n == 12 ? "right.l01" : rightlevels::level(n + 1).sceneName());
        // The entry event drops the level's "l" and the exit event keeps it: "right_07" but
        // "right_l07_exit".
        EXPECT_EQ(d.entryEvent(), "right_" + d.level.substr(1));
        EXPECT_EQ(d.exitEvent(), "right_" + d.level + "_exit");
        EXPECT_EQ(d.levelsScreen(), "levelsscreen_right");
        EXPECT_EQ(d.maskPrefix(), "res_right_" + d.level + "_");
        EXPECT_EQ(d.paint_x, s.x);
        EXPECT_EQ(d.paint_y, s.y);
        EXPECT_EQ(d.level_image_name, s.image);
        EXPECT_EQ(d.extra_sheets, std::vector<std::string>{"res.right.anim.anim"});
        EXPECT_EQ(d.game_type, 2);
        EXPECT_EQ(d.num_pieces_to_color, s.toColor);
        EXPECT_EQ(d.volk_paint_num, s.batch);
        const int batches = s.toColor / s.batch;
        // Whole-number division drops a remainder, so multiplying back proves that the batches
        // come out even.
        EXPECT_EQ(batches * s.batch, s.toColor);
        // l01 has 8 / 4 = 2 batches, l05 has 8 / 2 = 4 and l09 has 12 / 3 = 4. The rest have 3, be
        // it 12 / 4 or the 9 / 3 of l11.
        EXPECT_EQ(batches, n == 1 ? 2 : n == 5 || n == 9 ? 4 : 3);
        objects += int(d.objects.size());
        // The flag and the name must agree both ways: no teapot without the flag, and no other
        // object with it.
        for (const auto& o : d.objects) EXPECT_EQ(o.teapot, o.name == "chainik") << o.name;
        if (n == 10) {
            // Stops here on a wrong count, before the two entries are read by index.
            ASSERT_EQ(d.objects.size(), 2u);
            EXPECT_EQ(d.objects[0].name, "chainik");
            EXPECT_EQ(d.objects[1].name, "cup");  // placed after the teapot group: above it
        }
    }
    // Counted over the whole pack, so an object lost from any picture shows even though only l10's
    // are checked by name.
    EXPECT_EQ(objects, 38);
}

TEST(RightLevels, PiecesAsTheArtCutsThem) {
    int total = 0;
    for (int n = 1; n <= rightlevels::kCount; ++n)
        total += int(rightlevels::level(n).pieces.size());
    // Only a pack without a single piece is skipped. If just some pictures have theirs, the test
    // runs and fails on the empty ones.
    if (total == 0) GTEST_SKIP() << "the right pack's art is not built";
    total = 0;
    for (int n = 1; n <= rightlevels::kCount; ++n) {
        const LevelData d = rightlevels::level(n);
        const Shape& s = kShapes[n - 1];
        SCOPED_TRACE(d.level);
        // Guards the lookups by g below, which would otherwise run past the end of the expected
        // groups.
        ASSERT_EQ(d.pieces.size(), s.groups.size());
        size_t g = 0;
        int count = 0;
        for (const auto& [key, list] : d.pieces) {
            // The groups must come in the table's order too, with c10 after c9.
            EXPECT_EQ(key, s.groups[g].first);
            EXPECT_EQ(int(list.size()), s.groups[g].second) << key;
            for (size_t j = 0; j < list.size(); ++j) {
                const auto& p = list[j];
                // Unlike in the color pack, the numbers run from 1 without a gap, so the second
                // record of "c4" is "c4-2".
                EXPECT_EQ(p.path, key + "-" + std::to_string(j + 1));
                // One frame for the whole pack: every piece lies between x = 50 and 616 and y = 36
                // and 439, whatever its picture's own position.
                EXPECT_GE(p.x, 50) << p.path;
                EXPECT_GE(p.y, 36) << p.path;
                EXPECT_LE(p.x + p.w, 616) << p.path;
                EXPECT_LE(p.y + p.h, 439) << p.path;
            }
            count += int(list.size());
            ++g;
        }
        // One batch can't ask for more pieces than the picture has; l01 takes 4 of its 9.
        EXPECT_LE(*d.volk_paint_num, count);
        total += count;
    }
    // The sum of all groups in the table, from 9 pieces in l01 to 35 in l09 and l10.
    EXPECT_EQ(total, 273);
    const PiecesTable l01 = rightlevels::level(1).pieces;
    // The numbers are width, height, x and y, in that order: "c1-1" is 193 wide and 175 high at
    // (354, 201), so it ends at (547, 376).
    const std::vector<PieceRecord> want = {
        {"c1-1", 193, 175, 354, 201}, {"c1-2", 148, 189, 217, 123}, {"c4-1", 210, 63, 345, 354},
        {"c4-2", 327, 327, 92, 76},   {"c9-1", 34, 51, 397, 281},   {"c9-2", 45, 34, 301, 238},
        {"c9-3", 36, 53, 452, 307},   {"c9-4", 40, 36, 305, 190},   {"c9-5", 55, 93, 184, 48}};
    std::vector<PieceRecord> got;
    // Joins the groups in the table's own order, so the comparison by index checks the order of
    // groups and pieces as well.
    for (const auto& [key, list] : l01) got.insert(got.end(), list.begin(), list.end());
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].path, want[i].path);
        // Compares the four numbers in one go, and the path printed on failure tells which piece
        // is off.
        EXPECT_EQ(std::tie(got[i].w, got[i].h, got[i].x, got[i].y),
                  std::tie(want[i].w, want[i].h, want[i].x, want[i].y))
            << want[i].path;
    }
}

}  // namespace
