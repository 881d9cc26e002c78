/*
 * Carries what the main screen's panels share: the overlay, the images placed on it and the guards
 * on its callbacks. build and removeGroup both raise opening_, and each button or back-key handler
 * remembers the value it was made under. A handler left from an earlier opening therefore finds
 * another number and does nothing.
 */
#include "game/menus/mainpanel.h"

#include "engine/app/Engine.h"
#include "game/config.h"
#include "game/globals.h"
#include "game/menus/mainscreen.h"

void MainPanel::build() {
    ++opening_;
    // group stays null here, so isOpen keeps saying false.
    if (!GB.engine) return;
    StageOverlay o = overlay_add(0.1f);
    group = o.group;
    content = o.content;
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
    // Opened at 1, closed at 2 and reopened at 3, a panel ignores a handler that still holds 1.
    const int opening = opening_;
    GB.onKeyBack = [this, opening] {
        if (isOpen() && opening_ == opening) close();
    };
}

std::shared_ptr<eng::Image> MainPanel::place(const std::string& name, float x, float y) {
    if (!content) return nullptr;
    // The images come from the main screen's sheets, so a panel can only be filled while that list
    // is loaded.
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
