/*
 * Pins one level pack's table to fixed figures and runs the two rules it carries, framePlace and
 * extraChecks, on hand-made input. The tests take the pack from simplePack() and only read it, so
 * they need no order among themselves. The table tests walk levels, then groups, then names; the
 * rule test starts from three l01 records that pass and spoils one thing at a time. A change to
 * the table's counts has to be matched by the totals here.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tools/artgen/level.h"
#include "tools/artgen/simple_pack.h"

namespace artgen {
namespace {

// The pack's figures as the game's data describes them, counted from the tables.
TEST(SimplePackTable, CountsAndKeysOverThePack) {
    const PackSpec& pack = simplePack();
    ASSERT_EQ(pack.levels.size(), 16u);
    int pieces = 0, groups = 0;
    std::map<std::string, int> picturesWithKey;
    for (const auto& l : pack.levels) {
        SCOPED_TRACE(l.level);
        pieces += l.pieceCount();
        groups += int(l.groups.size());
        EXPECT_GE(l.pieceCount(), 3);
        EXPECT_LE(l.pieceCount(), 13);
        EXPECT_GE(l.groups.size(), 2u);
        EXPECT_LE(l.groups.size(), 7u);
        for (const auto& g : l.groups) {
            // A group adds one to its key however many names it holds, so these figures count
            // groups, not pieces.
            ++picturesWithKey[g.key];
            EXPECT_GE(g.names.size(), 1u);
            EXPECT_LE(g.names.size(), 6u);
        }
    }
    EXPECT_EQ(pieces, 137);
    EXPECT_EQ(pack.total, 137);
    EXPECT_EQ(groups, 71);
    // The ten counts add up to the 71 groups checked above: 12+10+12+9+3+7+6+6+3+3. The two
    // expectations have to change together.
    const std::map<std::string, int> want = {{"c1", 12}, {"c2", 10}, {"c3", 12}, {"c4", 9},
                                             {"c5", 3},  {"c6", 7},  {"c7", 6},  {"c8", 6},
                                             {"c9", 3},  {"c10", 3}};
    EXPECT_EQ(picturesWithKey, want);
}

TEST(SimplePackTable, KeysWithGapsKeepTheirOrder) {
    const LevelSpec* l10 = simplePack().findLevel("l10");
    ASSERT_NE(l10, nullptr);
    std::vector<std::string> keys;
    for (const auto& g : l10->groups) keys.push_back(g.key);
    // The vector comparison pins the order as well as the members. Sorting the keys as text would
    // put c10 straight after c1 and fail here.
    EXPECT_EQ(keys, (std::vector<std::string>{"c1", "c6", "c7", "c8", "c10"}));
    EXPECT_EQ(l10->pieceCount(), 13);
    const LevelSpec* l01 = simplePack().findLevel("l01");
    ASSERT_NE(l01, nullptr);
    ASSERT_TRUE(l01->texture.has_value());
    EXPECT_EQ(l01->texture->w, 386);
    EXPECT_EQ(l01->texture->h, 167);
}

TEST(SimplePackTable, FixesL01sFramesOnly) {
    const PackSpec& pack = simplePack();
    ASSERT_TRUE(pack.framePlace);
    const LevelSpec& l01 = *pack.findLevel("l01");
    const LevelSpec& l02 = *pack.findLevel("l02");
    // These corners are the x and y of the frames in goodL01 further down. They don't follow the
    // numbering: c2-2 sits at 211, left of c2-1 at 299.
    EXPECT_EQ(pack.framePlace(l01, "c1-1"), std::make_optional(std::pair{2, 2}));
    EXPECT_EQ(pack.framePlace(l01, "c2-2"), std::make_optional(std::pair{211, 2}));
    EXPECT_EQ(pack.framePlace(l01, "c2-1"), std::make_optional(std::pair{299, 2}));
    EXPECT_EQ(pack.framePlace(l02, "c1-1"), std::nullopt);
}

// Builds a record whose group is the part of the path before the first dash, so "c2-1" gives "c2";
// a path without a dash becomes its own group. The cover size is set equal to the piece size.
PieceRecord record(const std::string& path, int w, int h, int x, int y, Rect frame = {}) {
    PieceRecord r;
    r.group = path.substr(0, path.find('-'));
    r.path = path;
    r.w = r.coverW = w;
    r.h = r.coverH = h;
    r.x = x;
    r.y = y;
    r.frame = frame;
    return r;
}

// A level's real records with one of them spoilt; the pack's own rules name it.
TEST(SimplePackRules, NameTheRecordThatBreaksThem) {
    const PackSpec& pack = simplePack();
    const LevelSpec& l01 = *pack.findLevel("l01");
    const LevelSpec& l02 = *pack.findLevel("l02");
    // Frames may be a unit smaller than their piece and still pass: c2-1 is 86x140 with a frame of
    // 85x139.
    const std::vector<PieceRecord> goodL01 = {record("c1-1", 207, 164, 222, 152, {2, 2, 207, 163}),
                                              record("c2-1", 86, 140, 139, 163, {299, 2, 85, 139}),
                                              record("c2-2", 86, 140, 426, 164, {211, 2, 86, 139})};
    EXPECT_TRUE(pack.extraChecks(l01, goodL01).empty());

    struct Case {
        const char* what;
        const LevelSpec* level;
        std::vector<PieceRecord> pieces;
        std::string fault;
    };
    auto spoilt = [&](size_t i, PieceRecord r) {
        auto v = goodL01;
        v[i] = r;
        return v;
    };
    // Each case may break just one rule, because the loop wants exactly one fault. The l02 cases
    // pass a single record, so extraChecks must not complain there about the level's remaining
    // pieces.
    const Case cases[] = {
        {"narrower than a piece may be", &l02, {record("c1-1", 56, 80, 200, 100)}, "c1-1 (56x80"},
        {"lower than a piece may be", &l02, {record("c1-2", 80, 48, 200, 100)}, "c1-2 (80x48"},
        {"wider than the widest", &l02, {record("c2-1", 362, 80, 100, 100)}, "c2-1 (362x80"},
        {"taller than the tallest", &l02, {record("c2-2", 80, 251, 200, 60)}, "c2-2 (80x251"},
        {"starting too far right", &l02, {record("c1-3", 80, 80, 469, 100)}, "starts past"},
        {"starting too far down", &l02, {record("c1-3", 80, 60, 200, 373)}, "starts past"},
        {"a frame out of its place", &l01,
         spoilt(2, record("c2-2", 86, 140, 426, 164, {298, 2, 86, 139})),
         "frame c2-2 lies at 298,2"},
        {"a frame missing", &l01, {goodL01[0], goodL01[1]}, "frame c2-2 is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto faults = pack.extraChecks(*c.level, c.pieces);
        // Has to be an ASSERT: with an empty list the next line would read faults[0] out of range.
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
    }
}

}  // namespace
}  // namespace artgen
