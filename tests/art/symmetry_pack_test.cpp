/*
 * Checks a second pack, in which covers may lie only on a certain part of the picture: one half on
 * l03 and l05, three quarters on l16. The tests build a full set of records for a level with
 * records(), move a few of them, and hand the set to the pack's extraChecks, which returns its
 * faults as text. A set that passes comes before the spoilt ones in the l03 and l16 checks, and
 * mentions() then looks for the expected wording among the faults.
 */
#include <gtest/gtest.h>

#include <set>

#include "tools/artgen/level.h"
#include "tools/artgen/symmetry_pack.h"

namespace artgen {
namespace {

// Records for every piece of a level, each 40 x 40 at the given corner.
std::vector<PieceRecord> records(const LevelSpec& l, int x, int y) {
    // Records come out in table order, group by group, so an index into the result is the piece's
    // place in the level. The cases below rely on this when they pick a piece by number.
    std::vector<PieceRecord> rs;
    for (const auto& g : l.groups)
        for (const auto& n : g.names) rs.push_back({g.key, n, 40, 40, x, y, 40, 40, {}});
    return rs;
}

// A substring match in any one fault is enough; an empty list gives false.
bool mentions(const std::vector<std::string>& faults, const std::string& s) {
    for (const auto& f : faults)
        if (f.find(s) != std::string::npos) return true;
    return false;
}

TEST(SymmetryPack, TableAddsUp) {
    const PackSpec& p = symmetryPack();
    ASSERT_EQ(p.levels.size(), 16u);
    int total = 0;
    std::set<std::string> keys;
    for (const auto& l : p.levels) {
        total += l.pieceCount();
        EXPECT_GE(l.pieceCount(), 4) << l.level;
        EXPECT_LE(l.pieceCount(), 21) << l.level;
        EXPECT_GE(l.groups.size(), 2u) << l.level;
        EXPECT_LE(l.groups.size(), 8u) << l.level;
        for (const auto& g : l.groups) {
            keys.insert(g.key);
            // Other keys may turn up in several levels, but c10 belongs to l01 alone.
            if (g.key == "c10") {
                EXPECT_EQ(l.level, "l01");
            }
        }
    }
    EXPECT_EQ(total, 140);
    EXPECT_EQ(total, p.total);
    EXPECT_EQ(keys.size(), 10u);
    // Names keep the gaps in their numbers: the fifth level's c2 goes 1, 3, 5 and is not
    // renumbered.
    EXPECT_EQ(p.levels[4].group("c2")->names, (std::vector<std::string>{"c2-1", "c2-3", "c2-5"}));
}

// Pieces that lie where the covered part says pass; each fault is named.
TEST(SymmetryPack, CoversStayOnTheirPart) {
    const PackSpec& p = symmetryPack();
    const LevelSpec& l03 = *p.findLevel("l03");  // right half, from x = 320
    const LevelSpec& l05 = *p.findLevel("l05");  // bottom half, from y = 233
    auto rs = records(l03, 330, 100);
    // One piece has to touch the boundary exactly, since the leftmost cover must begin where the
    // table says. With all of them at 330 the set would not pass.
    rs[0].x = 320;
    EXPECT_TRUE(p.extraChecks(l03, rs).empty());

    // The distances follow from the starts above: 318 against 320 and 231 against 233 both reach 2
    // units too far.
    struct Case {
        const LevelSpec* level;
        int piece, x, y, w;
        const char* fault;
    } cases[] = {
        {&l03, 1, 318, 100, 40, "c9-1 (40x40 at 318,100) reaches 2 units into the half"},
        {&l03, 0, 322, 100, 40, "the covers begin at x = 322, the table says 320"},
        {&l03, 2, 330, 100, 36, "c9-2 (36x40 at 330,100) is outside the pack's sizes"},
        {&l05, 3, 200, 231, 40, "reaches 2 units into the half that shows from the start"},
        {&l05, 2, 200, 389, 40, "c2-1 (40x40 at 200,389) has its corner past the pack's"},
    };
    for (const auto& c : cases) {
        auto recs = c.level == &l03 ? records(l03, 330, 100) : records(l05, 200, 240);
        // Puts the first piece on the level's boundary, so that the set is sound before the chosen
        // piece is changed. When piece 0 is itself the spoilt one, its x comes from the case.
        if (c.level == &l03 && c.piece != 0) recs[0].x = 320;
        if (c.level == &l05) recs[0].y = 233;
        recs[size_t(c.piece)].x = c.x;
        recs[size_t(c.piece)].y = c.y;
        recs[size_t(c.piece)].w = c.w;
        auto faults = p.extraChecks(*c.level, recs);
        EXPECT_TRUE(mentions(faults, c.fault)) << c.fault;
    }
}

// l16: one piece of every group per quarter (two of c9), numbered bottom-left, top-right,
// bottom-right, and nothing more than a unit into the top-left quarter.
TEST(SymmetryPack, ThreeQuartersInTheirOrder) {
    const PackSpec& p = symmetryPack();
    const LevelSpec& l16 = *p.findLevel("l16");
    auto place = [](std::vector<PieceRecord>& rs) {
        for (auto& r : rs) {
            const int j = std::atoi(r.path.c_str() + r.path.find('-') + 1);
            // The number after the dash picks the quarter in turns of three: c9-5 gives (5 - 1) %
            // 3 = 1, top-right, so it goes to 340,80.
            const int q = (j - 1) % 3;  // bottom-left, top-right, bottom-right
            r.x = q == 0 ? 150 : 340;
            r.y = q == 1 ? 80 : 260;
        }
    };
    auto rs = records(l16, 0, 0);
    place(rs);
    EXPECT_TRUE(p.extraChecks(l16, rs).empty());

    auto swapped = rs;
    // Moving c3-1 out of the bottom-left breaks two rules at once: the piece is in the wrong
    // quarter, and its own quarter is left without a c3 piece.
    for (auto& r : swapped)
        if (r.path == "c3-1") r.y = 80, r.x = 340;
    auto faults = p.extraChecks(l16, swapped);
    EXPECT_TRUE(mentions(faults,
                         "c3-1 (40x40 at 340,80) lies in the top-right quarter, its "
                         "number puts it bottom-left"));
    EXPECT_TRUE(mentions(faults, "c3 has 0 piece(s) in the bottom-left quarter, 1 expected"));

    auto intruding = rs;
    // With 318 counted as one unit in, the right half starts at x = 319, so 317 is two units in
    // and one too many.
    for (auto& r : intruding)
        if (r.path == "c9-5") r.x = 317;
    EXPECT_TRUE(mentions(p.extraChecks(l16, intruding),
                         "c9-5 (40x40 at 317,80) reaches more than 1 unit into the top-left"));
    for (auto& r : intruding)
        if (r.path == "c9-5") r.x = 318;  // one unit in is allowed
    EXPECT_TRUE(p.extraChecks(l16, intruding).empty());
}

}  // namespace
}  // namespace artgen
