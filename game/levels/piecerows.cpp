#include "game/levels/piecerows.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

std::string levelName(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "l%02d", n);
    return buf;
}

namespace {
// The piece's number within its group: "c3-12" gives 12.
int pieceNumber(const std::string& path) {
    auto dash = path.rfind('-');
    return dash == std::string::npos ? 0 : std::atoi(path.c_str() + dash + 1);
}
}  // namespace

PiecesTable piecesOf(const std::vector<PieceRow>& rows, std::string_view level) {
    PiecesTable t;
    for (const auto& r : rows)
        if (r.level == level) t[std::string(r.group)].push_back(r.piece);
    for (auto& [key, list] : t)
        std::stable_sort(list.begin(), list.end(), [](const PieceRecord& a, const PieceRecord& b) {
            return pieceNumber(a.path) < pieceNumber(b.path);
        });
    return t;
}
