#pragma once
#include <vector>

#include "game/levels/leveldata.h"

namespace eng {
class SceneManager;
}

// The twelve pictures of the right pack, "right.l01" to "right.l12", played in wolf mode.
namespace rightlevels {

inline constexpr int kCount = 12;

// The level data of picture n (1 to 12), with its pieces table from the art pipeline.
LevelData level(int n);

// Registers the twelve scenes by their names.
void registerScenes(eng::SceneManager& scenes);

}  // namespace rightlevels
