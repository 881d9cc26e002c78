#include "tools/artgen/color_pack.h"

namespace artgen {

namespace {

std::vector<std::vector<std::string>> numbered(std::initializer_list<int> counts) {
    std::vector<std::vector<std::string>> groups;
    int k = 1;
    for (int n : counts) {
        std::vector<std::string> g;
        for (int j = 1; j <= n; ++j) g.push_back("c" + std::to_string(k) + "-" + std::to_string(j));
        groups.push_back(std::move(g));
        ++k;
    }
    return groups;
}

std::vector<LevelSpec> makePack() {
    std::vector<LevelSpec> p = {
        {"l01", numbered({10, 12, 0}), 532, 372, 58, 54, 487, 959},
        {"l02", numbered({10, 10, 6, 3}), 532, 373, 58, 54, 730, 905},
        {"l03", numbered({13, 12, 19, 24}), 532, 373, 58, 54, 713, 764},
        {"l04", numbered({13, 1, 16, 5, 26}), 532, 373, 58, 54, 915, 630},
        {"l05", numbered({10, 8, 10, 3, 23, 24}), 532, 373, 59, 54, 1022, 529},
        {"l06", numbered({11, 12, 13, 13, 6, 18}), 532, 373, 58, 54, 944, 506},
        {"l07", numbered({8, 8, 12, 30, 10, 10, 3}), 532, 373, 58, 54, 1019, 582},
        {"l08", numbered({12, 13, 4, 16, 18, 4, 5, 9}), 532, 374, 58, 54, 1021, 501},
        {"l09", numbered({9, 13, 5, 11, 3, 6, 4, 7}), 532, 373, 58, 54, 510, 930},
        {"l10", numbered({5, 10, 10, 19, 10, 3, 5, 10, 2}), 532, 373, 58, 54, 1011, 631},
        {"l11", numbered({7, 9, 4, 8, 10, 5, 5, 16, 4, 2}), 532, 373, 58, 54, 938, 709},
        {"l12", numbered({8, 7, 5, 10, 2, 3, 4, 11, 4, 6}), 532, 373, 57, 54, 928, 619},
    };
    // l01's yellow group skips 8 and 11.
    for (int j : {1, 2, 3, 4, 5, 6, 7, 9, 10, 12, 13})
        p[0].names[2].push_back("c3-" + std::to_string(j));
    return p;
}

}  // namespace

int LevelSpec::pieceCount() const {
    int n = 0;
    for (const auto& g : names) n += int(g.size());
    return n;
}

const std::vector<LevelSpec>& colorPack() {
    static const std::vector<LevelSpec> pack = makePack();
    return pack;
}

const std::vector<FixedPiece>& fixedPieces() {
    static const std::vector<FixedPiece> rows = {
        {"l01", "c1-1", 125, 129, 58, 54, 125, 129},   {"l01", "c1-4", 82, 89, 93, 244, 81, 89},
        {"l04", "c2-1", 220, 218, 267, 165, 220, 218}, {"l05", "c5-14", 98, 35, 279, 53, 98, 35},
        {"l11", "c6-2", 461, 82, 130, 345, 461, 82},   {"l12", "c8-3", 348, 86, 243, 341, 348, 86},
    };
    return rows;
}

const LevelSpec* findLevel(const std::string& level) {
    for (const auto& l : colorPack())
        if (l.level == level) return &l;
    return nullptr;
}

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
