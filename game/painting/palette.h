#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

// The ten paint colours and where each colour's pot stands at the right edge.
namespace palette {

struct Rgb {
    int r, g, b;  // 0..255
};

struct Slot {
    float x, y;  // top-left
};

struct PotSlots {
    int N;            // the pot frames' number ("kras<N>")
    Slot unselected;  // "n-kras<N>"
    Slot selected;    // "v-kras<N>", a little larger, so set up and left
    Slot plain;       // "kras<N>", the bubble stage's drop target
};

inline constexpr std::array<Rgb, 10> colors{{
    {255, 0, 0},      // c1 red
    {255, 80, 0},     // c2 orange
    {255, 212, 45},   // c3 yellow
    {129, 218, 17},   // c4 green
    {89, 243, 241},   // c5 cyan
    {42, 104, 207},   // c6 blue
    {146, 57, 229},   // c7 violet
    {241, 235, 221},  // c8 cream
    {150, 65, 0},     // c9 brown
    {23, 20, 39},     // c10 near-black
}};

inline constexpr std::array<PotSlots, 10> pots{{
    {1, {654, 22}, {647, 16}, {655, 23}},
    {2, {649, 105}, {643, 99}, {650, 106}},
    {3, {652, 185}, {646, 179}, {653, 186}},
    {4, {649, 270}, {643, 264}, {649, 271}},
    {5, {648, 354}, {642, 348}, {649, 355}},
    {6, {721, 65}, {715, 59}, {722, 65}},
    {7, {719, 146}, {713, 140}, {720, 146}},
    {8, {717, 227}, {712, 220}, {718, 228}},
    {9, {723, 310}, {718, 304}, {724, 311}},
    {10, {718, 386}, {713, 380}, {719, 387}},
}};

// The group number of a key "c1".."c10", or nothing for any other text.
inline std::optional<int> keyNumber(std::string_view key) {
    if (key.size() < 2 || key.size() > 3 || key[0] != 'c') return std::nullopt;
    int n = 0;
    for (char c : key.substr(1)) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (key[1] == '0' || n < 1 || n > 10) return std::nullopt;
    return n;
}

inline std::string keyOf(int n) {
    return "c" + std::to_string(n);
}

}  // namespace palette
