// A sprite sheet of the menus: named frames packed into a texture of fixed size.
#pragma once

#include <cairo.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "natural.h"

namespace textgen {

struct Frame {
    std::string name;
    int w = 0, h = 0;
    int x = 0, y = 0;  // place in the texture, set by packing
    // Draws the frame with its top-left corner at the origin, in content units.
    std::function<bool(cairo_t*, std::string*)> draw;
    // Where a screen places this frame (top-left corner), for the mock-ups.
    std::optional<std::pair<double, double>> at;
};

struct Sheet {
    std::string module;  // "res.mainscreen.mainscreen_atlas"
    int w = 0, h = 0;
    std::vector<Frame> frames;  // in natural name order once written

    std::string pathStem() const;  // "res/mainscreen/mainscreen_atlas"
    const Frame* find(const std::string& name) const;
};

// Renders the sheet at the given pixel scale into a new surface.
cairo_surface_t* renderSheet(const Sheet& sheet, double scale, std::string* error);

// Writes <stem>.png, <stem>@2x.png and <stem>.json under resDir.
bool writeSheet(const Sheet& sheet, const std::string& resDir, std::string* error);

}  // namespace textgen
