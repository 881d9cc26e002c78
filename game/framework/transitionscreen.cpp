/*
 * Once shown, fades to black and then goes to the scene named in "goto"; clean_scene runs as the
 * hide begins.
 */
#include "game/framework/transitionscreen.h"

#include "engine/scene/SceneManager.h"
#include "game/globals.h"

void transitionscreen::show(const eng::SceneEvent& e) {
    if (e.phase != "did") return;
    const std::string next = e.params.value("goto", "");
    screenFadeIn([next] {
        if (GB.scenes) GB.scenes->gotoScene(next);
    });
}

void transitionscreen::hide(const eng::SceneEvent& e) {
    if (e.phase == "will") clean_scene();
}
