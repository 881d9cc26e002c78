#pragma once
#include <cstdlib>
#include <functional>

namespace eng {

// Looks up an environment variable; nullptr when unset. Injectable so that tests can
// pose as any user.
using EnvLookup = std::function<const char*(const char*)>;

}  // namespace eng
