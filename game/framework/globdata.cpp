/*
 * Keeps the settings record in memory and in its file, and answers questions about star progress
 * from it. load() reads the file and passes on to setDefault(), which drops values of the wrong
 * type, fills the gaps, counts the start and saves. When load() finds a file it must not replace,
 * saveRefused_ turns later saves into a plain false. The free functions work on the record in
 * GB.GD.
 */
#include "game/framework/globdata.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "engine/net/Json.h"
#include "game/globals.h"

using nlohmann::json;

namespace {

// Names the values by position from 1: {0, 1, 2} gives l01: 0, l02: 1, l03: 2.
json thresholds(std::initializer_list<int> values) {
    json t = json::object();
    int i = 1;
    for (int v : values) {
        char name[16];
        std::snprintf(name, sizeof name, "l%02d", i++);
        t[name] = v;
    }
    return t;
}

// Whole and fractional numbers count as one kind. A default of another type, such as null or an
// array, accepts anything.
bool sameKind(const json& stored, const json& def) {
    if (def.is_boolean()) return stored.is_boolean();
    if (def.is_number()) return stored.is_number();
    if (def.is_string()) return stored.is_string();
    if (def.is_object()) return stored.is_object();
    return true;
}

// pack -> level -> number: a pack that is no record, or a count that is no number, goes.
void keepTableOfNumbers(json& table) {
    // erase() returns the element that follows, so the iterator is advanced only when nothing was
    // erased.
    for (auto pack = table.begin(); pack != table.end();) {
        if (!pack->is_object()) {
            pack = table.erase(pack);
            continue;
        }
        for (auto level = pack->begin(); level != pack->end();) {
            if (level->is_number())
                ++level;
            else
                level = pack->erase(level);
        }
        ++pack;
    }
}

// A damaged file may hold any number; past int's range it is clamped, not overflowed.
int toInt(double v) {
    return int(std::clamp(v, double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

}  // namespace

json globdata::defaults() {
    // The nested braces make an object, {"l01": 0}, not an array.
    json level1 = {{"l01", 0}};
    json colorRight = thresholds({0, 1, 2, 3, 5, 6, 10, 12, 14, 17, 20, 23});
    json simpleSymmetry = thresholds({0, 1, 2, 3, 5, 6, 7, 8, 10, 12, 14, 16, 24, 27, 30, 33});
    return {
        {"musicOn", true},
        {"soundOn", true},
        {"debug", false},
        {"debug_memory_usage_console", true},
        {"debug_perfomance", true},
        {"debug_boxes", false},
        {"start_count", 0},
        {"completed_levels",
         {{"color", level1}, {"simple", level1}, {"symmetry", level1}, {"right", level1}}},
        {"level_required_stars",
         {{"color", colorRight},
          {"right", colorRight},
          {"simple", simpleSymmetry},
          {"symmetry", simpleSymmetry}}},
        {"lang", "en"},
        {"show_tutorial", true},
    };
}

// The whole code must match, in any letter case: "FR" gives "fr", while "fr-CA" falls through to
// "en".
std::string globdata::langFromLocale(std::string_view localeLanguage) {
    std::string l(localeLanguage);
    std::transform(l.begin(), l.end(), l.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (l == "ru" || l == "pt" || l == "es" || l == "fr" || l == "de" || l == "it") return l;
    if (l == "kp" || l == "kr") return "ko";
    if (l == "jp") return "ja";
    if (l == "cn") return "zh";
    return "en";
}

void globdata::dropWrongTypes(json& stored, const json& defs) {
    // Walks the defaults and not the stored record, which is why unknown keys survive.
    for (const auto& [key, def] : defs.items()) {
        auto it = stored.find(key);
        if (it == stored.end()) continue;
        if (!sameKind(*it, def)) {
            stored.erase(it);
            continue;
        }
        if (key == "completed_levels" || key == "level_required_stars") keepTableOfNumbers(*it);
    }
    // moregames has no default, but whatever it holds must be a record.
    auto mg = stored.find("moregames");
    if (mg != stored.end() && !mg->is_object()) stored.erase(mg);
}

void globdata::load(std::string_view localeLanguage) {
    // Stays empty unless the file is read and parsed as an object; setDefault() then builds the
    // record from the defaults.
    settings = json::object();
    saveRefused_ = false;
    eng::ReadResult r = GB.documents ? GB.documents->readChecked(filename) : eng::ReadResult{};
    if (r.status == eng::ReadResult::Status::Failed) {
        // Progress may still be in there: starting over is fine, writing over it is not.
        saveRefused_ = true;
        eng::logError("settings: " + filename + " cannot be read, so this run will not save " +
                      "over it (" + r.error + ")");
    } else if (r.status == eng::ReadResult::Status::Ok) {
        auto parsed = eng::parseJson(r.text);
        if (parsed && parsed->is_object()) {
            // The damaged file has to be moved before setDefault(), whose save would otherwise
            // replace it.
            settings = std::move(*parsed);
        } else if (GB.documents->rename(filename, filename + ".bad")) {
            eng::logError("settings: " + filename + " is damaged; kept it as " + filename +
                          ".bad and started from the defaults");
        } else {
            saveRefused_ = true;
            eng::logError("settings: " + filename + " is damaged and could not be kept " +
                          "aside, so this run will not save over it");
        }
    }
    setDefault(localeLanguage);
}

void globdata::setDefault(std::string_view localeLanguage) {
    json defs = defaults();
    defs["lang"] = langFromLocale(localeLanguage);
    // Wrong types must go before the defaults are filled in, or they would count as present. It
    // also means start_count is a number when it is read below. A stored lang string wins over the
    // locale.
    dropWrongTypes(settings, defs);
    set_default_params(settings, defs);
    settings["start_count"] = settings["start_count"].get<double>() + 1;
    // Whole counts stay whole numbers in the file.
    double c = settings["start_count"].get<double>();
    // A stored 4 becomes 5.0 and is put back as 5, while 3.5 stays as it is. Below 9e15 a double
    // still holds whole numbers exactly, and the cast cannot overflow.
    if (std::fabs(c) < 9e15 && c == std::trunc(c))
        settings["start_count"] = static_cast<long long>(c);
    save();
}

bool globdata::save() {
    if (saveRefused_ || !GB.documents) return false;
    auto text = eng::dumpJson(settings);
    if (!text) {
        eng::logError("settings: the record nests too deeply to be saved");
        return false;
    }
    return GB.documents->write(filename, *text);
}

void setLevelEnded(const std::string& pack, const std::string& level, int stars) {
    json& levels = GB.GD.settings["completed_levels"][pack];
    auto it = levels.find(level);
    // Keeps the best result: with 2 stored, 1 star changes nothing and 3 stars replace it. A level
    // not yet listed is entered even with 0 stars.
    if (it == levels.end() || !it->is_number() || it->get<double>() < stars) levels[level] = stars;
    GB.GD.save();
}

// Sums what numbers the pack holds; an unknown pack gives 0. find() is used because operator[] on
// a const object must not be given a missing key.
int getTotalStars(const std::string& pack) {
    const json& s = GB.GD.settings;
    auto cl = s.find("completed_levels");
    if (cl == s.end() || !cl->is_object()) return 0;
    auto p = cl->find(pack);
    if (p == cl->end() || !p->is_object()) return 0;
    // Added up as double so that huge stored counts cannot overflow an int; toInt clamps the
    // result at the end.
    double total = 0;
    for (const auto& v : *p)
        if (v.is_number()) total += v.get<double>();
    return toInt(total);
}

// Nothing means that no threshold is stored, which differs from a threshold of 0. With the default
// table, "color" and "l07" give 10.
std::optional<int> getLevelRequiredStars(const std::string& pack, const std::string& level) {
    const json& s = GB.GD.settings;
    auto t = s.find("level_required_stars");
    if (t == s.end() || !t->is_object()) return std::nullopt;
    auto p = t->find(pack);
    if (p == t->end() || !p->is_object()) return std::nullopt;
    auto l = p->find(level);
    if (l == p->end() || !l->is_number()) return std::nullopt;
    return toInt(l->get<double>());
}
