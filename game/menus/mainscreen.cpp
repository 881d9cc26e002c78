#include "game/menus/mainscreen.h"

#include "engine/app/Engine.h"
#include "game/globals.h"

void mainscreen::create(const eng::SceneEvent&) {
    GB.prevscreen.reset();
    if (GB.engine) {
        eng::Engine& en = *GB.engine;
        // Covers the margins of any window shape: a soft sky blue.
        auto bg = en.newRect(float(getXOffset()), float(getYOffset()), en.visibleWidth(),
                             en.visibleHeight());
        bg->setFillColor(0.62f, 0.82f, 0.93f);
        view->insert(bg);
    }
    screenFadeOut();
}

void mainscreen::show(const eng::SceneEvent& e) {
    if (e.phase == "did") screenFadeOut();
}

void mainscreen::hide(const eng::SceneEvent& e) {
    if (e.phase == "will") clean_scene();
}
