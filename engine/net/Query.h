#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

using QueryParams = std::vector<std::pair<std::string, std::string>>;

// Percent-encodes everything but the unreserved characters (letters, digits, "-._~").
std::string urlEncode(std::string_view text);

// The url with "?k=v&k2=v2" appended in the given order (or "&..." when it already has a
// query), keys and values encoded.
std::string withQuery(std::string url, const QueryParams& params);

}  // namespace eng
