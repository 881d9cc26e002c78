#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/display/Group.h"
#include "engine/display/Rect.h"
#include "engine/input/KeyEvent.h"
#include "engine/time/Timers.h"
#include "game/frame.h"
#include "game/framework/params.h"
#include "game/quickshuffle.h"
#include "game/registry.h"

// The game's global functions: they work on the registry GB.

// A one-shot (count 1), counted or repeating (count <= 0) timer that clean_scene cancels.
eng::TimerHandle timer_add(double delayMs, std::function<void()> fn, int count = 1);

void enterframe_add(FrameFn fn);
void enterframe_remove(const FrameFn& fn);

// The frame dispatcher: runs the frame functions by position on the live list.
void enterframe_dispatch(const FrameEvent& event);

// Removes every entry equal to value, closing the gaps; returns list.
template <class T, class V>
std::vector<T>& find_and_remove(std::vector<T>& list, const V& value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
    return list;
}

// Shuffles in place on the game's generator.
template <class T>
std::vector<T>& quickshuffle(std::vector<T>& list) {
    return quickshuffle(list, *GB.rng);
}

namespace prdetail {
inline std::string text(const std::string& s) {
    return s;
}
inline std::string text(std::string_view s) {
    return std::string(s);
}
inline std::string text(const char* s) {
    return s ? s : "nil";
}
inline std::string text(bool b) {
    return b ? "true" : "false";
}
std::string number(double v);
template <class N>
requires std::is_arithmetic_v<N> std::string text(N v) {
    return number(double(v));
}
}  // namespace prdetail

// Whether pr prints: not while the settings record holds debug false.
bool pr_enabled();
// Writes one line to the diagnostic console.
void console_line(const std::string& line);

// Diagnostic output: the parts on one line, separated by tabs; silent (returning false)
// while debug is false.
template <class... A>
bool pr(const A&... parts) {
    if (!pr_enabled()) return false;
    std::string line;
    bool first = true;
    ((line += first ? "" : "\t", first = false, line += prdetail::text(parts)), ...);
    console_line(line);
    return true;
}

// The left and top edges of the visible area in content units (0 or negative).
double getXOffset();
double getYOffset();

// Loads a descriptor module once per scene and notes it for clean_scene; nothing (logged)
// when it is missing or malformed.
std::shared_ptr<const Descriptor> atlas_add(const std::string& module_name);

// Fades the black rectangle in (to opaque) or out over 800 ms, then calls fn. A new fade
// cancels the running one without its completion.
void screenFadeIn(std::function<void()> fn = {});
void screenFadeOut(std::function<void()> fn = {});
// Makes the fade rectangle, opaque, on the overlay layer.
void createFadeRect();
// An overlay on the stage: a group under the fade rectangle, so one opened during a fade
// fades with the screen, holding a black dimmer over the whole visible area that swallows
// every touch, and above it the group for the overlay's content.
struct StageOverlay {
    std::shared_ptr<eng::Group> group, content;
    std::shared_ptr<eng::Rect> dimmer;
};
StageOverlay overlay_add(float dimAlpha);
// The common clean-up of a scene's hide.
void clean_scene();
// The back-key listener; true when it took the key.
bool onBackKey(const eng::KeyEvent& event);
// Goes to a scene behind a fade to black.
void gotoSceneFaded(const std::string& name, nlohmann::json params = nlohmann::json::object());
