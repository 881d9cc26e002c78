/*
 * Decides whether a window would be visible by asking SDL which video driver it picks, unless
 * SDL_VIDEODRIVER already names one.
 */
#include "engine/platform/Display.h"

#include <SDL.h>

#include <cstring>

namespace eng {

bool displayAvailable(const EnvLookup& env) {
    if (const char* asked = env("SDL_VIDEODRIVER"); asked && *asked) return true;
    if (SDL_VideoInit(nullptr) != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    // Compared before SDL_VideoQuit, after which no driver is current.
    bool shown = driver && std::strcmp(driver, "offscreen") != 0 &&
                 std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "evdev") != 0;
    SDL_VideoQuit();
    return shown;
}

}  // namespace eng
