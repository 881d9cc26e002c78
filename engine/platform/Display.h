#pragma once
#include <string>

#include "engine/platform/Environment.h"

namespace eng {

// Whether a window would be seen: SDL falls back on its offscreen driver when there is no
// display at all, and a game running there is invisible. A driver the user names in
// SDL_VIDEODRIVER is taken as asked. Starts and stops SDL's video once.
bool displayAvailable(const EnvLookup& env = ::getenv);

}  // namespace eng
