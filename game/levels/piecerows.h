#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/painting/pieces.h"

// One row of a pack's generated pieces table: which level and group a piece belongs to.
struct PieceRow {
    std::string_view level, group;
    PieceRecord piece;
};

// "l07" for 7.
std::string levelName(int n);

// The pieces table of one level out of a pack's rows, each group's records in the order of
// their numbers ("c3-2" before "c3-12").
PiecesTable piecesOf(const std::vector<PieceRow>& rows, std::string_view level);
