/*
 * Fills the settings panel and applies each choice at once to the settings in memory; close writes
 * them to storage. open builds everything from the current settings, so a change of language
 * simply removes the group and opens the panel again. The main screen behind it is told to place
 * its like text after a choice and its caption on closing.
 */
#include "game/menus/settingspanel.h"

#include <array>

#include "game/globals.h"
#include "game/menus/mainscreen.h"

namespace {

struct Row {
    const char* lang;
    settingspanel::LanguagePlaces at;
};
// In the order the choices are laid: three columns of check boxes (x 230, 407, 614).
constexpr std::array<Row, 10> kRows{{
    {"en", {{153, 162}, {230, 146}, {336, 363}, {175, 104}, {520, 64}}},
    {"ru", {{322, 161}, {407, 147}, {319, 364}, {175, 104}, {528, 52}}},
    {"es", {{534, 162}, {614, 146}, {324, 363}, {175, 104}, {507, 52}}},
    {"fr", {{141, 215}, {230, 202}, {312, 363}, {175, 104}, {508, 52}}},
    {"de", {{320, 216}, {407, 200}, {336, 363}, {175, 104}, {492, 52}}},
    {"pt", {{509, 215}, {614, 199}, {323, 363}, {175, 104}, {528, 52}}},
    {"it", {{151, 269}, {230, 254}, {324, 363}, {175, 104}, {530, 52}}},
    {"ko", {{344, 267}, {407, 254}, {342, 358}, {178, 96}, {519, 60}}},
    {"ja", {{170, 321}, {230, 307}, {302, 364}, {177, 96}, {480, 60}}},
    {"zh", {{571, 268}, {614, 254}, {343, 359}, {177, 96}, {502, 60}}},
}};

// A missing or non-string setting gives "", which matches no row.
std::string currentLang() {
    auto it = GB.GD.settings.find("lang");
    return it != GB.GD.settings.end() && it->is_string() ? it->get<std::string>() : "";
}

bool musicIsOn() {
    auto it = GB.GD.settings.find("musicOn");
    // Only false keeps the music off, as for the sound module.
    return !(it != GB.GD.settings.end() && it->is_boolean() && !it->get<bool>());
}

}  // namespace

std::optional<settingspanel::LanguagePlaces> settingspanel::places(const std::string& lang) {
    for (const Row& r : kRows)
        if (lang == r.lang) return r.at;
    return std::nullopt;
}

void settingspanel::open() {
    build();
    // With no content there is nothing to fill, and the back key is left alone.
    if (!content) return;
    place("gear", 120, 47);
    button("reset", 630, 47, [this] { reset(); });
    // Each picture shows the present state, so its release does the opposite: "music_on" turns the
    // music off. Both are created, and showMusic leaves one visible.
    musicOnButton = button(
        "music_on", 402, 340, [this] { musicOff(); }, false);
    musicOffButton = button(
        "music_off", 407, 343, [this] { musicOn(); }, false);
    showMusic(musicIsOn());

    // A language outside the ten gets no texts and no ticked box.
    const std::string lang = currentLang();
    if (auto at = places(lang)) {
        place("settings_txt_" + lang, 174, 55);
        place("music_txt_" + lang, at->music.x, at->music.y);
        place("lang_txt_" + lang, at->lang.x, at->lang.y);
        place("reset_txt_" + lang, at->reset.x, at->reset.y);
    }
    // All ten names are laid whatever the language, so a player can find their own even from a
    // foreign one.
    for (const Row& r : kRows) place(r.lang, r.at.label.x, r.at.label.y);
    for (const Row& r : kRows) {
        const std::string code = r.lang;
        button(code == lang ? "check_on" : "check_off", r.at.check.x, r.at.check.y,
               [this, code] { choose(code); });
    }
    placeSceneryAndBack();
    takeBackKey();
}

// The caption is placed again because the language may have changed while the panel was open.
void settingspanel::close() {
    GB.onKeyBack = nullptr;
    GB.GD.save();
    removeGroup();
    musicOnButton.reset();
    musicOffButton.reset();
    screen_.placeCaption();
    if (screen_.captionLayer) screen_.captionLayer->isVisible = true;
}

void settingspanel::reset() {
    // Every stored best count goes to 0; the levels keep their entries, so the thresholds
    // alone decide what opens again.
    auto done = GB.GD.settings.find("completed_levels");
    // The loops bind references, so the zeros land in the settings themselves; a pack whose value
    // is not an object is skipped.
    if (done != GB.GD.settings.end() && done->is_object())
        for (auto& [pack, levels] : done->items())
            if (levels.is_object())
                for (auto& [level, stars] : levels.items()) stars = 0;
    GB.GD.settings["show_tutorial"] = true;
}

void settingspanel::musicOff() {
    GB.GD.settings["musicOn"] = false;
    showMusic(false);
    GB.sfx.stop(eng::Mixer::kMusicChannel);
}

void settingspanel::musicOn() {
    // Set before play, since the sound module also keeps the music off while this is false.
    GB.GD.settings["musicOn"] = true;
    showMusic(true);
    GB.sfx.play(GB.sfx.main_theme, {eng::Mixer::kMusicChannel, -1});
}

void settingspanel::showMusic(bool on) {
    if (musicOnButton) musicOnButton->isVisible = on;
    if (musicOffButton) musicOffButton->isVisible = !on;
}

// The language is stored first because open reads it back: after "fr" the panel shows
// "settings_txt_fr" and the tick stands at the French box. The old group goes before open builds a
// new one.
void settingspanel::choose(const std::string& lang) {
    GB.GD.settings["lang"] = lang;
    removeGroup();
    screen_.placeLikeText();
    open();
}
