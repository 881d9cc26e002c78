#pragma once

struct SDL_Window;

namespace eng {

// Whether a window manager looks after the window, so that a full-screen request is
// carried out. On X11 without one (a kiosk session started straight into the game) the
// request is only recorded: the window keeps its size while SDL reports the screen's.
// Anything but X11 counts as managed.
bool windowIsManaged(SDL_Window* window);

}  // namespace eng
