#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "game/framework/imghelper.h"
#include "game/painting/pieces.h"

// What a level scene hands to painthelper::init. Required fields are checked in this order.
struct PaintParams {
    std::optional<PiecesTable> pieces;
    std::shared_ptr<eng::Group> group;                // the scene's front group
    std::shared_ptr<eng::DisplayObject> level_image;  // second copy of the finished picture
    std::function<bool()> need_next_button;
    std::function<void(int stars)> onEndLevel;
    std::function<void(int stars)> onNextLevel;
    std::function<void(int stars)> onRepeatLevel;
    std::optional<std::string> mask_prefix;  // "res_color_l01_"
    std::optional<SheetList> sheets;

    // Filled in by init when absent.
    std::optional<int> game_type;            // 1 colouring, 2 wolf
    std::optional<int> num_pieces_to_color;  // default: every piece
    std::optional<int> volk_paint_num;       // wolf batch size
};
