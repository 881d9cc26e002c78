// Small helpers shared by the generator: files, hashing, natural order, errors.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace artgen {

// Everything the generator refuses is reported as one of these, naming the item.
struct ArtError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string readFile(const std::filesystem::path& path);
// Writes only when the bytes differ, so unchanged outputs keep their timestamps.
bool writeFileIfChanged(const std::filesystem::path& path, std::string_view bytes);

uint64_t hashBytes(std::string_view bytes, uint64_t seed = 1469598103934665603ull);
std::string hexHash(uint64_t h);

// "c1-2" < "c1-10" < "c2-1": digit runs compare by value.
bool naturalLess(std::string_view a, std::string_view b);

// "res.color.l01.l01_atlas" -> "res/color/l01/l01_atlas.json"
std::string moduleToPath(std::string_view module);
// "res/tex_back.png" -> "res/tex_back@2x.png"
std::string at2x(std::string_view path);
bool endsWith(std::string_view s, std::string_view suffix);

}  // namespace artgen
