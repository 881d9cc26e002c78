#pragma once
#include <vector>

#include "game/levels/leveldata.h"

namespace eng {
class SceneManager;
}

// The sixteen pictures of the simple pack, "simple.l01" to "simple.l16": a few big pieces each.
namespace simplelevels {

inline constexpr int kCount = 16;

// The level data of picture n (1 to 16), with its pieces table from the art pipeline.
LevelData level(int n);
std::vector<LevelData> all();

// Registers the sixteen scenes by their names.
void registerScenes(eng::SceneManager& scenes);

}  // namespace simplelevels
