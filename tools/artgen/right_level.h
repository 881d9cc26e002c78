// One right-pack level: the coloured picture, its object images, the end picture, the atlas whose
// frames are the coloured pieces, the touch masks, descriptors and checks.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/artgen/level.h"
#include "tools/artgen/right_pack.h"

namespace artgen {

struct RightPaths {
    std::filesystem::path art;     // art/ (reads art/right/<level>/)
    std::filesystem::path res;     // resource folder
    std::filesystem::path thumbs;  // the contact sheet's views
};

// Throws ArtError naming the level and the item on any fault.
LevelResult buildRightLevel(const RightLevelSpec& spec, const RightPaths& paths);

// Checks of the records alone against the pack table; returns the faults found.
std::vector<std::string> checkRightRecords(const RightLevelSpec& spec,
                                           const std::vector<PieceRecord>& pieces);

// What a built level must have, relative to the resource folder.
std::vector<std::string> rightLevelOutputs(const RightLevelSpec& spec);
// The level's sources, relative to art/.
std::vector<std::string> rightLevelSources(const RightLevelSpec& spec);

// The animation images no scene places (art/right/anim/<name>.svg at the drawing's own size), and
// the shared list "res.right.anim.anim" of all of them; returns the faults found.
std::vector<std::string> buildRightAnimList(const std::filesystem::path& art,
                                            const std::filesystem::path& res);

}  // namespace artgen
