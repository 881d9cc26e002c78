#pragma once
#include <vector>

#include "game/levels/leveldata.h"

namespace eng {
class SceneManager;
}

// The twelve pictures of the colour pack, "color.l01" to "color.l12".
namespace colorlevels {

inline constexpr int kCount = 12;

// The level data of picture n (1 to 12), with its pieces table from the art pipeline.
LevelData level(int n);
std::vector<LevelData> all();

// Registers the twelve scenes by their names.
void registerScenes(eng::SceneManager& scenes);

}  // namespace colorlevels
