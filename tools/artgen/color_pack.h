// The colour pack's fixed tables: groups, piece names, picture sizes and places, cover textures.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace artgen {

struct LevelSpec {
    std::string level;                            // "l01"
    std::vector<std::vector<std::string>> names;  // piece names per group, c1 first
    int picW, picH, picX, picY;                   // picture size and its top-left in content units
    int texW, texH;                               // cover texture size in pixels (1x)
    int pieceCount() const;
};

// Records the game's data fixes exactly; the picture draws them as elements with these ids.
struct FixedPiece {
    std::string level, path;
    int w, h, x, y;
    int coverW, coverH;
};

const std::vector<LevelSpec>& colorPack();
const std::vector<FixedPiece>& fixedPieces();
const LevelSpec* findLevel(const std::string& level);

struct Rgb {
    int r, g, b;
};
// Colour of group cK is palette()[K - 1].
const std::array<Rgb, 10>& palette();

// Every piece rectangle of the pack lies in this box (content units, inclusive edges).
constexpr int kPackMinX = 57, kPackMaxX = 591, kPackMinY = 53, kPackMaxY = 428;
// How far a piece may pass its picture's rectangle.
constexpr int kSlackRight = 2, kSlackTopBottom = 1;
constexpr int kPackTotal = 766;

}  // namespace artgen
