#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace eng {

// Decodes JSON text; nothing (never an exception) when the text is not valid JSON.
std::optional<nlohmann::json> parseJson(std::string_view text);

}  // namespace eng
