#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Deeper nesting than this is refused: the encoder recurses once per level, and nothing
// the game reads is more than a handful of levels deep.
inline constexpr std::size_t kMaxJsonDepth = 64;

// Decodes JSON text; nothing (never an exception) when the text is not valid JSON or
// nests deeper than kMaxJsonDepth.
std::optional<nlohmann::json> parseJson(std::string_view text);

// Nesting depth of a value (a scalar is 0, [] is 1), found without recursion.
std::size_t jsonDepth(const nlohmann::json& value);

// Encodes a value in one line; nothing when it nests deeper than kMaxJsonDepth. Broken
// UTF-8 in a text is replaced rather than thrown.
std::optional<std::string> dumpJson(const nlohmann::json& value);

}  // namespace eng
