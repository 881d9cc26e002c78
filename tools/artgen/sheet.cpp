/*
 * Sorts the frames by natural name order and writes them as JSON, a frame's number being its place
 * in the array counted from 1.
 */
#include "tools/artgen/sheet.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "tools/artgen/util.h"

namespace artgen {

std::string sheetJson(std::vector<SheetFrame> frames, int textureW, int textureH) {
    std::stable_sort(frames.begin(), frames.end(), [](const SheetFrame& a, const SheetFrame& b) {
        return naturalLess(a.name, b.name);
    });
    // ordered_json writes keys in the order they are added; plain json would sort them by name.
    nlohmann::ordered_json j;
    j["frames"] = nlohmann::ordered_json::array();
    j["frameIndex"] = nlohmann::ordered_json::object();
    int n = 1;
    for (const auto& f : frames) {
        j["frames"].push_back(
            {{"x", f.rect.x}, {"y", f.rect.y}, {"width", f.rect.w}, {"height", f.rect.h}});
        j["frameIndex"][f.name] = n++;
    }
    j["sheetContentWidth"] = textureW;
    j["sheetContentHeight"] = textureH;
    return j.dump(1) + "\n";
}

}  // namespace artgen
