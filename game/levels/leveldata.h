#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/levelview.h"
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

    // The right pack's additions. An image laid over the picture, by its top-left corner; a
    // teapot image goes into the scene's teapot group instead of the back group.
    struct ObjectImage {
        std::string name;
        float x = 0, y = 0;
        bool teapot = false;
    };
    std::vector<std::string> extra_sheets;  // image lists right after the level's own
    std::vector<ObjectImage> objects;
    std::optional<int> game_type, num_pieces_to_color, volk_paint_num;
    // Runs when the painting ends, after the stars are stored.
    std::function<void(const LevelView&)> onEnd;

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
