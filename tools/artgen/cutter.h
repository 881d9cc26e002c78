// Cuts one colour group's coverage into named pieces.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/artgen/packer.h"

namespace artgen {

struct CutInput {
    int w = 0, h = 0;                // grid size in pixels
    double unitsPerPixel = 0.5;      // for messages: grid pixels to picture units
    std::vector<uint8_t> vis;        // the group's visible coverage, 0..255
    std::vector<std::string> names;  // every piece name of the group, natural order
    struct Pinned {
        std::string name;
        std::vector<uint8_t> cov;  // the element's visible coverage
        std::optional<Rect> box;   // grid pixels the piece must stay in
    };
    std::vector<Pinned> pinned;
    int crumbPixels = 120;  // solid areas smaller than this join the nearest piece
    int iterations = 20;
};

struct CutPiece {
    std::string name;
    bool pinned = false;
    long area = 0;                                 // labelled pixels
    int minX = 0, minY = 0, maxX = -1, maxY = -1;  // inclusive bounds in grid pixels
};

struct CutResult {
    std::vector<int16_t> label;    // piece index per pixel, -1 outside the group
    std::vector<CutPiece> pieces;  // in natural name order
    int crumbs = 0;                // small separate areas joined to a neighbouring piece
};

// Throws ArtError (without the level/group prefix) when the group cannot be cut as asked.
CutResult cutGroup(const CutInput& in);

// Number of 8-connected parts of a piece's solid pixels (coverage >= 128), ignoring parts
// smaller than `ignoreBelow` pixels.
int solidParts(const CutInput& in, const CutResult& r, int piece, int ignoreBelow);

}  // namespace artgen
