#pragma once
#include <string_view>

namespace eng {

// The engine's own error lines: one line on stderr, "zolvy: <where>: <what>".
// Written with a single call so that lines from different modules never interleave.
void logError(std::string_view where, std::string_view what);

}  // namespace eng
