#pragma once
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

// Named-parameter records: the checks every module runs on the records it is handed.
// A failed check is a programming error; nothing in the game catches ParamError.
class ParamError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// Throws "No param <name>!" for the first name absent from params. A key that holds false
// is present; a JSON null counts as absent. Throws "Arguments must be table type!" when
// params is no object or names is no list.
void check_required_params(const nlohmann::json& params, const nlohmann::json& names);
void check_required_params(const nlohmann::json& params,
                           std::initializer_list<std::string_view> names);

// The same check for records that are structs: each pair is a field name and whether the
// field is set (an engaged optional, a non-empty function, a non-null pointer).
void check_required_params(std::initializer_list<std::pair<std::string_view, bool>> fields);

// Fills every key of defaults that params lacks, descending into nested objects, and
// returns params. A value that params holds always wins; a non-object where the default is
// an object throws "Arguments must be table type!".
nlohmann::json& set_default_params(nlohmann::json& params, const nlohmann::json& defaults);
