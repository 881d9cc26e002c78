/*
 * Describes the four level packs and builds the level-select screen that serves them all. The
 * pack's name picks the sheets, the grid's buttons and the star total, so one class is enough.
 * create fills three groups from back to front and keeps only the scroll view, which hide takes
 * down before the general scene cleanup.
 */
#include "game/menus/levelsscreen.h"

#include "engine/app/Engine.h"
#include "game/globals.h"
#include "game/painting/levelgrid.h"

const LevelsPack& levelsPackColor() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const LevelsPack p{"color", 12, "Levelsscreen_color"};
    return p;
}
const LevelsPack& levelsPackRight() {
    static const LevelsPack p{"right", 12, "Levelsscreen_right"};
    return p;
}
const LevelsPack& levelsPackSimple() {
    static const LevelsPack p{"simple", 16, "Levelsscreen_simple"};
    return p;
}
const LevelsPack& levelsPackSymmetry() {
    static const LevelsPack p{"symmetry", 16, "Levelsscreen_symmetry"};
    return p;
}

void levelsscreen::create(const eng::SceneEvent&) {
    GB.analytics.logEvent(pack_.event, {{"content_type", ""}});
    GB.prevscreen = "packsscreen";
    GB.sfx.play(GB.sfx.main_theme, {eng::Mixer::kMusicChannel, -1});

    const std::string& p = pack_.pack;
    SheetList sheets = GB.ih.collectSheets(
        "res.levelsscreen." + p,
        {"ls" + p + "_bg", "levelsscreen_" + p + "_atlas",
         AtlasEntry{"res.levelsscreen.nums_atlas"}, AtlasEntry{"res.levelsscreen.levelsscreen"},
         AtlasEntry{"res.common"}});

    // Without an engine the event, the return screen and the music are already set, but nothing is
    // drawn.
    if (!GB.engine) return;
    eng::Engine& en = *GB.engine;
    auto back = en.newGroup(), grid = en.newGroup(), top = en.newGroup();
    view->insert(back);
    view->insert(grid);
    view->insert(top);

    if (auto bg = GB.ih.findInSheets("bg", sheets, 0, 0, back.get())) {
        // Centres the picture on 400, 240 whatever its size: a width of 1000 gives x = -100.
        bg->x = 400 - bg->width() / 2;
        bg->y = 240 - bg->height() / 2;
    }
    GB.ih.findInSheets("star_circle", sheets, 689, 17, back.get());

    scrollView = levelgrid::setLevelsButtons(*grid, sheets, p, pack_.levels);

    levelgrid::drawNumber(sheets, getTotalStars(p), *top, 1, 736, 49, 2);
    // The offsets keep the button 20 units inside the visible corner when the window shows more
    // than the base area.
    if (auto btn = GB.ih.findInSheets("back_red", sheets, float(getXOffset() + 20),
                                      float(getYOffset() + 20), top.get())) {
        ButtonParams bp;
        bp.btn = btn;
        bp.onRelease = [](const eng::TouchEvent*) { gotoSceneFaded("packsscreen"); };
        GB.ih.newButtonFromElement(bp);
    }
    screenFadeOut();
}

void levelsscreen::show(const eng::SceneEvent& e) {
    if (e.phase == "did") screenFadeOut();
}

void levelsscreen::hide(const eng::SceneEvent& e) {
    if (e.phase != "will") return;
    // The scroll view exists only if create got as far as the grid.
    if (scrollView) {
        scrollView->removeSelf();
        scrollView.reset();
    }
    clean_scene();
}
