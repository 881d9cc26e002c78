// The symmetry pack's tables and its own checks: the covers begin at the picture's middle line
// and never reach into the part that shows from the start.
#include "tools/artgen/symmetry_pack.h"

#include <map>
#include <sstream>

#include "tools/artgen/level.h"

namespace artgen {

namespace {

// One row of the level table. row() finds it by name; makePack turns it into a level, and
// symmetryCoveredPart into the lines the checks measure against.
struct Row {
    const char* level;
    // Only a view of the braced numbers, not a container. It stays valid because the rows are
    // static objects.
    std::initializer_list<std::pair<int, int>> groups;  // key number, pieces
    int picW, picH, picX, picY;
    CoveredPart::Kind kind;
    // An x for RightHalf and a y for BottomHalf. It is 0 for l16, whose lines are kQuarterX and
    // kQuarterY.
    int from;
};

using K = CoveredPart::Kind;
// The level table: groups, picture size and place, and where the covers begin.
// clang-format off
const Row kRows[] = {
    {"l01", {{1, 1}, {10, 4}},                                         388, 348, 128, 59, K::RightHalf, 321},
    {"l02", {{4, 2}, {8, 1}, {9, 1}},                                  318, 367, 162, 61, K::RightHalf, 321},
    {"l03", {{2, 1}, {9, 5}},                                          232, 379, 205, 48, K::RightHalf, 320},
    {"l04", {{2, 2}, {6, 2}, {8, 2}},                                  279, 385, 182, 53, K::RightHalf, 320},
    {"l05", {{1, 2}, {2, 3}, {3, 2}, {5, 1}},                          447, 340,  98, 64, K::BottomHalf, 233},
    {"l06", {{1, 3}, {4, 2}, {9, 2}},                                  296, 385, 168, 46, K::RightHalf, 321},
    {"l07", {{2, 2}, {3, 3}, {9, 4}},                                  504, 360,  85, 58, K::BottomHalf, 238},
    {"l08", {{1, 3}, {2, 1}, {3, 1}, {4, 2}, {7, 1}, {8, 1}, {9, 1}},  469, 280, 104, 93, K::BottomHalf, 233},
    {"l09", {{1, 1}, {3, 1}, {4, 3}, {8, 1}},                          424, 338, 108, 81, K::RightHalf, 320},
    {"l10", {{2, 1}, {3, 3}, {8, 3}},                                  445, 406,  98, 37, K::RightHalf, 320},
    {"l11", {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 1}, {6, 2}, {7, 3}, {9, 2}}, 462, 335, 90, 70, K::RightHalf, 321},
    {"l12", {{5, 2}, {6, 4}, {7, 1}},                                  341, 368, 151, 60, K::RightHalf, 320},
    {"l13", {{1, 2}, {3, 3}, {4, 3}},                                  453, 290,  95, 73, K::RightHalf, 320},
    {"l14", {{2, 2}, {3, 1}, {4, 3}, {5, 2}, {6, 2}, {7, 2}},          406, 381, 156, 50, K::BottomHalf, 239},
    {"l15", {{1, 1}, {2, 2}, {3, 2}, {5, 2}, {6, 1}},                  288, 381, 179, 53, K::RightHalf, 320},
    {"l16", {{3, 3}, {4, 3}, {5, 3}, {6, 3}, {8, 3}, {9, 6}},          381, 378, 129, 52, K::ThreeQuarters, 0},
};
// clang-format on

// The quarters of l16 begin here (the rectangles of its pieces c9-5 and c9-4).
constexpr int kQuarterX = 319, kQuarterY = 241;
// How far the middle line may lie from where the covers begin; l06's covers start further in.
constexpr double kMiddleSlack = 3, kL06Inside = 5;

// An unknown level gets an empty RightHalf row instead of an exception, so its covered part starts
// at 0 and has its middle at 0. The row is static because a reference to it is returned.
const Row& row(const std::string& level) {
    for (const Row& r : kRows)
        if (level == r.level) return r;
    static const Row none{"", {}, 0, 0, 0, 0, K::RightHalf, 0};
    return none;
}

// Reads the number after the last dash: "c9-5" gives 5, and a path without a dash gives 0.
int pieceNumber(const std::string& path) {
    auto dash = path.rfind('-');
    return dash == std::string::npos ? 0 : std::atoi(path.c_str() + dash + 1);
}

std::string rectText(const PieceRecord& p) {
    std::ostringstream s;
    s << p.w << "x" << p.h << " at " << p.x << "," << p.y;
    return s.str();
}

// Makes three tests along one axis, x or y by the kind of half: the table's start against the
// picture's middle, each piece against the table's start, and the smallest piece start against the
// table.
std::vector<std::string> checkHalf(const LevelSpec& spec, const CoveredPart& c,
                                   const std::vector<PieceRecord>& pieces) {
    std::vector<std::string> faults;
    const bool right = c.kind == K::RightHalf;
    const char* axis = right ? "x" : "y";
    // For l05 the middle is 64 + 340 / 2 = 234 and the covers begin at 233, so this is -1 and
    // within the slack of 3.
    const double off = c.from - c.middle;
    const bool l06 = spec.level == "l06";
    // l06 must be off by exactly 5: its middle is 168 + 296 / 2 = 316 and its covers begin at 321.
    // Comparing doubles for equality works because a middle is always a whole or a half number.
    if (l06 ? off != kL06Inside : (off > kMiddleSlack || off < -kMiddleSlack)) {
        std::ostringstream s;
        s << "the covers begin at " << axis << " = " << c.from << ", " << off
          << " units from the middle line " << c.middle;
        faults.push_back(s.str());
    }
    // Without pieces, `least` would keep its starting value and be reported as where the covers
    // begin.
    if (pieces.empty()) return faults;
    int least = 1 << 20;
    for (const auto& p : pieces) {
        const int start = right ? p.x : p.y;
        least = std::min(least, start);
        // A piece one unit over is not named here, but it lowers `least`, and the test after the
        // loop reports that: with a start of 321 in the table, a piece at 320 does so.
        if (start < c.from - 1)
            faults.push_back(p.path + " (" + rectText(p) + ") reaches " +
                             std::to_string(c.from - start) +
                             " units into the half that shows from the start");
    }
    if (least != c.from)
        faults.push_back(std::string("the covers begin at ") + axis + " = " +
                         std::to_string(least) + ", the table says " + std::to_string(c.from));
    return faults;
}

// l16: J = 1 bottom-left, 2 top-right, 3 bottom-right, and again for 4 to 6.
std::vector<std::string> checkQuarters(const CoveredPart& c,
                                       const std::vector<PieceRecord>& pieces) {
    std::vector<std::string> faults;
    static const char* kNames[] = {"bottom-left", "top-right", "bottom-right"};
    std::map<std::string, std::map<int, int>> perQuarter;  // group -> quarter -> pieces
    for (const auto& p : pieces) {
        // Both corners have to be over the lines: a piece of the bottom-left quarter lies far left
        // of qx by right, and one of the top-right far above qy.
        if (p.x < c.qx - 1 && p.y < c.qy - 1)
            faults.push_back(p.path + " (" + rectText(p) +
                             ") reaches more than 1 unit into the top-left quarter");
        // The piece's centre decides its quarter, so an edge that overlaps a line by a unit does
        // not matter. c9-4 is 192 x 189 at 129,241; its centre 225,335.5 is left of 319 and below
        // 241, hence bottom-left.
        const double cx = p.x + p.w / 2.0, cy = p.y + p.h / 2.0;
        const bool right = cx > c.qx, bottom = cy > c.qy;
        int quarter = -1;
        if (!right && bottom) quarter = 0;
        if (right && !bottom) quarter = 1;
        if (right && bottom) quarter = 2;
        const int j = pieceNumber(p.path);
        // Numbers run through the three quarters in turn: 1 and 4 give 0 (bottom-left), 2 and 5
        // give 1, 3 and 6 give 2.
        const int want = (j - 1) % 3;
        if (quarter != want)
            faults.push_back(p.path + " (" + rectText(p) + ") lies " +
                             (quarter < 0 ? std::string("in the top-left quarter")
                                          : std::string("in the ") + kNames[quarter] + " quarter") +
                             ", its number puts it " + kNames[want]);
        // Counts where the piece really lies, not where its number puts it, so a misplaced piece
        // can also show up as a wrong count below.
        if (quarter >= 0) ++perQuarter[p.group][quarter];
    }
    for (const auto& [g, q] : perQuarter)
        for (int k = 0; k < 3; ++k) {
            // In l16, c9 has six pieces and so two in each quarter; the other groups have three
            // and so one.
            const int want = g == "c9" ? 2 : 1;
            auto it = q.find(k);
            const int got = it == q.end() ? 0 : it->second;
            if (got != want)
                faults.push_back(g + " has " + std::to_string(got) + " piece(s) in the " +
                                 kNames[k] + " quarter, " + std::to_string(want) + " expected");
        }
    return faults;
}

// Runs the limits shared by the whole pack first, then the check for the level's kind of cover,
// and returns the faults of both.
std::vector<std::string> checkSymmetry(const LevelSpec& spec,
                                       const std::vector<PieceRecord>& pieces) {
    std::vector<std::string> faults;
    // Sizes and corners the pack's pieces keep to.
    for (const auto& p : pieces) {
        if (p.w < 37 || p.w > 339 || p.h < 26 || p.h > 406)
            faults.push_back(p.path + " (" + rectText(p) +
                             ") is outside the pack's sizes, 37 to 339 wide and 26 to 406 high");
        if (p.x > 547 || p.y > 388)
            faults.push_back(p.path + " (" + rectText(p) +
                             ") has its corner past the pack's, x 547 and y 388 at most");
    }
    const CoveredPart c = symmetryCoveredPart(spec.level);
    auto more = c.kind == K::ThreeQuarters ? checkQuarters(c, pieces) : checkHalf(spec, c, pieces);
    faults.insert(faults.end(), more.begin(), more.end());
    return faults;
}

PackSpec makePack() {
    PackSpec p;
    p.name = "symmetry";
    p.picture = "tex_paint.png";
    // Keeps the order of the rows, which matters below: l05 is picked by its index, 4.
    for (const Row& r : kRows)
        p.levels.push_back(
            {r.level, numberedGroups(r.groups), r.picW, r.picH, r.picX, r.picY, std::nullopt});
    // l05's orange group has only its odd numbers.
    for (auto& g : p.levels[4].groups)
        if (g.key == "c2") g.names = {"c2-1", "c2-3", "c2-5"};
    // The x of c9-5 and the y of c9-4 are the values of kQuarterX and kQuarterY, so they have to
    // change together.
    p.fixed = {
        {"l01", "c1-1", 125, 247, 321, 135, 125, 247},
        {"l01", "c10-4", 145, 178, 321, 58, 145, 178},
        {"l05", "c2-3", 89, 121, 295, 234, 89, 121},
        {"l08", "c4-1", 62, 26, 122, 233, 62, 26},
        {"l10", "c2-1", 224, 406, 320, 37, 223, 406},
        {"l16", "c9-4", 192, 189, 129, 241, 192, 189},
        {"l16", "c9-5", 191, 191, 319, 52, 190, 191},
        {"l16", "c9-6", 191, 189, 319, 241, 190, 188},
    };
    p.bounds = {85, 590, 37, 443};
    p.slack = {1, 1, 1, 1};
    // The sum of the piece counts in kRows. Renaming l05's c2 group leaves it alone, since the
    // three names replace three.
    p.total = 140;
    p.extraChecks = checkSymmetry;
    return p;
}

}  // namespace

// Works out the middle from the picture's place and size: l10 gives 98 + 445 / 2 = 320.5. The
// quarter lines are filled in for every level, but only checkQuarters reads them; for l16 the
// middle stays 0.
CoveredPart symmetryCoveredPart(const std::string& level) {
    const Row& r = row(level);
    CoveredPart c{r.kind, r.from, kQuarterX, kQuarterY, 0};
    if (r.kind == K::RightHalf) c.middle = r.picX + r.picW / 2.0;
    if (r.kind == K::BottomHalf) c.middle = r.picY + r.picH / 2.0;
    return c;
}

const PackSpec& symmetryPack() {
    static const PackSpec pack = makePack();
    return pack;
}

}  // namespace artgen
