/*
 * Tests packing into a fixed and a chosen texture size, judging the results with layoutIsClean,
 * which has a test of its own. The rest covers the ordering of names and the building of paths.
 * Nothing here touches the disk.
 */
#include <gtest/gtest.h>

#include "tools/artgen/packer.h"
#include "tools/artgen/util.h"

namespace artgen {
namespace {

TEST(Packer, KeepsBorderAndGapsOrSaysItCannotFit) {
    struct Case {
        std::vector<Size> items;
        int tw, th;
        bool fits;
    };
    const Case cases[] = {
        {{{10, 10}}, 14, 14, true},             // exactly 2 px around
        {{{10, 10}}, 13, 14, false},            // one pixel short of the border
        {{{10, 10}, {10, 10}}, 26, 14, true},   // 2 + 10 + 2 + 10 + 2
        {{{10, 10}, {10, 10}}, 25, 14, false},  // the gap would be 1
        {{{30, 20}, {12, 40}, {8, 8}, {8, 8}, {25, 5}, {3, 17}}, 64, 64, true},
        {{{100, 10}}, 64, 64, false},
    };
    for (const auto& c : cases) {
        auto r = packFixed(c.items, c.tw, c.th);
        ASSERT_EQ(r.has_value(), c.fits) << c.tw << "x" << c.th;
        // A case that must not fit ends here, as there is no layout to look into.
        if (!r) continue;
        EXPECT_TRUE(layoutIsClean(*r, c.tw, c.th, 2, 2));
        // Results keep the input's order and each item's width and height, so no item is turned on
        // its side.
        for (size_t i = 0; i < c.items.size(); ++i) {
            EXPECT_EQ((*r)[i].w, c.items[i].w);
            EXPECT_EQ((*r)[i].h, c.items[i].h);
        }
    }
}

TEST(Packer, AutoSizeIsCleanAndNotWasteful) {
    std::vector<Size> items;
    long area = 0;
    // Gives widths from 10 to 59 and heights from 8 to 47, the same on each run.
    for (int i = 0; i < 40; ++i) {
        items.push_back({10 + (i * 7) % 50, 8 + (i * 11) % 40});
        area += long(items.back().w) * items.back().h;
    }
    Packed p = packAuto(items);
    EXPECT_TRUE(layoutIsClean(p.rects, p.w, p.h, 2, 2));
    // At least half of the texture must be covered by items, borders and gaps counting as waste.
    EXPECT_LT(double(p.w) * p.h, 2.0 * area);
}

TEST(Packer, CleanLayoutCheckCatchesOverlapsAndCloseFrames) {
    // The first frame ends at x 12: a second at 11 overlaps it, at 13 leaves a gap of one, at 14
    // the required two. The last case stands one pixel from the edge.
    EXPECT_FALSE(layoutIsClean({{2, 2, 10, 10}, {11, 2, 10, 10}}, 40, 40, 2, 2));
    EXPECT_FALSE(layoutIsClean({{2, 2, 10, 10}, {13, 2, 10, 10}}, 40, 40, 2, 2));
    EXPECT_TRUE(layoutIsClean({{2, 2, 10, 10}, {14, 2, 10, 10}}, 40, 40, 2, 2));
    EXPECT_FALSE(layoutIsClean({{1, 2, 10, 10}}, 40, 40, 2, 2));
}

TEST(Names, NaturalOrderAndPaths) {
    // Runs of digits compare as numbers, so 2 comes before 10; equal names are not less than each
    // other, and a prefix comes first.
    EXPECT_TRUE(naturalLess("c1-2", "c1-10"));
    EXPECT_TRUE(naturalLess("c1-10", "c2-1"));
    EXPECT_TRUE(naturalLess("c9-3", "c10-1"));
    EXPECT_FALSE(naturalLess("c1-10", "c1-10"));
    EXPECT_TRUE(naturalLess("kras", "kras1"));
    EXPECT_EQ(moduleToPath("res.color.l01.l01_atlas"), "res/color/l01/l01_atlas.json");
    EXPECT_EQ(at2x("res/tex_back.png"), "res/tex_back@2x.png");
    EXPECT_EQ(at2x("res/color/l01/paint.jpg"), "res/color/l01/paint@2x.jpg");
}

}  // namespace
}  // namespace artgen
