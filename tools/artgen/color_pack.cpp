// The colour pack's tables.
#include "tools/artgen/pack.h"

namespace artgen {

namespace {

// A count's position decides its group number, and k advances even for a count of 0. So {10, 12,
// 0} asks for 10 pieces in group 1, 12 in group 2 and none in group 3, which keeps a slot that
// makePack can fill by hand.
std::vector<GroupSpec> counted(std::initializer_list<int> counts) {
    std::vector<GroupSpec> groups;
    int k = 1;
    for (int n : counts) groups.push_back(numberedGroups({{k++, n}})[0]);
    return groups;
}

PackSpec makePack() {
    PackSpec p;
    p.name = "color";
    p.picture = "paint.jpg";
    p.levels = {
        {"l01", counted({10, 12, 0}), 532, 372, 58, 54, Size{487, 959}},
        {"l02", counted({10, 10, 6, 3}), 532, 373, 58, 54, Size{730, 905}},
        {"l03", counted({13, 12, 19, 24}), 532, 373, 58, 54, Size{713, 764}},
        {"l04", counted({13, 1, 16, 5, 26}), 532, 373, 58, 54, Size{915, 630}},
        {"l05", counted({10, 8, 10, 3, 23, 24}), 532, 373, 59, 54, Size{1022, 529}},
        {"l06", counted({11, 12, 13, 13, 6, 18}), 532, 373, 58, 54, Size{944, 506}},
        {"l07", counted({8, 8, 12, 30, 10, 10, 3}), 532, 373, 58, 54, Size{1019, 582}},
        {"l08", counted({12, 13, 4, 16, 18, 4, 5, 9}), 532, 374, 58, 54, Size{1021, 501}},
        {"l09", counted({9, 13, 5, 11, 3, 6, 4, 7}), 532, 373, 58, 54, Size{510, 930}},
        {"l10", counted({5, 10, 10, 19, 10, 3, 5, 10, 2}), 532, 373, 58, 54, Size{1011, 631}},
        {"l11", counted({7, 9, 4, 8, 10, 5, 5, 16, 4, 2}), 532, 373, 58, 54, Size{938, 709}},
        {"l12", counted({8, 7, 5, 10, 2, 3, 4, 11, 4, 6}), 532, 373, 57, 54, Size{928, 619}},
    };
    // l01's yellow group skips 8 and 11.
    for (int j : {1, 2, 3, 4, 5, 6, 7, 9, 10, 12, 13})
        p.levels[0].groups[2].names.push_back("c3-" + std::to_string(j));
    // Each entry names a piece that its level's counts include, such as c5-14 among the 23 of
    // l05's fifth group. Lowering a count can orphan an entry here.
    p.fixed = {
        {"l01", "c1-1", 125, 129, 58, 54, 125, 129},   {"l01", "c1-4", 82, 89, 93, 244, 81, 89},
        {"l04", "c2-1", 220, 218, 267, 165, 220, 218}, {"l05", "c5-14", 98, 35, 279, 53, 98, 35},
        {"l11", "c6-2", 461, 82, 130, 345, 461, 82},   {"l12", "c8-3", 348, 86, 243, 341, 348, 86},
    };
    p.bounds = {57, 591, 53, 428};
    p.slack = {0, 2, 1, 1};
    // Equals the sum of all the counts above plus the 11 names added by hand to l01, so it has to
    // change along with them.
    p.total = 766;
    return p;
}

}  // namespace

// The pack is built on the first call and the same object is returned from then on, so references
// to it stay valid until the program exits.
const PackSpec& colorPack() {
    static const PackSpec pack = makePack();
    return pack;
}

}  // namespace artgen
