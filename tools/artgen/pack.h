// The tables of a covered-picture pack: levels, groups, piece names, picture sizes and places,
// cover textures, fixed records and bounds. Each pack keeps its tables in <pack>_pack.cpp.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/artgen/packer.h"

namespace artgen {

struct GroupSpec {
    std::string key;                 // "c1" .. "c10"
    std::vector<std::string> names;  // piece names, natural order, gaps allowed
};

struct LevelSpec {
    std::string level;              // "l01"
    std::vector<GroupSpec> groups;  // ascending key, keys may skip
    int picW, picH, picX, picY;     // picture size and its top-left in content units
    std::optional<Size> texture;    // cover texture size in pixels (1x); none: packed tight
    int pieceCount() const;
    const GroupSpec* group(const std::string& key) const;
};

// Records the game's data fixes exactly; the picture draws them as elements with these ids.
struct FixedPiece {
    std::string level, path;
    int w, h, x, y;
    int coverW, coverH;
};

// Content-unit box every piece rectangle of the pack stays in (inclusive edges).
struct Bounds {
    int minX, maxX, minY, maxY;
};
// How far a piece may pass its picture's rectangle on each side.
struct Slack {
    int left, right, top, bottom;
};

struct PieceRecord;
struct LevelResult;
struct LevelPaths;

struct PackSpec {
    std::string name;     // "color": res/color/<level>/, res_color_<level>_ masks
    std::string picture;  // file of the finished picture in the level's folder
    std::vector<LevelSpec> levels;
    std::vector<FixedPiece> fixed;
    Bounds bounds;
    Slack slack;
    int total;  // pieces in the whole pack
    // Checks of the pack's own on a level's records (e.g. which part of the picture is covered).
    std::function<std::vector<std::string>(const LevelSpec&, const std::vector<PieceRecord>&)>
        extraChecks;

    // A pack whose pictures are not covered pictures brings a builder of its own and the list
    // of files it writes for a level (relative to the resource folder); none: buildLevel and
    // levelOutputs (level.h). The builder follows buildLevel's contract.
    std::function<LevelResult(const PackSpec&, const LevelSpec&, const std::string& svgBytes,
                              const LevelPaths&)>
        builder;
    std::function<std::vector<std::string>(const PackSpec&, const LevelSpec&)> outputs;
    // Runs once after the pack's levels are built, for what the levels share (art/ and the
    // resource folder); returns the faults found.
    std::function<std::vector<std::string>(const PackSpec&, const std::filesystem::path& art,
                                           const std::filesystem::path& res)>
        finish;
    // What the contact sheet's three views of a level show; the middle one is drawn at
    // `middleScale` pixels per pixel of its file.
    std::string views = "as first drawn, at 2x, and finished";
    double middleScale = 1.0;

    // A pack that fixes where a level's frames lie in its cover texture gives each frame's
    // top-left corner; the frames are placed so only when every frame of the level has one.
    std::function<std::optional<std::pair<int, int>>(const LevelSpec&, const std::string& path)>
        framePlace;

    const LevelSpec* findLevel(const std::string& level) const;
    const FixedPiece* findFixed(const std::string& level, const std::string& path) const;
    std::string levelDir(const LevelSpec& l) const { return "res/" + name + "/" + l.level + "/"; }
    std::string maskFile(const LevelSpec& l, const std::string& path) const {
        return "res/mask/res_" + name + "_" + l.level + "_" + path + ".png";
    }
};

// Groups "cK-1" .. "cK-n" for each (key number, count), in the given order.
std::vector<GroupSpec> numberedGroups(std::initializer_list<std::pair<int, int>> keyCounts);

// Every covered-picture pack the pipeline builds, in the order of the contact sheet.
const std::vector<const PackSpec*>& packs();
const PackSpec* findPack(const std::string& name);

const PackSpec& colorPack();
const PackSpec& rightPack();

struct Rgb {
    int r, g, b;
};
// Colour of group cK is palette()[K - 1].
const std::array<Rgb, 10>& palette();
// 1 for "c1" .. 10 for "c10", 0 for anything else.
int groupNumber(const std::string& key);

}  // namespace artgen
