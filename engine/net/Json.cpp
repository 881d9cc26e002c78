#include "engine/net/Json.h"

namespace eng {

std::optional<nlohmann::json> parseJson(std::string_view text) {
    nlohmann::json value = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

}  // namespace eng
