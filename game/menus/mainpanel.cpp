#include "game/menus/mainpanel.h"

#include "engine/app/Engine.h"
#include "game/config.h"
#include "game/globals.h"
#include "game/menus/mainscreen.h"

void MainPanel::build() {
    ++opening_;
    if (!GB.engine) return;
    eng::Engine& en = *GB.engine;
    group = en.newGroup();
    en.overlayLayer().insert(group);
    // Opened during a fade, the panel fades with the screen instead of lying over the black.
    if (GB.fade_rect) GB.fade_rect->toFront();
    const float vw = en.visibleWidth(), vh = en.visibleHeight();
    auto dim = en.newRect(config::contentWidth / 2.0f - vw / 2,
                          config::contentHeight / 2.0f - vh / 2, vw, vh);
    dim->setFillColor(0, 0, 0);
    dim->alpha = 0.1f;
    dim->addTouchListener([](eng::TouchEvent&) { return true; });
    en.coverVisibleArea(dim);
    group->insert(dim);
    content = en.newGroup();
    group->insert(content);
    if (screen_.captionLayer) screen_.captionLayer->isVisible = false;
    place("bubble", 87, 23);
}

void MainPanel::removeGroup() {
    ++opening_;
    if (group) group->removeSelf();
    group.reset();
    content.reset();
}

void MainPanel::placeSceneryAndBack() {
    place("molbert", 68, 334);
    place("mailbox", 620, 349);
    place("bird", 689, 314);
    button("back_main", 101, 356, [this] { close(); });
}

void MainPanel::takeBackKey() {
    const int opening = opening_;
    GB.onKeyBack = [this, opening] {
        if (isOpen() && opening_ == opening) close();
    };
}

std::shared_ptr<eng::Image> MainPanel::place(const std::string& name, float x, float y) {
    if (!content) return nullptr;
    return GB.ih.findInSheets(name, screen_.sheet_list, x, y, content.get());
}

std::shared_ptr<eng::Image> MainPanel::button(const std::string& name, float x, float y,
                                              std::function<void()> action, bool filterMultiClick) {
    auto img = place(name, x, y);
    if (!img) return nullptr;
    ButtonParams bp;
    bp.btn = img;
    bp.filterMultiClick = filterMultiClick;
    const int opening = opening_;
    // A finger that pressed before a gate opened over the panel lifts under the gate: the
    // panel's buttons wait until it is gone.
    bp.onRelease = [this, opening, action = std::move(action)](const eng::TouchEvent*) {
        if (isOpen() && opening_ == opening && !GB.parentcontrol.isOpen()) action();
    };
    GB.ih.newButtonFromElement(bp);
    return img;
}
