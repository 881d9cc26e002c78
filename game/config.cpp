/*
 * Reads "key = value" text into the build settings, one trimmed line at a time. Only keys named in
 * the text are touched, so a second apply layers over the first, and the last of several equal
 * keys wins.
 */
#include "game/config.h"

namespace {
std::string_view trim(std::string_view s) {
    const char* ws = " \t\r\n";
    auto b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) return {};
    auto e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}
}  // namespace

void BuildSettings::apply(std::string_view text) {
    while (!text.empty()) {
        // A lone carriage return ends a line too (files from old Mac editors): no value
        // may carry one into an address or a header.
        auto nl = text.find_first_of("\r\n");
        std::string_view line = trim(text.substr(0, nl));
        // Skips one line-end character; for "\r\n" the second then yields an empty line, which is
        // ignored.
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        if (line.empty() || line.front() == '#') continue;
        // Splits at the first '=' only, so "store_url = a?b=c" keeps "a?b=c" as its value.
        auto eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        std::string_view key = trim(line.substr(0, eq));
        std::string value(trim(line.substr(eq + 1)));
        if (key == "analytics_url")
            analytics_url = value;
        else if (key == "analytics_user")
            analytics_user = value;
        else if (key == "analytics_password")
            analytics_password = value;
        else if (key == "homepage_url")
            homepage_url = value;
        else if (key == "support_mail")
            support_mail = value;
        else if (key == "store_url")
            store_url = value;
        else if (key == "moregames_url")
            moregames_url = value;
    }
}
