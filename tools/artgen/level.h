// One covered picture of a pack: render, cut, covers, masks, descriptors, checks.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/artgen/pack.h"
#include "tools/artgen/packer.h"

namespace artgen {

struct PieceRecord {
    std::string group, path;
    int w = 0, h = 0, x = 0, y = 0;  // touch rectangle, content units
    int coverW = 0, coverH = 0;
    Rect frame;  // in the cover texture
};

struct LevelResult {
    std::string level;
    std::vector<PieceRecord> pieces;  // natural order
    std::vector<std::string> warnings;
    std::vector<std::string> small;  // pieces narrower than a fingertip, "c1-3 24x40"
    int crumbs = 0, smallPieces = 0, minSide = 0;
    double seconds = 0;
};

nlohmann::json toJson(const LevelResult& r);
LevelResult levelFromJson(const nlohmann::json& j);

struct LevelPaths {
    std::filesystem::path res;     // resource folder
    std::filesystem::path thumbs;  // where the contact sheet's two views are kept
};

// Writes the level's files below `paths.res` and its contact-sheet views into `paths.thumbs`
// (<pack>_<level>_first.png, _first2x.png, _end.png). Throws ArtError naming the level and
// item on any fault.
LevelResult buildLevel(const PackSpec& pack, const LevelSpec& spec, const std::string& svgBytes,
                       const LevelPaths& paths);

// Checks of the records alone against the pack table (and the pack's own checks); returns the
// faults found, each beginning with the level.
std::vector<std::string> checkRecords(const PackSpec& pack, const LevelSpec& spec,
                                      const std::vector<PieceRecord>& pieces);

// The outputs a built level must have, relative to the resource folder.
std::vector<std::string> levelOutputs(const PackSpec& pack, const LevelSpec& spec);

}  // namespace artgen
