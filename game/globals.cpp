#include "game/globals.h"

#include <cstdio>
#include <iostream>

#include "engine/time/Timers.h"

eng::TimerHandle timer_add(double delayMs, std::function<void()> fn, int count) {
    // The callback needs its own handle; a shared slot filled after add() gives it that.
    auto self = std::make_shared<eng::TimerHandle>();
    eng::TimerHandle h = GB.timerService->add(
        delayMs,
        [fn = std::move(fn), self, count] {
            fn();
            if (count > 0) find_and_remove(GB.timers, *self);
        },
        count);
    *self = h;
    GB.timers.push_back(h);
    return h;
}

void enterframe_add(FrameFn fn) {
    GB.enterframe_listeners->push_back(std::move(fn));
}

void enterframe_remove(const FrameFn& fn) {
    find_and_remove(*GB.enterframe_listeners, fn);
}

void enterframe_dispatch(const FrameEvent& event) {
    // Walk the list as it stands by position, with its length taken once: clean_scene
    // empties this very list, and a removal moves the entries behind it up.
    const std::shared_ptr<FrameList> list = GB.enterframe_listeners;
    const std::size_t n = list->size();
    for (std::size_t i = 0; i < n && i < list->size(); ++i) {
        // Hold the function: it may remove itself while it runs.
        FrameFn fn = (*list)[i];
        if (fn && *fn) (*fn)(event);
    }
}

namespace prdetail {
std::string number(double v) {
    char buf[32];
    if (v == double(static_cast<long long>(v)))
        std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
    else
        std::snprintf(buf, sizeof buf, "%.14g", v);
    return buf;
}
}  // namespace prdetail

bool pr_enabled() {
    const auto& s = GB.GD.settings;
    auto it = s.find("debug");
    return it == s.end() || !(it->is_boolean() && !it->get<bool>());
}

void console_line(const std::string& line) {
    if (GB.console)
        GB.console(line);
    else
        std::cout << line << std::endl;
}
