#pragma once
#include <string>
#include <string_view>

#include "engine/platform/Environment.h"

namespace eng {

// Questions the game asks about the machine it runs on. On the Linux desktop:
// - name() is "Linux"; the desktop has a back key (Escape and Backspace);
// - there is no app store to target ("none"), no advertising identifier (""), no
//   simulator, and no music of the user's own that the game could be mixed against.
class Platform {
  public:
    explicit Platform(EnvLookup env = ::getenv) : env_(std::move(env)) {}

    std::string name() const { return "Linux"; }
    bool hasBackKey() const { return true; }
    std::string targetStore() const { return "none"; }
    // The language part of the user's locale as text, e.g. "ru"; "en" when unknown.
    std::string language() const;
    bool isSimulator() const { return false; }
    std::string advertisingId() const { return {}; }
    bool userMusicIsPlaying() const { return false; }

  private:
    EnvLookup env_;
};

// The language of a locale chosen the way the C library chooses it for messages: the
// first set and non-empty of LC_ALL, LC_MESSAGES, LANG; the part before '_', '.' or '@'
// ("pt_BR.UTF-8" gives "pt"); "C", "POSIX" and nothing at all give "en". The case is kept.
std::string localeLanguage(std::string_view lcAll, std::string_view lcMessages,
                           std::string_view lang);

}  // namespace eng
