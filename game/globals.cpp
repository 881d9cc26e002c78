/*
 * Works on the registry GB. Timers, frame functions and descriptor names are noted on its lists as
 * they are added, and clean_scene empties those lists when a scene goes. Fades share one rectangle
 * and one transition handle, so createFadeRect must have run before the first fade, and a new fade
 * replaces the running one. A scene change by gotoSceneFaded or the back key waits for the fade to
 * black to complete.
 */
#include "game/globals.h"

#include <cstdio>
#include <iostream>

#include "engine/app/Engine.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Platform.h"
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
    // The second test ends the walk once clean_scene has cleared the list: functions added after
    // that go into its replacement and wait for the next frame. If A in [A, B, C] removes itself,
    // C runs next and B waits for the next frame.
    for (std::size_t i = 0; i < n && i < list->size(); ++i) {
        // Hold the function: it may remove itself while it runs.
        FrameFn fn = (*list)[i];
        if (fn && *fn) (*fn)(event);
    }
}

namespace prdetail {
std::string number(double v) {
    char buf[32];
    // A whole number prints without a fraction: 3.0 gives "3", while 0.5 gives "0.5".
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
    // Only a boolean false silences the output; a missing or non-boolean value leaves it on.
    return it == s.end() || !(it->is_boolean() && !it->get<bool>());
}

void console_line(const std::string& line) {
    if (GB.console)
        GB.console(line);
    else
        std::cout << line << std::endl;
}

double getXOffset() {
    return GB.engine ? GB.engine->xOffset() : 0.0;
}
double getYOffset() {
    return GB.engine ? GB.engine->yOffset() : 0.0;
}

std::shared_ptr<const Descriptor> atlas_add(const std::string& module_name) {
    std::shared_ptr<const Descriptor> d;
    if (auto it = GB.loadedModules.find(module_name); it != GB.loadedModules.end()) {
        d = it->second;
    } else {
        const std::string file = Descriptor::fileOf(module_name);
        std::optional<std::string> text;
        // A leading "res/" is dropped, so "res/a" is read as "a".
        if (GB.files)
            text = GB.files->resources().read(file.rfind("res/", 0) == 0 ? file.substr(4) : file);
        std::string error = "missing file";
        if (text) d = Descriptor::fromText(module_name, *text, error);
        if (!d) {
            eng::logError("descriptor " + module_name + ": " + error);
            return nullptr;
        }
        GB.loadedModules[module_name] = d;
    }
    // Noted on a cache hit too. A name may then stand in the list twice, and its second erase in
    // clean_scene does nothing.
    GB.atlases.push_back(module_name);
    return d;
}

namespace {
void fadeTo(float alpha, const char* report, std::function<void()> fn) {
    pr(report);
    GB.fade.cancel();
    // fn is dropped here, not called, so a scene change waiting on it does not happen.
    if (!GB.fade_rect || !GB.transitions) return;
    // Over everything on the stage, and over the whole window even after a resize.
    GB.fade_rect->toFront();
    if (GB.engine) {
        GB.fade_rect->setWidth(GB.engine->visibleWidth());
        GB.fade_rect->setHeight(GB.engine->visibleHeight());
    }
    eng::TransitionParams p;
    p.alpha = alpha;
    p.time = 800;
    p.easing = eng::Easing::Linear;
    p.onComplete = std::move(fn);
    GB.fade = GB.transitions->to(GB.fade_rect, std::move(p));
}
}  // namespace

void screenFadeIn(std::function<void()> fn) {
    fadeTo(1, "fade_rect to black", std::move(fn));
}
void screenFadeOut(std::function<void()> fn) {
    fadeTo(0, "fade_rect to transparent", std::move(fn));
}

void createFadeRect() {
    if (!GB.engine) return;
    eng::Engine& e = *GB.engine;
    // As large as the visible area, centred on the content area.
    auto r = e.newRect(0, 0, e.visibleWidth(), e.visibleHeight());
    r->anchorX = r->anchorY = 0.5f;
    r->x = config::contentWidth / 2.0f;
    r->y = config::contentHeight / 2.0f;
    r->setFillColor(0, 0, 0, 1);
    // Opaque from the start, so the stage stays hidden until a screenFadeOut.
    r->alpha = 1;
    e.overlayLayer().insert(r);
    e.coverVisibleArea(r);
    GB.fade_rect = r;
}

StageOverlay overlay_add(float dimAlpha) {
    StageOverlay o;
    eng::Engine& e = *GB.engine;
    o.group = e.newGroup();
    e.overlayLayer().insert(o.group);
    if (GB.fade_rect) GB.fade_rect->toFront();
    const float vw = e.visibleWidth(), vh = e.visibleHeight();
    // The position given is the top-left corner: a content width of 400 and a visible width of 500
    // put it at 200 - 250 = -50.
    o.dimmer = e.newRect(config::contentWidth / 2.0f - vw / 2,
                         config::contentHeight / 2.0f - vh / 2, vw, vh);
    o.dimmer->setFillColor(0, 0, 0);
    o.dimmer->alpha = dimAlpha;
    o.dimmer->addTouchListener([](eng::TouchEvent&) { return true; });
    e.coverVisibleArea(o.dimmer);
    o.group->insert(o.dimmer);
    o.content = e.newGroup();
    o.group->insert(o.content);
    return o;
}

void clean_scene() {
    pr("cleaning up scene");
    if (GB.transitions) GB.transitions->cancelAll();
    if (GB.particles) GB.particles->clear();
    // Moved out first, so that nothing a cancel changes in GB.timers can disturb the loop.
    auto timers = std::move(GB.timers);
    GB.timers = {};
    for (auto& t : timers) t.cancel();
    // Cleared as well as replaced: a dispatch in progress still holds the old list and must find
    // it empty.
    GB.enterframe_listeners->clear();
    GB.enterframe_listeners = std::make_shared<FrameList>();
    for (const auto& name : GB.atlases) GB.loadedModules.erase(name);
    GB.atlases.clear();
    // Channel 1 carries the music, which may play on into the next scene.
    GB.sfx.stopAllChannels(1);
    GB.sfx.removeAllSounds();
    GB.ih.setDefault();
    // Catches any transition started by the steps since the first call.
    if (GB.transitions) GB.transitions->cancelAll();
}

bool onBackKey(const eng::KeyEvent& event) {
    // Our desktop has a back key (Escape, Backspace), like the phone platforms.
    const bool backPlatform = GB.platform ? GB.platform->hasBackKey() : true;
    if (event.phase != "up" || !backPlatform) return false;
    if (event.keyName != "back") return false;
    if (GB.onKeyBack) {
        // Runs a copy, because the handler may replace GB.onKeyBack while it is running.
        auto handler = GB.onKeyBack;
        handler();
        return true;
    }
    if (GB.prevscreen) {
        gotoSceneFaded(*GB.prevscreen, {{"fromlevel", "key_back"}});
        return true;
    }
    return false;
}

void gotoSceneFaded(const std::string& name, nlohmann::json params) {
    // Both are captured by copy: the fade takes 800 ms, and name may refer to GB.prevscreen, which
    // can change meanwhile.
    screenFadeIn([name, params] {
        if (GB.scenes) GB.scenes->gotoScene(name, params);
    });
}
