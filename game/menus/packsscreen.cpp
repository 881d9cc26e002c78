/*
 * Builds the choice of packs in one pass: the sheets are collected, three groups are stacked, and
 * background, tiles, labels and back button are placed in them from fixed coordinates. The stored
 * language picks both the label frames and their positions. Releasing a tile fades to the level
 * screen of its pack. No scene member holds any of this, so each button's closure carries what it
 * needs by value.
 */
#include "game/menus/packsscreen.h"

#include <array>
#include <map>

#include "engine/app/Engine.h"
#include "game/globals.h"

namespace {

struct Tile {
    // Both the frame name of the tile and the end of its scene name, so a change here must match
    // the sheet and the registered level screens.
    const char* pack;
    float x, y;
};
// Bottom to top, as they are laid.
constexpr std::array<Tile, 4> kTiles{{
    {"color", 152, 31},
    {"symmetry", 405, 33},
    {"simple", 161, 249},
    {"right", 419, 237},
}};
// Each name needs a table with an "en" entry in labelTables, because create uses the English
// position without testing it.
constexpr std::array<const char*, 4> kLabelOrder{"right", "color", "simple", "symmetry"};

using Table = std::map<std::string, packsscreen::Point>;
const std::map<std::string, Table>& labelTables() {
    static const std::map<std::string, Table> t{
        {"color",
         {{"en", {217, 148}},
          {"ru", {215, 146}},
          {"es", {208, 148}},
          {"fr", {200, 148}},
          {"de", {230, 149}},
          {"pt", {217, 148}},
          {"it", {211, 148}},
          {"ko", {224, 155}},
          {"ja", {237, 155}},
          {"zh", {225, 155}}}},
        {"symmetry",
         {{"en", {467, 159}},
          {"ru", {458, 158}},
          {"es", {478, 158}},
          {"fr", {475, 158}},
          {"de", {449, 158}},
          {"pt", {478, 158}},
          {"it", {466, 158}},
          {"ko", {510, 156}},
          {"ja", {497, 156}},
          {"zh", {509, 157}}}},
        {"simple",
         {{"en", {202, 361}},
          {"ru", {186, 362}},
          {"es", {198, 360}},
          {"fr", {220, 361}},
          {"de", {183, 364}},
          {"pt", {198, 360}},
          {"it", {194, 360}},
          {"ko", {208, 369}},
          {"ja", {209, 369}},
          {"zh", {221, 369}}}},
        {"right",
         {{"en", {487, 366}},
          {"ru", {447, 362}},
          {"es", {464, 366}},
          {"fr", {458, 365}},
          {"de", {450, 360}},
          {"pt", {472, 366}},
          {"it", {484, 365}},
          {"ko", {464, 374}},
          {"ja", {478, 375}},
          {"zh", {466, 375}}}},
    };
    return t;
}

// A missing or non-string setting gives "", which no label table holds, so the labels come out in
// English.
std::string settingsLang() {
    auto it = GB.GD.settings.find("lang");
    return it != GB.GD.settings.end() && it->is_string() ? it->get<std::string>() : "";
}

}  // namespace

// An unknown pack gives nothing too, just like an unknown language.
std::optional<packsscreen::Point> packsscreen::labelPosition(const std::string& pack,
                                                             const std::string& lang) {
    auto t = labelTables().find(pack);
    if (t == labelTables().end()) return std::nullopt;
    auto p = t->second.find(lang);
    if (p == t->second.end()) return std::nullopt;
    return p->second;
}

void packsscreen::create(const eng::SceneEvent&) {
    GB.analytics.logEvent("Packsscreen");
    GB.prevscreen = "mainscreen";
    SheetList sheets = GB.ih.collectSheets(
        "res.packsscreen", {"packsscreen_atlas", "packsscreen", AtlasEntry{"res.common"}});
    // The groups below come from the engine; without one the scene stays empty.
    if (!GB.engine) return;
    eng::Engine& en = *GB.engine;
    auto back = en.newGroup(), tiles = en.newGroup(), top = en.newGroup();
    view->insert(back);
    view->insert(tiles);
    view->insert(top);
    GB.sfx.play(GB.sfx.main_theme, {eng::Mixer::kMusicChannel, -1});
    std::string lang = settingsLang();

    if (auto bg = GB.ih.findInSheets("bg", sheets, 0, 0, back.get())) {
        // Centres the picture on (400, 240) whatever its size: a width of 960 gives x = 400 - 480
        // = -80.
        bg->x = 400 - bg->width() / 2;
        bg->y = 240 - bg->height() / 2;
    }
    for (const Tile& t : kTiles) {
        auto img = GB.ih.findInSheets(t.pack, sheets, t.x, t.y, tiles.get());
        if (!img) continue;
        ButtonParams bp;
        bp.btn = img;
        bp.clickScale = 0.96f;
        // The full name is built now and owned by the closure: "color" gives "levelsscreen_color".
        bp.onRelease = [scene = std::string("levelsscreen_") + t.pack](const eng::TouchEvent*) {
            gotoSceneFaded(scene);
        };
        GB.ih.newButtonFromElement(bp);
    }
    // A language without a label falls back on English for this label and the rest.
    for (const char* pack : kLabelOrder) {
        auto at = labelPosition(pack, lang);
        if (!at) {
            // lang itself changes, since the frame name below must use the same language as the
            // position. All four tables hold the same ten languages, so the switch happens at the
            // first label or not at all.
            lang = "en";
            at = labelPosition(pack, lang);
        }
        GB.ih.findInSheets(std::string("txt_") + pack + "_" + lang, sheets, at->x, at->y,
                           tiles.get());
    }
    if (auto btn = GB.ih.findInSheets("back_red", sheets, float(getXOffset() + 20),
                                      float(getYOffset() + 20), top.get())) {
        ButtonParams bp;
        bp.btn = btn;
        bp.onRelease = [](const eng::TouchEvent*) { gotoSceneFaded("mainscreen"); };
        GB.ih.newButtonFromElement(bp);
    }
    screenFadeOut();
}

void packsscreen::show(const eng::SceneEvent& e) {
    if (e.phase == "did") screenFadeOut();
}

void packsscreen::hide(const eng::SceneEvent& e) {
    if (e.phase == "will") clean_scene();
}
