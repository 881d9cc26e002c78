/*
 * Shared helpers for the engine tests: a scratch folder, generated PNG files, a recorder for
 * engine error lines, a window configuration and a colour comparison. A test typically takes
 * tempDir() first, writes its pictures there, and starts a Harness from config(). LogCapture works
 * through the engine's one log sink, so it affects the whole process while it lives.
 */
#pragma once
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/display/Color.h"
#include "engine/headless/Harness.h"
#include "engine/log/Log.h"

namespace enginetest {

// A fresh folder per test for generated pictures and screenshots.
inline std::filesystem::path tempDir() {
    // There is a current test only while one is running, SetUp included, so this must not be
    // called from static initialisers.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto d = std::filesystem::temp_directory_path() /
             ("zolvy-engine-" + std::to_string(long(getpid())) + "-" + info->test_suite_name() +
              "-" + info->name());
    // Clears what an earlier run left behind. A second call within the same test gets the same
    // path and wipes the first call's files.
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d;
}

// Writes a PNG whose pixels come from fn(x, y).
inline bool writePng(const std::filesystem::path& p, int w, int h,
                     const std::function<eng::Color(int, int)>& fn) {
    std::vector<std::uint8_t> px(std::size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            eng::Color c = fn(x, y);
            std::uint8_t* q = &px[(std::size_t(y) * w + x) * 4];
            // Adding 0.5 rounds to the nearest step instead of cutting off: 0.5 gives 127.5 + 0.5
            // = 128. Channels must lie within 0 to 1 to fit a byte.
            q[0] = std::uint8_t(c.r * 255 + 0.5f);
            q[1] = std::uint8_t(c.g * 255 + 0.5f);
            q[2] = std::uint8_t(c.b * 255 + 0.5f);
            q[3] = std::uint8_t(c.a * 255 + 0.5f);
        }
    // The surface borrows the pixels of px and does not copy them, so px has to stay alive until
    // the surface is freed.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    bool ok = s && IMG_SavePNG(s, p.string().c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

inline bool writeSolidPng(const std::filesystem::path& p, int w, int h, eng::Color c) {
    return writePng(p, w, h, [c](int, int) { return c; });
}

// Collects engine log lines for the test's lifetime.
struct LogCapture {
    std::vector<std::string> errors;
    // The sink keeps a pointer to this object, so it must not be copied or moved while in use.
    LogCapture() {
        eng::setLogSink([this](const std::string& level, const std::string& msg) {
            if (level == "error") errors.push_back(msg);
        });
    }
    // Clears the sink rather than putting an earlier one back, so captures must not be nested.
    ~LogCapture() { eng::setLogSink(nullptr); }
    bool mentions(const std::string& s) const {
        for (const auto& e : errors)
            if (e.find(s) != std::string::npos) return true;
        return false;
    }
};

inline eng::EngineConfig config(int w = 800, int h = 480) {
    eng::EngineConfig c;
    c.windowWidth = w;
    c.windowHeight = h;
    return c;
}

// Colour channels within 2/255-ish of each other.
inline ::testing::AssertionResult near(eng::Color got, eng::Color want, float tol = 0.03f) {
    // The default tolerance of 0.03 is about 7.6 steps out of 255. Alpha is not compared.
    auto d = [](float a, float b) { return a > b ? a - b : b - a; };
    if (d(got.r, want.r) <= tol && d(got.g, want.g) <= tol && d(got.b, want.b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << got.r << ", " << got.g << ", " << got.b << ") want (" << want.r << ", "
           << want.g << ", " << want.b << ")";
}

}  // namespace enginetest
