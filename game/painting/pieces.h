#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/painting/palette.h"

// One piece of a picture: its cover frame and mask stem, its touch rectangle.
struct PieceRecord {
    std::string path;  // "c<K>-<J>"
    int w = 0, h = 0;
    int x = 0, y = 0;
};

// Colour keys in their natural order (c1, c2, ..., c10), so every walk of a table takes
// the same order and reads the way the pots stand.
struct ColorKeyLess {
    bool operator()(const std::string& a, const std::string& b) const {
        auto na = palette::keyNumber(a), nb = palette::keyNumber(b);
        if (na && nb) return *na < *nb;
        if (na != nb) return bool(na);  // known keys first
        return a < b;
    }
};

// Colour group key to the group's pieces.
using PiecesTable = std::map<std::string, std::vector<PieceRecord>, ColorKeyLess>;
