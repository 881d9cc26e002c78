// One right-pack level: the coloured picture, its object images, the end picture, the atlas whose
// frames are the coloured pieces, the touch masks, descriptors and checks.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/artgen/level.h"
#include "tools/artgen/right_pack.h"

namespace artgen {

// The level's picture.svg (content units, its viewBox the picture's rectangle) holds
// <g id="paint">, one <g id="o-<name>"> per object image and, where the level has an end
// picture, <g id="end" display="none"> with what the end animation leaves behind. Pieces are
// elements named like their records; later ones hide earlier ones. Writes the level's files and
// the contact sheet's views (right_<level>_first.png, _first2x.png with a few pieces smeared,
// _end.png); throws ArtError naming the level and the item on any fault.
LevelResult buildRightLevel(const PackSpec& pack, const LevelSpec& spec,
                            const std::string& svgBytes, const LevelPaths& paths);

// The pack's own checks of a level's records (corners and sizes); returns the faults found.
std::vector<std::string> checkRightRecords(const LevelSpec& spec,
                                           const std::vector<PieceRecord>& pieces);

// What a built level must have, relative to the resource folder.
std::vector<std::string> rightLevelOutputs(const PackSpec& pack, const LevelSpec& spec);

// The animation images no scene places (art/right/anim/<name>.svg at the drawing's own size), and
// the shared list "res.right.anim.anim" of all of them; returns the faults found.
std::vector<std::string> buildRightAnimList(const std::filesystem::path& art,
                                            const std::filesystem::path& res);

// Each level's res/right/<level>/skeleton.json read by the game's own reader: it parses, has
// the level's animation and events, and every attachment names an image of the level's sheet
// list. Returns the faults found.
std::vector<std::string> checkRightSkeletons(const std::filesystem::path& res);

}  // namespace artgen
