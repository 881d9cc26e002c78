#pragma once
#include <string>
#include <string_view>

namespace eng {

// Standard Base64 (RFC 4648 alphabet, "=" padding), as HTTP Basic credentials need.
std::string base64Encode(std::string_view data);

}  // namespace eng
