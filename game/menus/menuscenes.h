#pragma once
#include "engine/scene/SceneManager.h"
#include "game/menus/mainscreen.h"

// Registers the menu screens: "mainscreen", "packsscreen" and the four level-select screens.
void registerMenuScenes(eng::SceneManager& sm);
