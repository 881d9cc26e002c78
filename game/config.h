#pragma once
#include <optional>
#include <string>
#include <string_view>

// Fixed configuration of the app.
namespace config {
// The content area every scene lays out (landscape).
inline constexpr int contentWidth = 800;
inline constexpr int contentHeight = 480;
inline constexpr int fps = 30;
// High-resolution art: the file variant with this suffix, from this display scale on.
inline constexpr const char* imageSuffix = "@2x";
inline constexpr double imageSuffixScale = 1.5;
// The build's configuration file, installed with the game and overridable per user.
inline constexpr const char* buildFileName = "zolvy-paint.conf";
}  // namespace config

// The addresses and credentials of the build, read at start from the configuration file.
// Nothing here is compiled into the binary, and none of it is ever logged.
struct BuildSettings {
    std::string analytics_url;       // scheme and host of the maker's service; empty: send nothing
    std::string analytics_user;      // HTTP Basic user name
    std::string analytics_password;  // HTTP Basic password
    std::string homepage_url;
    std::string support_mail;
    std::string store_url;
    std::string moregames_url;

    // Applies the "key = value" lines of text over these settings; lines starting with '#'
    // and blank lines are skipped, unknown keys ignored. An empty value clears a key.
    void apply(std::string_view text);
};
