/*
 * Decodes and encodes JSON with the same nesting limit in both directions. parseJson scans the raw
 * text before building anything, while dumpJson measures the finished value with jsonDepth.
 * Malformed or too deep input comes back as an empty optional.
 */
#include "engine/net/Json.h"

#include <vector>

namespace eng {

namespace {

// The deepest bracket nesting of JSON text, strings skipped; stops counting once past the
// limit. Checked before decoding so that no deep value is ever built.
bool nestsTooDeep(std::string_view text) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so the quote in \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closing bracket at depth 0 never gets here, as the unsigned depth would
            // wrap; the parser refuses such text.
            --depth;
        }
    }
    return false;
}

}  // namespace

std::optional<nlohmann::json> parseJson(std::string_view text) {
    if (nestsTooDeep(text)) return std::nullopt;
    nlohmann::json value = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::size_t jsonDepth(const nlohmann::json& value) {
    std::size_t deepest = 0;
    // For [[1], 2] the outer array counts 1, the inner one 2 and the scalars nothing, so the
    // result is 2.
    std::vector<std::pair<const nlohmann::json*, std::size_t>> todo{{&value, 0}};
    while (!todo.empty()) {
        auto [v, depth] = todo.back();
        todo.pop_back();
        if (!v->is_structured()) continue;
        deepest = std::max(deepest, depth + 1);
        for (const auto& child : *v) todo.emplace_back(&child, depth + 1);
    }
    return deepest;
}

std::optional<std::string> dumpJson(const nlohmann::json& value) {
    if (jsonDepth(value) > kMaxJsonDepth) return std::nullopt;
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace eng
