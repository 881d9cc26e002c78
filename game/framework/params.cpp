/*
 * Checks records for missing names, throwing ParamError at the first one, and fills the gaps of a
 * JSON record from defaults, changing it in place.
 */
#include "game/framework/params.h"

namespace {
constexpr const char* kNotTable = "Arguments must be table type!";

[[noreturn]] void missing(std::string_view name) {
    throw ParamError("No param " + std::string(name) + "!");
}

bool present(const nlohmann::json& params, const std::string& name) {
    auto it = params.find(name);
    return it != params.end() && !it->is_null();
}
}  // namespace

void check_required_params(const nlohmann::json& params, const nlohmann::json& names) {
    if (!params.is_object() || !names.is_array()) throw ParamError(kNotTable);
    for (const auto& n : names) {
        // A name that is not a string is looked up by its JSON text, so 3 becomes "3".
        const std::string name = n.is_string() ? n.get<std::string>() : n.dump();
        if (!present(params, name)) missing(name);
    }
}

void check_required_params(const nlohmann::json& params,
                           std::initializer_list<std::string_view> names) {
    if (!params.is_object()) throw ParamError(kNotTable);
    for (auto name : names) {
        if (!present(params, std::string(name))) missing(name);
    }
}

void check_required_params(std::initializer_list<std::pair<std::string_view, bool>> fields) {
    for (const auto& [name, set] : fields) {
        if (!set) missing(name);
    }
}

nlohmann::json& set_default_params(nlohmann::json& params, const nlohmann::json& defaults) {
    if (!params.is_object() || !defaults.is_object()) throw ParamError(kNotTable);
    for (const auto& [key, def] : defaults.items()) {
        auto it = params.find(key);
        if (it == params.end() || it->is_null()) params[key] = def;
        // Also runs on a default just copied in, where it has nothing to add. With params
        // {"a":{"x":1}} and defaults {"a":{"x":5,"y":2}} the result is {"a":{"x":1,"y":2}}. A
        // throw here leaves the keys filled so far in params.
        if (def.is_object()) set_default_params(params[key], def);
    }
    return params;
}
