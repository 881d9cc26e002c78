// The simple pack's tables.
#include "tools/artgen/simple_pack.h"

#include "tools/artgen/level.h"

namespace artgen {

namespace {

// Every piece of the pack is at least this big and at most as big as the largest.
constexpr int kMinW = 57, kMaxW = 361, kMinH = 49, kMaxH = 250;
// A piece starts far enough left and up to stay clear of the paint pots and the screen's edge.
constexpr int kMaxStartX = 468, kMaxStartY = 372;

// Checks one level's pieces against the pack's limits, then against the fixed places in the cover
// texture. The limits are inclusive: a piece 57 wide passes, one 56 wide does not. Faults are
// gathered without stopping, so a piece that breaks both the size and the corner rule is reported
// twice.
std::vector<std::string> packRules(const LevelSpec& spec, const std::vector<PieceRecord>& pieces) {
    std::vector<std::string> faults;
    for (const auto& p : pieces) {
        const std::string r = std::to_string(p.w) + "x" + std::to_string(p.h) + " at " +
                              std::to_string(p.x) + "," + std::to_string(p.y);
        if (p.w < kMinW || p.w > kMaxW || p.h < kMinH || p.h > kMaxH)
            faults.push_back(p.path + " (" + r + ") is outside the pack's piece sizes " +
                             std::to_string(kMinW) + ".." + std::to_string(kMaxW) + " x " +
                             std::to_string(kMinH) + ".." + std::to_string(kMaxH));
        // Looks at the top-left corner only; how far the piece reaches to the right or down plays
        // no part here.
        if (p.x > kMaxStartX || p.y > kMaxStartY)
            faults.push_back(p.path + " (" + r + ") starts past " + std::to_string(kMaxStartX) +
                             "," + std::to_string(kMaxStartY));
    }
    for (const auto& f : simpleFixedFrames()) {
        // The fixed list has entries for l01 alone, so the other levels add nothing in this loop.
        if (f.level != spec.level) continue;
        bool found = false;
        for (const auto& p : pieces) {
            if (p.path != f.path) continue;
            found = true;
            // p.frame is the place in the cover texture, unlike p.x and p.y above, which place the
            // piece on the screen. A misplaced frame still counts as found, so it is not reported
            // as missing as well.
            if (p.frame.x != f.x || p.frame.y != f.y)
                faults.push_back("frame " + p.path + " lies at " + std::to_string(p.frame.x) + "," +
                                 std::to_string(p.frame.y) + " in the cover texture, not " +
                                 std::to_string(f.x) + "," + std::to_string(f.y));
        }
        if (!found) faults.push_back("frame " + f.path + " is missing");
    }
    return faults;
}

PackSpec makePack() {
    PackSpec p;
    p.name = "simple";
    p.picture = "tex_paint.png";
    // Each row has the level, its groups as {key number, pieces}, the picture's width, height, x
    // and y, and an optional size that only l01 gives. {{1, 1}, {2, 2}} stands for the pieces
    // c1-1, c2-1 and c2-2.
    p.levels = {
        {"l01", numberedGroups({{1, 1}, {2, 2}}), 381, 163, 131, 152, Size{386, 167}},
        {"l02", numberedGroups({{1, 3}, {2, 2}}), 299, 312, 181, 67, {}},
        {"l03", numberedGroups({{1, 2}, {2, 2}, {3, 2}}), 325, 320, 167, 78, {}},
        {"l04", numberedGroups({{1, 1}, {2, 2}, {3, 2}, {4, 2}}), 379, 325, 144, 78, {}},
        {"l05", numberedGroups({{1, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 3}}), 300, 339, 179, 64, {}},
        {"l06", numberedGroups({{2, 2}, {3, 1}, {4, 1}, {5, 1}, {6, 3}}), 466, 280, 93, 106, {}},
        {"l07",
         numberedGroups({{1, 2}, {2, 1}, {3, 1}, {4, 1}, {6, 2}, {7, 3}}),
         265,
         357,
         195,
         62,
         {}},
        {"l08",
         numberedGroups({{3, 3}, {4, 2}, {5, 1}, {6, 1}, {7, 2}, {8, 2}}),
         455,
         353,
         114,
         59,
         {}},
        {"l09", numberedGroups({{4, 1}, {7, 2}, {8, 1}, {9, 6}}), 300, 351, 182, 61, {}},
        {"l10", numberedGroups({{1, 1}, {6, 4}, {7, 1}, {8, 5}, {10, 2}}), 288, 376, 180, 53, {}},
        {"l11",
         numberedGroups({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {6, 1}, {7, 1}, {9, 1}}),
         292,
         353,
         185,
         57,
         {}},
        {"l12", numberedGroups({{1, 2}, {3, 5}, {6, 2}, {8, 2}}), 430, 342, 146, 56, {}},
        {"l13", numberedGroups({{1, 1}, {3, 4}, {4, 1}, {9, 3}}), 369, 374, 160, 52, {}},
        {"l14", numberedGroups({{1, 1}, {2, 2}, {3, 4}, {8, 1}, {10, 3}}), 327, 381, 186, 44, {}},
        {"l15", numberedGroups({{2, 1}, {3, 3}, {6, 1}, {7, 1}}), 361, 362, 145, 61, {}},
        {"l16", numberedGroups({{1, 3}, {3, 3}, {4, 2}, {8, 2}, {10, 2}}), 267, 370, 206, 58, {}},
    };
    // After level and path come width, height, x and y: c8-1 of l16 is 267 wide from x 206, the
    // full width of its picture in the table above.
    p.fixed = {
        {"l01", "c1-1", 207, 164, 222, 152, 207, 163},
        {"l01", "c2-1", 86, 140, 139, 163, 85, 139},
        {"l01", "c2-2", 86, 140, 426, 164, 86, 139},
        {"l02", "c2-2", 156, 136, 180, 154, 156, 136},
        {"l15", "c3-1", 361, 139, 145, 164, 361, 139},
        {"l16", "c8-1", 267, 250, 206, 160, 267, 250},
        {"l16", "c4-1", 58, 79, 238, 310, 58, 79},
    };
    // Clear of the flask (which ends at x 60) and of the paint pots (from x 642).
    p.bounds = {93, 577, 44, 430};
    p.slack = {1, 1, 1, 1};
    // The sum of the piece counts in the level table (3 for l01, 5 for l02, up to 12 for l16), so
    // a change to a group there changes this number too.
    p.total = 137;
    p.extraChecks = packRules;
    // Gives the place for the three fixed frames of l01 and nullopt for any other path. It reads
    // the same list as packRules, so the places asked for and the places checked cannot drift
    // apart.
    p.framePlace = [](const LevelSpec& l,
                      const std::string& path) -> std::optional<std::pair<int, int>> {
        for (const auto& f : simpleFixedFrames())
            if (f.level == l.level && f.path == path) return std::pair{f.x, f.y};
        return std::nullopt;
    };
    return p;
}

}  // namespace

const PackSpec& simplePack() {
    static const PackSpec pack = makePack();
    return pack;
}

// The x values follow from the widths with 2 between frames: c1-1 starts at 2 and is 207 wide, so
// c2-2 starts at 211; that one is 86 wide, so c2-1 starts at 299. A new width for one frame moves
// those after it.
const std::vector<FixedFrame>& simpleFixedFrames() {
    static const std::vector<FixedFrame> frames = {
        {"l01", "c1-1", 2, 2}, {"l01", "c2-2", 211, 2}, {"l01", "c2-1", 299, 2}};
    return frames;
}

}  // namespace artgen
