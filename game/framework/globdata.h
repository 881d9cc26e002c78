#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// The settings and progress store: one JSON object kept in "settings.json" in the
// documents folder, loaded, completed, counted and saved once at start-up.
class globdata {
  public:
    std::string filename = "settings.json";
    nlohmann::json settings = nlohmann::json::object();

    // Reads the file, then setDefault(). localeLanguage is the platform's locale language.
    // A damaged file is first kept as "settings.json.bad"; a file that is there but cannot
    // be read (or kept aside) is never saved over in this run.
    void load(std::string_view localeLanguage);
    // Completes the record from the defaults, counts the start and saves.
    void setDefault(std::string_view localeLanguage);
    // Writes the whole record; false when the file could not be written, when this run
    // must not replace it, or when the record nests too deeply to be stored.
    bool save();

    // The built-in record of defaults, lang "en".
    static nlohmann::json defaults();
    // The language that a locale language gives while no language is stored.
    static std::string langFromLocale(std::string_view localeLanguage);
    // Drops every stored value whose type differs from what the store expects, so that its
    // default takes its place; everything else, unknown keys included, is kept.
    static void dropWrongTypes(nlohmann::json& stored, const nlohmann::json& defaults);

  private:
    bool saveRefused_ = false;
};

// Progress over the settings record (global functions of the game).
void setLevelEnded(const std::string& pack, const std::string& level, int stars = 0);
int getTotalStars(const std::string& pack);
std::optional<int> getLevelRequiredStars(const std::string& pack, const std::string& level);
