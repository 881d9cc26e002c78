// The whole run: manifests, every pack's levels, checks, pieces tables, contact sheet, report.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/artgen/level.h"

namespace artgen {

struct Options {
    std::filesystem::path art, res, gen, cache;
    int jobs = 0;  // 0: one per core
};

// Returns the faults found; empty when the tree is complete and valid.
std::vector<std::string> runPipeline(const Options& o);

// The X-macro table of a pack's built levels, in level and natural piece order.
std::string piecesInclude(const std::string& pack, const std::vector<LevelResult>& levels,
                          const std::vector<std::string>& missing);

}  // namespace artgen
