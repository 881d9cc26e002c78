#pragma once
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/headless/Harness.h"

namespace benchart {

// Pictures for the benchmarks, written once per run: soft discs of a few colours.
inline std::filesystem::path dir() {
    static std::filesystem::path d = [] {
        auto p = std::filesystem::temp_directory_path() / "zolvy-bench-art";
        std::filesystem::create_directories(p);
        return p;
    }();
    return d;
}

// A soft disc as a 32-bit BMP (the engine loads BMP as well as PNG, and this needs no
// image library here). greyMask writes it as a white-on-black mask instead.
inline bool writeDiscBmp(const std::filesystem::path& p, int w, int h, std::uint8_t r,
                         std::uint8_t g, std::uint8_t b, bool greyMask = false) {
    std::vector<std::uint8_t> px(std::size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float dx = (float(x) + 0.5f) / float(w) - 0.5f,
                  dy = (float(y) + 0.5f) / float(h) - 0.5f;
            float d = std::sqrt(dx * dx + dy * dy);
            float a = d < 0.45f ? 1.0f : (d < 0.5f ? (0.5f - d) / 0.05f : 0.0f);
            std::uint8_t* q = &px[(std::size_t(h - 1 - y) * w + x) * 4];  // BMP rows bottom-up
            if (greyMask) {
                q[0] = q[1] = q[2] = std::uint8_t(a * 255);
                q[3] = 255;
            } else {
                q[0] = b;
                q[1] = g;
                q[2] = r;
                q[3] = std::uint8_t(a * 255);
            }
        }
    // BITMAPV4 header so that the alpha channel is honoured.
    std::vector<std::uint8_t> f(14 + 108);
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) f[at + i] = std::uint8_t(v >> (8 * i));
    };
    f[0] = 'B';
    f[1] = 'M';
    put32(2, std::uint32_t(f.size() + px.size()));
    put32(10, std::uint32_t(f.size()));
    put32(14, 108);
    put32(18, std::uint32_t(w));
    put32(22, std::uint32_t(h));
    f[26] = 1;
    f[28] = 32;
    put32(30, 3);  // bitfields
    put32(34, std::uint32_t(px.size()));
    put32(54, 0x00ff0000);
    put32(58, 0x0000ff00);
    put32(62, 0x000000ff);
    put32(66, 0xff000000);
    std::FILE* out = std::fopen(p.string().c_str(), "wb");
    if (!out) return false;
    std::fwrite(f.data(), 1, f.size(), out);
    std::fwrite(px.data(), 1, px.size(), out);
    return std::fclose(out) == 0;
}

}  // namespace benchart
