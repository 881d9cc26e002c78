/*
 * Lays out the about panel and leads its two links out of the game through the parental gate. open
 * builds the group before the images and takes the back key last; close gives the key up and shows
 * the caption again. Both gate callbacks hand the key back to the panel if it is still open.
 */
#include "game/menus/aboutpanel.h"

#include "engine/platform/Links.h"
#include "game/globals.h"
#include "game/menus/mainscreen.h"

void aboutpanel::open() {
    build();
    // Without an engine there is no content, and the back key stays untouched.
    if (!content) return;
    place("txt_title", 243, 61);
    place("txt_support", 223, 143);
    place("txt_copy", 229, 169);
    place("txt_download", 224, 217);
    button("txt_url", 273, 105, [this] { openHomePage(); });
    button("txt_email", 340, 140, [this] { mailSupport(); });
    // A picture only: the dimmer beneath takes its touches.
    place("btn_mendrak", 255, 251);
    placeSceneryAndBack();
    takeBackKey();
}

void aboutpanel::close() {
    GB.onKeyBack = nullptr;
    removeGroup();
    if (screen_.captionLayer) screen_.captionLayer->isVisible = true;
}

void aboutpanel::openHomePage() {
    leaveThroughGate(GB.build.homepage_url);
}

void aboutpanel::mailSupport() {
    // An unset address stays empty, since a bare "mailto:" would pass the empty check in
    // leaveThroughGate.
    leaveThroughGate(GB.build.support_mail.empty() ? "" : "mailto:" + GB.build.support_mail);
}

void aboutpanel::leaveThroughGate(std::string address) {
    // Two fingers on both links would stack two gates.
    if (GB.parentcontrol.isOpen()) return;
    GB.parentcontrol.init(
        [this, address] {
            // Nothing configured: nothing to open.
            if (!address.empty() && GB.links) GB.links->open(address);
            if (isOpen()) takeBackKey();
        },
        [this] {
            if (isOpen()) takeBackKey();
        });
}
