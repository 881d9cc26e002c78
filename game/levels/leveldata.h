#pragma once
#include <string>

#include "game/painting/pieces.h"

// What makes one picture differ from another: everything else about a level scene is the
// template's.
struct LevelData {
    std::string pack;                // "color", "right", "simple", "symmetry"
    std::string level;               // "l01"
    std::string next_level;          // "l02"; the pack's last level names "l01"
    float paint_x = 0, paint_y = 0;  // top-left of the picture "paint", content units
    PiecesTable pieces;
    std::string level_image_name = "paint";

    std::string sceneName() const { return pack + "." + level; }
    std::string nextSceneName() const { return pack + "." + next_level; }
    // The colour pack's entry events keep the letter of the level name ("color_l01"); the
    // other packs send only its digits ("right_01").
    std::string entryEvent() const {
        return pack + "_" + (pack == "color" ? level : level.substr(1));
    }
    std::string exitEvent() const { return pack + "_" + level + "_exit"; }
    std::string levelsScreen() const { return "levelsscreen_" + pack; }
    std::string modulePrefix() const { return "res." + pack + "." + level; }
    std::string maskPrefix() const { return "res_" + pack + "_" + level + "_"; }
};
