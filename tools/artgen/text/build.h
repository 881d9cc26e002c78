// Turns the sheet plan art/text/sheets.json and the wording table into packed sheets.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "sheet.h"
#include "texts.h"

namespace textgen {

struct Plan {
    std::string artDir;  // art/ of the source tree
    nlohmann::json json;
};

// Builds and packs every sheet of the plan; errors name the sheet and frame at fault.
std::vector<Sheet> buildSheets(const Plan& plan, const Texts& texts,
                               std::vector<std::string>& errors);

}  // namespace textgen
