/*
 * Derives the user's language from the locale variables; an unset one is read as empty, so the
 * next in line is tried.
 */
#include "engine/platform/Platform.h"

namespace eng {

std::string localeLanguage(std::string_view lcAll, std::string_view lcMessages,
                           std::string_view lang) {
    std::string_view locale = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
    std::string_view part = locale.substr(0, locale.find_first_of("_.@"));
    // "C.UTF-8" has been cut to "C" by now, so it gives "en" too.
    if (part.empty() || part == "C" || part == "POSIX") return "en";
    return std::string(part);
}

std::string Platform::language() const {
    auto get = [&](const char* key) -> std::string_view {
        const char* v = env_(key);
        return v ? std::string_view(v) : std::string_view();
    };
    return localeLanguage(get("LC_ALL"), get("LC_MESSAGES"), get("LANG"));
}

}  // namespace eng
