/*
 * Gives the scene manager one factory per menu screen.
 */
#include "game/menus/menuscenes.h"

#include "game/menus/levelsscreen.h"
#include "game/menus/mainscreen.h"
#include "game/menus/packsscreen.h"

void registerMenuScenes(eng::SceneManager& sm) {
    sm.registerScene(mainscreen::kName, [] { return std::make_unique<mainscreen>(); });
    sm.registerScene(packsscreen::kName, [] { return std::make_unique<packsscreen>(); });
    // One class serves all four packs; the factory keeps only a pointer, so the pack must outlive
    // it.
    for (const LevelsPack* p :
         {&levelsPackColor(), &levelsPackRight(), &levelsPackSimple(), &levelsPackSymmetry()})
        sm.registerScene(p->scene(), [p] { return std::make_unique<levelsscreen>(*p); });
}
