/*
 * Cuts small hand-drawn coverage masks into named pieces and checks the result pixel by pixel. The
 * label map gives each pixel the index of its piece, or a negative value outside the picture, and
 * the pieces follow the order of the given names. The tests also cover pinned elements, tiny
 * crumbs, repeated runs and input that must be refused.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/artgen/cutter.h"
#include "tools/artgen/util.h"

namespace artgen {
namespace {

// Coverage of filled axis-aligned boxes on a small grid.
CutInput boxes(int w, int h, std::initializer_list<Rect> rs) {
    // Boxes are given as x, y, width and height and must lie inside the grid, as the fill does not
    // clip them. Overlaps are harmless because each pixel is set and not added to.
    CutInput in;
    in.w = w;
    in.h = h;
    in.unitsPerPixel = 1;
    in.vis.assign(size_t(w) * h, 0);
    for (const Rect& r : rs)
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) in.vis[size_t(y) * w + x] = 255;
    // An island below this many pixels does not count as an area of its own.
    in.crumbPixels = 20;
    return in;
}

std::vector<std::string> names(int n) {
    std::vector<std::string> v;
    for (int i = 1; i <= n; ++i) v.push_back("c1-" + std::to_string(i));
    return v;
}

TEST(Cutter, CutsEveryAreaIntoConnectedPiecesOfSimilarSize) {
    struct Case {
        const char* what;
        CutInput in;
        int pieces;
    };
    std::vector<Case> cases = {
        {"one square", boxes(80, 80, {{0, 0, 80, 80}}), 7},
        {"an L", boxes(90, 90, {{0, 0, 30, 90}, {0, 60, 90, 30}}), 5},
        {"two areas of unequal size", boxes(120, 60, {{0, 0, 70, 60}, {90, 10, 25, 25}}), 4},
        // A ring is the shape where plain nearest-seed cells come out in two parts.
        {"a ring",
         boxes(80, 80, {{0, 0, 80, 12}, {0, 68, 80, 12}, {0, 0, 12, 80}, {68, 0, 12, 80}}), 6},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.in.names = names(c.pieces);
        CutResult r = cutGroup(c.in);
        ASSERT_EQ(int(r.pieces.size()), c.pieces);
        // Checked both ways: no visible pixel is left without a piece, and no empty pixel gets
        // one.
        for (size_t p = 0; p < c.in.vis.size(); ++p)
            EXPECT_EQ(c.in.vis[p] > 0, r.label[p] >= 0) << "pixel " << p;
        long lo = 1L << 40, hi = 0;
        for (int i = 0; i < c.pieces; ++i) {
            EXPECT_EQ(r.pieces[i].name, "c1-" + std::to_string(i + 1));
            // Each piece must be one connected part.
            EXPECT_EQ(solidParts(c.in, r, i, 1), 1) << r.pieces[i].name;
            lo = std::min(lo, r.pieces[i].area);
            hi = std::max(hi, r.pieces[i].area);
        }
        // Within one area, pieces stay close in size; across areas sizes follow the areas.
        if (std::string(c.what) != "two areas of unequal size") {
            // The excluded case cannot meet this limit: the small area of 625 pixels needs a piece
            // of its own, which leaves 4200 / 3 = 1400 for each of the others, a ratio of 2.24.
            EXPECT_LT(double(hi) / lo, 1.6);
        }
    }
}

TEST(Cutter, KeepsPinnedElementWholeAndUsesGappedNames) {
    CutInput in = boxes(100, 60, {{0, 0, 100, 60}});
    // The numbers have gaps, so a piece is found by its position: c3-4 is the third name and has
    // index and label 2.
    in.names = {"c3-1", "c3-2", "c3-4", "c3-7"};
    CutInput::Pinned pin;
    pin.name = "c3-4";
    pin.cov.assign(in.vis.size(), 0);
    for (int y = 10; y < 30; ++y)
        for (int x = 60; x < 90; ++x) pin.cov[size_t(y) * 100 + x] = 255;
    in.pinned.push_back(pin);
    CutResult r = cutGroup(in);
    ASSERT_EQ(r.pieces.size(), 4u);
    EXPECT_EQ(r.pieces[2].name, "c3-4");
    EXPECT_TRUE(r.pieces[2].pinned);
    // 20 rows of 30 pixels. The bounds are inclusive, so rows 10 to 29 give a maxY of 29.
    EXPECT_EQ(r.pieces[2].area, 20 * 30);
    EXPECT_EQ(r.pieces[2].minX, 60);
    EXPECT_EQ(r.pieces[2].maxY, 29);
    for (size_t p = 0; p < in.vis.size(); ++p) EXPECT_EQ(pin.cov[p] > 0, r.label[p] == 2);
}

TEST(Cutter, IsDeterministic) {
    CutInput in = boxes(90, 90, {{0, 0, 30, 90}, {0, 60, 90, 30}, {50, 0, 40, 40}});
    in.names = names(8);
    CutResult a = cutGroup(in), b = cutGroup(in);
    // The second call must label each pixel like the first, so no state may carry over between
    // calls.
    EXPECT_EQ(a.label, b.label);
}

TEST(Cutter, SmallCrumbsJoinAPieceAndFaintEdgesAreCovered) {
    // The 3 by 3 box has 9 pixels, below the limit of 20, so it joins a piece although it touches
    // none.
    CutInput in = boxes(60, 60, {{0, 0, 40, 40}, {50, 50, 3, 3}});
    // Row 40 lies just below the big box. Its coverage of 60 out of 255 is faint but must still
    // get a label.
    for (int x = 0; x < 40; ++x) in.vis[size_t(40) * 60 + x] = 60;  // antialiased edge row
    in.names = names(2);
    CutResult r = cutGroup(in);
    EXPECT_EQ(r.crumbs, 1);
    for (size_t p = 0; p < in.vis.size(); ++p)
        if (in.vis[p] > 0) {
            EXPECT_GE(r.label[p], 0);
        }
}

TEST(Cutter, RefusesWhatCannotBeCut) {
    struct Case {
        const char* what;
        CutInput in;
        std::vector<std::string> names;
        const char* message;
    };
    // A piece cannot span two areas, so three areas need at least three names. The smallest has
    // 225 pixels, too many to pass as a crumb.
    std::vector<Case> cases = {
        {"more areas than pieces",
         boxes(100, 40, {{0, 0, 30, 30}, {40, 0, 30, 30}, {80, 0, 15, 15}}),
         {"c1-1", "c1-2"},
         "3 separate areas but only 2"},
        {"nothing to cut", boxes(40, 40, {}), {"c1-1"}, "no free area"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.in.names = c.names;
        try {
            cutGroup(c.in);
            ADD_FAILURE() << "no error";
        } catch (const ArtError& e) {
            // Only a part of the message is compared, so the text around it may change.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace artgen
