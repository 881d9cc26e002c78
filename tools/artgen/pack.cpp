/*
 * Looks up levels, groups, fixed records and packs in the pack tables, and makes the standard
 * piece names. The finders scan linearly and return a pointer into the table itself, or nullptr
 * when nothing matches, so a result lasts only as long as the vector it points into is left
 * unchanged.
 */
#include "tools/artgen/pack.h"

#include <cstdlib>

#include "tools/artgen/simple_pack.h"
#include "tools/artgen/symmetry_pack.h"

namespace artgen {

int LevelSpec::pieceCount() const {
    int n = 0;
    for (const auto& g : groups) n += int(g.names.size());
    return n;
}

const GroupSpec* LevelSpec::group(const std::string& key) const {
    for (const auto& g : groups)
        if (g.key == key) return &g;
    return nullptr;
}

const LevelSpec* PackSpec::findLevel(const std::string& level) const {
    for (const auto& l : levels)
        if (l.level == level) return &l;
    return nullptr;
}

const FixedPiece* PackSpec::findFixed(const std::string& level, const std::string& path) const {
    for (const auto& f : fixed)
        if (f.level == level && f.path == path) return &f;
    return nullptr;
}

// {{1, 2}, {3, 1}} gives c1 with "c1-1" and "c1-2", then c3 with "c3-1". A count of 0 still adds
// its group, without names.
std::vector<GroupSpec> numberedGroups(std::initializer_list<std::pair<int, int>> keyCounts) {
    std::vector<GroupSpec> groups;
    for (auto [k, n] : keyCounts) {
        GroupSpec g{"c" + std::to_string(k), {}};
        for (int j = 1; j <= n; ++j) g.names.push_back(g.key + "-" + std::to_string(j));
        groups.push_back(std::move(g));
    }
    return groups;
}

// A new pack adds its table function here.
const std::vector<const PackSpec*>& packs() {
    // Built on the first call and kept for the whole run.
    static const std::vector<const PackSpec*> all = {&colorPack(), &rightPack(), &simplePack(),
                                                     &symmetryPack()};
    return all;
}

const PackSpec* findPack(const std::string& name) {
    for (const PackSpec* p : packs())
        if (p->name == name) return p;
    return nullptr;
}

int groupNumber(const std::string& key) {
    if (key.size() < 2 || key[0] != 'c' || key.find('-') != std::string::npos) return 0;
    for (size_t i = 1; i < key.size(); ++i)
        if (key[i] < '0' || key[i] > '9') return 0;
    // Writing the number back and comparing rejects leading zeros: "c07" reads as 7, but "c7"
    // differs, so the result is 0. "c11" fails the range.
    int k = std::atoi(key.c_str() + 1);
    return k >= 1 && k <= 10 && key == "c" + std::to_string(k) ? k : 0;
}

// Indexed from 0, so a groupNumber result of 0 must be ruled out before subtracting 1.
const std::array<Rgb, 10>& palette() {
    static const std::array<Rgb, 10> p = {{{255, 0, 0},
                                           {255, 80, 0},
                                           {255, 212, 45},
                                           {129, 218, 17},
                                           {89, 243, 241},
                                           {42, 104, 207},
                                           {146, 57, 229},
                                           {241, 235, 221},
                                           {150, 65, 0},
                                           {23, 20, 39}}};
    return p;
}

}  // namespace artgen
