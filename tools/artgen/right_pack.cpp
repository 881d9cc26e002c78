/*
 * Holds the right pack's level table and turns it into the two forms the rest of the tool reads. A
 * private table of rows feeds makePack, which builds the PackSpec with its level sizes, totals and
 * the hooks that build, check and finish the pack. The same rows feed rightLevelArt, which serves
 * the end rectangle, object images and animation data of one level by name. Each result is a
 * function-local static, built on first call and then shared read-only, so the references handed
 * out stay valid until the program ends.
 */
#include "tools/artgen/right_pack.h"

#include <tuple>

#include "tools/artgen/right_level.h"
#include "tools/artgen/util.h"

namespace artgen {

namespace {

// One level as plain data. The table fills it by position, so reordering or inserting a field
// silently shifts the numbers in each row; new fields belong at the end, with a default, as the
// last two have.
struct Row {
    std::string level;
    // Group number and how many pieces it has: {4, 2} in l01 stands for c4-1 and c4-2. Numbers may
    // skip, as l01 goes 1, 4, 9.
    std::vector<std::pair<int, int>> groups;
    int picX, picY, picW, picH;
    // All four are zero for a level without an end picture. The rectangle may differ from the
    // picture's: in l07 it starts at y 51 instead of 81 to take in "kuz", yet both end at 419 (51
    // + 368 and 81 + 338).
    int endX, endY, endW, endH;
    int texW, texH;
    std::vector<RightObject> objects;
    // Names from this row's own objects; the ones left out, such as "cup" in l10, are not hidden.
    std::vector<std::string> endHides;
    // Rows that stop before this field get the default name and no events; l08 overrides the name
    // with "1", and l10 has to spell out the default to reach its events.
    std::string animation = "animation";
    std::vector<std::string> events = {};
};

const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        {"l01",
         {{1, 2}, {4, 2}, {9, 5}},
         92,
         48,
         327,
         354,
         0,
         0,
         0,
         0,
         481,
         508,
         {{"arbuz", 345, 201, 210, 216}},
         {}},
        {"l02", {{1, 2}, {3, 1}, {4, 4}, {8, 5}}, 91, 57, 497, 361, 0, 0, 0, 0, 458, 485, {}, {}},
        {"l03",
         {{1, 2}, {2, 2}, {4, 5}, {6, 3}, {9, 1}},
         88,
         77,
         513,
         349,
         0,
         0,
         0,
         0,
         512,
         622,
         {{"yabl", 300, 48, 282, 328}},
         {}},
        {"l04",
         {{1, 1}, {2, 3}, {4, 1}, {8, 8}, {9, 1}},
         83,
         42,
         468,
         397,
         0,
         0,
         0,
         0,
         1016,
         246,
         {{"ulit", 433, 85, 141, 133}, {"rakovina", 475, 63, 140, 131}},
         {}},
        {"l05",
         {{1, 1}, {2, 2}, {3, 4}, {4, 1}, {5, 2}, {6, 4}, {7, 2}, {10, 5}},
         50,
         56,
         537,
         372,
         0,
         0,
         0,
         0,
         1014,
         500,
         {{"suncrown", 205, 120, 219, 227},
          {"mars", 402, 290, 92, 89},
          {"saturn", 397, 78, 171, 120},
          {"star1", 233, 373, 56, 56},
          {"star2", 488, 211, 68, 65},
          {"zaml", 91, 273, 111, 107},
          {"km1", 102, 45, 150, 188}},
         {}},
        {"l06",
         {{3, 5}, {4, 6}, {6, 5}, {8, 1}, {9, 2}},
         67,
         65,
         539,
         359,
         0,
         0,
         0,
         0,
         465,
         742,
         {},
         {}},
        {"l07",
         {{1, 3}, {2, 2}, {3, 5}, {5, 1}, {6, 2}, {8, 2}, {9, 4}, {10, 6}},
         65,
         81,
         537,
         338,
         65,
         51,
         537,
         368,
         510,
         699,
         {{"kuz", 210, 51, 368, 178}, {"pesok1", 318, 58, 211, 75}},
         {"kuz", "pesok1"}},
        {"l08",
         {{1, 4}, {2, 2}, {3, 3}, {4, 6}, {5, 1}, {6, 1}, {7, 1}, {8, 8}, {9, 1}},
         137,
         65,
         365,
         364,
         99,
         26,
         442,
         443,
         255,
         895,
         {{"sn1", 209, 105, 76, 44},
          {"sn2", 346, 100, 79, 50},
          {"sn3", 178, 188, 80, 47},
          {"sn4", 275, 215, 87, 63},
          {"sn5", 366, 181, 99, 49},
          {"sn6", 123, 280, 125, 63},
          {"sn7", 272, 294, 95, 87},
          {"sn8", 412, 278, 110, 59},
          {"blueball_off", 475, 321, 52, 52},
          {"greenball_off", 127, 326, 51, 51},
          {"lightblueball_off", 183, 89, 52, 52},
          {"orangeball_off", 403, 87, 51, 51},
          {"redball_off", 296, 349, 51, 51},
          {"yellowball_off", 282, 140, 72, 72},
          {"ig1", 186, 198, 119, 152},
          {"ig2", 362, 203, 109, 163}},
         {"sn1", "sn2", "sn3", "sn4", "sn5", "sn6", "sn7", "sn8"},
         "1"},
        {"l09",
         {{1, 7}, {2, 2}, {4, 12}, {5, 4}, {6, 2}, {7, 3}, {8, 1}, {9, 2}, {10, 2}},
         67,
         66,
         533,
         354,
         0,
         0,
         0,
         0,
         753,
         481,
         {},
         {}},
        {"l10",
         {{1, 1}, {2, 5}, {3, 4}, {4, 6}, {5, 4}, {6, 5}, {7, 7}, {8, 3}},
         57,
         64,
         550,
         357,
         57,
         64,
         550,
         357,
         896,
         510,
         {{"chainik", 93, 122, 257, 271}, {"cup", 236, 312, 157, 80}},
         {"chainik"},
         "animation",
         {"startwater", "stopwater"}},
        {"l11",
         {{1, 3}, {2, 1}, {3, 3}, {4, 3}, {5, 8}, {6, 1}, {7, 4}, {8, 5}, {9, 3}, {10, 2}},
         64,
         51,
         543,
         359,
         64,
         30,
         543,
         380,
         495,
         495,
         {{"xvost", 80, 151, 63, 74},
          {"sani", 109, 159, 371, 273},
          {"telo", 96, 71, 108, 108},
          {"krilo", 76, 101, 69, 102}},
         {"xvost", "sani", "telo", "krilo"}},
        {"l12",
         {{1, 3}, {2, 4}, {3, 2}, {4, 8}, {5, 2}, {6, 5}, {7, 1}, {8, 2}, {9, 3}},
         61,
         57,
         546,
         368,
         61,
         36,
         546,
         389,
         852,
         440,
         {{"flowers", 108, 36, 236, 148},
          {"vaza", 113, 158, 136, 78},
          {"book1", 398, 116, 52, 230}},
         {"flowers", "vaza", "book1"}},
    };
    return table;
}

PackSpec makePack() {
    PackSpec p;
    p.name = "right";
    p.picture = "tex_paint.png";
    for (const Row& r : rows()) {
        std::vector<GroupSpec> groups;
        // numberedGroups takes a list, so each pair goes in alone and its single group is taken
        // out, keeping the row's order.
        for (auto [k, n] : r.groups) groups.push_back(numberedGroups({{k, n}})[0]);
        // The order changes here: a Row has position before size, while this initializer passes
        // size first.
        p.levels.push_back({r.level, groups, r.picW, r.picH, r.picX, r.picY, Size{r.texW, r.texH}});
    }
    // The game's own example rows: l01 in full.
    for (auto [path, w, h, x, y] :
         std::initializer_list<std::tuple<const char*, int, int, int, int>>{
             {"c1-1", 193, 175, 354, 201},
             {"c1-2", 148, 189, 217, 123},
             {"c4-1", 210, 63, 345, 354},
             {"c4-2", 327, 327, 92, 76},
             {"c9-1", 34, 51, 397, 281},
             {"c9-2", 45, 34, 301, 238},
             {"c9-3", 36, 53, 452, 307},
             {"c9-4", 40, 36, 305, 190},
             {"c9-5", 55, 93, 184, 48}})
        p.fixed.push_back({"l01", path, w, h, x, y, w, h});
    // l05 sets the left edge at x 50, and l04 the lower one at 42 + 397 = 439. Pieces may pass
    // their own picture: c1-1 of l01 ends at x 354 + 193 = 547 while the picture ends at 92 + 327
    // = 419, because it lies on "arbuz", which reaches 555.
    p.bounds = {50, 616, 36, 439};
    // Pieces reach beyond the picture into its object images; the bounds hold them.
    p.slack = {200, 200, 200, 200};
    // Sum of all the piece counts in the table, from 9 in l01 to 30 in l12; change it together
    // with any group.
    p.total = 273;
    p.views = "as first seen, a few pieces smeared, and finished";
    p.middleScale = 0.5;
    p.extraChecks = checkRightRecords;
    p.builder = buildRightLevel;
    p.outputs = rightLevelOutputs;
    p.finish = [](const PackSpec&, const std::filesystem::path& art,
                  const std::filesystem::path& res) {
        // Faults from both steps are joined, list faults first, so a fault in the images does not
        // keep the skeletons from being checked.
        std::vector<std::string> faults = buildRightAnimList(art, res);
        for (const auto& f : checkRightSkeletons(res)) faults.push_back(f);
        return faults;
    };
    return p;
}

}  // namespace

const PackSpec& rightPack() {
    static const PackSpec pack = makePack();
    return pack;
}

// Looks the level up by exact name and throws ArtError for an unknown one, so callers never get an
// empty entry.
const RightLevelArt& rightLevelArt(const std::string& level) {
    // Copied from the table once; the fields must follow RightLevelArt's order, since they are
    // matched by position.
    static const std::vector<RightLevelArt> all = [] {
        std::vector<RightLevelArt> v;
        for (const Row& r : rows())
            v.push_back({r.level, r.endX, r.endY, r.endW, r.endH, r.objects, r.endHides,
                         r.animation, r.events});
        return v;
    }();
    // Iterating by reference matters: the returned entry is the one in the static vector, not a
    // loop copy that would die on return.
    for (const auto& a : all)
        if (a.level == level) return a;
    throw ArtError("right: no level " + level);
}

// Bare names, without folder or extension, in alphabetical order. None is also an object in the
// table: l08 places "blueball_off", while "blueball" is listed here.
const std::vector<std::string>& rightAnimationImages() {
    static const std::vector<std::string> names = {
        "blueball",   "book",    "dym",           "flow", "greenball", "hand",
        "insect",     "lang",    "lightblueball", "list", "lyag",      "orangeball",
        "pesok2",     "redball", "rope",          "s1",   "s2",        "sem1",
        "sem2",       "stebel",  "tube",          "wing", "ya2",       "yag1",
        "yellowball", "zvezd"};
    return names;
}

}  // namespace artgen
