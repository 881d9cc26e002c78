#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/gfx/FrameRect.h"

// One row of an image list: the file (relative to the resource folder, with "res/") and
// the size it is shown at.
struct ImageRow {
    std::string path;
    float w = 0, h = 0;
};

// A descriptor module: an image list when it has images, otherwise a sheet_info.
struct Descriptor {
    std::string name;
    std::optional<std::map<std::string, ImageRow>> images;
    // sheet_info
    std::vector<eng::FrameRect> frames;
    int sheetContentWidth = 0, sheetContentHeight = 0;
    std::map<std::string, int> frameIndex;

    bool isImageList() const { return images.has_value(); }
    // The frame number (from 1) of name, or nothing.
    std::optional<int> getFrameIndex(const std::string& frame) const;

    // Reads a descriptor file; nothing (and error names the fault) when it is malformed.
    static std::shared_ptr<const Descriptor> parse(const std::string& name,
                                                   const nlohmann::json& data, std::string& error);
    // The same from the file's text (JSON, nested no deeper than any JSON the game reads).
    static std::shared_ptr<const Descriptor> fromText(const std::string& name,
                                                      const std::string& text, std::string& error);
    // "res.color.l01.l01_atlas" -> "res/color/l01/l01_atlas.json"
    static std::string fileOf(const std::string& moduleName);
};
