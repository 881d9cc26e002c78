/*
 * Paints the demo's pictures in code and saves them as PNG files. Each painter fills a Canvas from
 * back to front, since later shapes cover earlier ones, and then saves it. Shapes are given as a
 * test for "is this point inside" plus a colour function, and Canvas turns them into pixels with
 * soft edges. Coordinates are pixels with y growing downwards.
 */
#include "tools/demo/DemoArt.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <numbers>
#include <vector>

namespace demo {

namespace {

struct Rgba {
    float r, g, b, a;
};

// A straight-alpha canvas with "over" compositing and 4x4 supersampled shapes.
class Canvas {
  public:
    Canvas(int w, int h) : w_(w), h_(h), px_(std::size_t(w) * h, Rgba{0, 0, 0, 0}) {}

    // Pixels outside the canvas are dropped, so shapes may hang over the edge.
    void over(int x, int y, Rgba c) {
        if (x < 0 || y < 0 || x >= w_ || y >= h_ || c.a <= 0) return;
        Rgba& d = px_[std::size_t(y) * w_ + x];
        // Colours are stored without alpha multiplied in, so they are weighted by alpha here and
        // divided by the total again. Half-transparent red over half-transparent blue gives alpha
        // 0.5 + 0.5 * 0.5 = 0.75, red 0.5 / 0.75 = 0.67 and blue 0.25 / 0.75 = 0.33.
        float a = c.a + d.a * (1 - c.a);
        if (a <= 0) return;
        d.r = (c.r * c.a + d.r * d.a * (1 - c.a)) / a;
        d.g = (c.g * c.a + d.g * d.a * (1 - c.a)) / a;
        d.b = (c.b * c.a + d.b * d.a * (1 - c.a)) / a;
        d.a = a;
    }

    // inside(x, y) in pixel units; colour may vary with position.
    void shape(const std::function<bool(float, float)>& inside,
               const std::function<Rgba(float, float)>& color, int x0 = 0, int y0 = 0, int x1 = -1,
               int y1 = -1) {
        // A negative end means the full width or height. The box only limits which pixels are
        // tested, so it must enclose the shape or the shape is cut off.
        if (x1 < 0) x1 = w_;
        if (y1 < 0) y1 = h_;
        for (int y = std::max(0, y0); y < std::min(h_, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(w_, x1); ++x) {
                int n = 0;
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx)
                        if (inside(float(x) + (float(sx) + 0.5f) / 4,
                                   float(y) + (float(sy) + 0.5f) / 4))
                            ++n;
                if (n == 0) continue;
                Rgba c = color(float(x) + 0.5f, float(y) + 0.5f);
                // Coverage becomes alpha: a pixel with 8 of its 16 sample points inside gets half
                // the colour's alpha. The colour itself is taken once, at the pixel's centre.
                c.a *= float(n) / 16.0f;
                over(x, y, c);
            }
    }

    void circle(float cx, float cy, float r, Rgba c) {
        // The box is a little larger than the circle, so that cutting its bounds to whole numbers
        // loses no edge pixel.
        shape([=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; },
              [=](float, float) { return c; }, int(cx - r - 1), int(cy - r - 1), int(cx + r + 2),
              int(cy + r + 2));
    }

    bool save(const std::string& path) const {
        std::vector<std::uint8_t> bytes(px_.size() * 4);
        for (std::size_t i = 0; i < px_.size(); ++i) {
            // Adding 0.5 rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128.
            auto ch = [](float v) { return std::uint8_t(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
            bytes[i * 4] = ch(px_[i].r);
            bytes[i * 4 + 1] = ch(px_[i].g);
            bytes[i * 4 + 2] = ch(px_[i].b);
            bytes[i * 4 + 3] = ch(px_[i].a);
        }
        // The surface uses the memory of bytes without copying it, so the vector must outlive the
        // surface.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), w_, h_, 32, w_ * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
        if (!s) return false;
        bool ok = IMG_SavePNG(s, path.c_str()) == 0;
        SDL_FreeSurface(s);
        return ok;
    }

    int w_, h_;
    std::vector<Rgba> px_;
};

// The factor t is not clamped, so callers choose ranges that keep it between 0 and 1 over the area
// they paint.
Rgba mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

bool inStar(float x, float y, float cx, float cy, float rOut, float rIn, float turn) {
    // Even-odd test against the ten corners of a five-pointed star, tip up at turn 0.
    float vx[10], vy[10];
    // Corners alternate between the outer and inner radius, 36 degrees apart, beginning with a
    // tip.
    for (int i = 0; i < 10; ++i) {
        float a = turn - float(std::numbers::pi) / 2 + float(i) * float(std::numbers::pi) / 5;
        float r = i % 2 ? rIn : rOut;
        vx[i] = cx + r * std::cos(a);
        vy[i] = cy + r * std::sin(a);
    }
    bool in = false;
    // Starting j at 9 joins the last corner to the first. An edge counts only if its ends lie on
    // different sides of y, which also keeps the division from meeting zero.
    for (int i = 0, j = 9; i < 10; j = i++)
        if ((vy[i] > y) != (vy[j] > y) &&
            x < (vx[j] - vx[i]) * (y - vy[i]) / (vy[j] - vy[i]) + vx[i])
            in = !in;
    return in;
}

bool sky(const std::string& path) {
    Canvas c(427, 301);
    c.shape([](float, float) { return true; },
            [](float, float y) {
                return mix({0.45f, 0.72f, 0.98f, 1}, {0.85f, 0.94f, 1.0f, 1}, y / 301.0f);
            });
    // One scale applies to both the offsets and the radii of the four puffs, so a cloud keeps its
    // form at any size.
    auto cloud = [&](float x, float y, float s) {
        for (auto [dx, dy, r] :
             {std::tuple{0.f, 0.f, 18.f}, {20.f, -8.f, 22.f}, {42.f, 0.f, 17.f}, {22.f, 6.f, 18.f}})
            c.circle(x + dx * s, y + dy * s, r * s, {1, 1, 1, 1});
    };
    cloud(70, 70, 1.0f);
    cloud(250, 45, 0.8f);
    cloud(330, 100, 0.6f);
    // Two rolling hills.
    c.shape([](float x, float y) { return y > 215 + 18 * std::sin(x / 60.0f); },
            [](float, float y) {
                return mix({0.55f, 0.82f, 0.38f, 1}, {0.36f, 0.66f, 0.27f, 1}, (y - 190) / 110);
            });
    // The nearer hill is painted second and so overlaps the farther one.
    c.shape([](float x, float y) { return y > 250 + 12 * std::sin(x / 45.0f + 2); },
            [](float, float y) {
                return mix({0.42f, 0.74f, 0.30f, 1}, {0.28f, 0.55f, 0.20f, 1}, (y - 235) / 70);
            });
    return c.save(path);
}

bool flowers(const std::string& path) {
    const Rgba petals[4] = {{0.96f, 0.36f, 0.48f, 1},
                            {0.62f, 0.42f, 0.92f, 1},
                            {1.0f, 0.62f, 0.22f, 1},
                            {0.30f, 0.62f, 0.96f, 1}};
    Canvas c(384, 96);
    for (int f = 0; f < 4; ++f) {
        float cx = 48 + 96.0f * f, cy = 48;
        for (int p = 0; p < 6; ++p) {
            // Six petals sit 60 degrees apart, and each flower is turned 0.3 radians further than
            // the one before. Petals reach 22 + 17 = 39 pixels from the centre, inside the 48 each
            // cell allows.
            float a = float(p) * float(std::numbers::pi) / 3 + 0.3f * f;
            c.circle(cx + 22 * std::cos(a), cy + 22 * std::sin(a), 17, petals[f]);
        }
        c.circle(cx, cy, 14, {1.0f, 0.86f, 0.25f, 1});
        c.circle(cx - 4, cy - 4, 5, {1.0f, 0.95f, 0.65f, 1});
    }
    return c.save(path);
}

bool star(const std::string& path) {
    Canvas c(512, 64);
    for (int f = 0; f < 8; ++f) {
        float cx = 32 + 64.0f * f, cy = 32;
        // A five-pointed star looks the same after 72 degrees. Eight frames share that angle, 9
        // degrees each, so frame 7 leads back to frame 0 without a jump.
        float turn = float(f) * 2 * float(std::numbers::pi) / 5 / 8;
        c.shape([=](float x, float y) { return inStar(x, y, cx, cy, 30, 13, turn); },
                [](float, float) {
                    return Rgba{0.96f, 0.62f, 0.12f, 1};
                },
                int(cx) - 32, 0, int(cx) + 32, 64);
        // A smaller star over the first leaves a darker rim showing around it.
        c.shape([=](float x, float y) { return inStar(x, y, cx, cy, 25, 10.5f, turn); },
                [=](float, float y) {
                    return mix({1.0f, 0.95f, 0.45f, 1}, {1.0f, 0.80f, 0.15f, 1}, y / 64);
                },
                int(cx) - 32, 0, int(cx) + 32, 64);
    }
    return c.save(path);
}

bool sun(const std::string& path) {
    Canvas c(160, 160);
    for (int i = 0; i < 12; ++i) {
        float a = float(i) * float(std::numbers::pi) / 6;
        c.shape(
            [=](float x, float y) {
                float dx = x - 80, dy = y - 80;
                // The offset from the centre is turned into the ray's own axes, along it and
                // across it. The half-width shrinks from 9 at distance 48 to 0 at 76, so it is 4.5
                // at 62. The rays start 4 pixels outside the disc of radius 44.
                float along = dx * std::cos(a) + dy * std::sin(a);
                float across = -dx * std::sin(a) + dy * std::cos(a);
                return along > 48 && along < 76 && std::fabs(across) < 9 * (76 - along) / 28;
            },
            [](float, float) {
                return Rgba{1.0f, 0.78f, 0.20f, 1};
            });
    }
    c.circle(80, 80, 44, {1.0f, 0.80f, 0.18f, 1});
    c.circle(80, 80, 40, {1.0f, 0.90f, 0.35f, 1});
    c.circle(66, 74, 5, {0.45f, 0.28f, 0.12f, 1});
    c.circle(94, 74, 5, {0.45f, 0.28f, 0.12f, 1});
    c.shape(
        [](float x, float y) {
            float dx = x - 80, dy = y - 84;
            float r = std::sqrt(dx * dx + dy * dy);
            // The smile is the lower part of a ring between radii 15 and 20.
            return dy > 2 && r > 15 && r < 20;
        },
        [](float, float) {
            return Rgba{0.45f, 0.28f, 0.12f, 1};
        });
    return c.save(path);
}

bool heartMask(const std::string& path) {
    Canvas c(128, 128);
    // The whole square is opaque black first, so the mask differs in brightness and not in alpha.
    c.shape([](float, float) { return true; }, [](float, float) { return Rgba{0, 0, 0, 1}; });
    c.shape(
        [](float px, float py) {
            // The classic heart curve, filling the square with a small margin.
            float x = (px - 64) / 52, y = -(py - 70) / 52;
            // The y axis was flipped above because the curve's lobes point to positive y. At pixel
            // (64, 70) both x and y are 0, so q is -1 and the point counts as inside.
            float q = x * x + y * y - 1;
            return q * q * q - x * x * y * y * y <= 0;
        },
        [](float, float) {
            return Rgba{1, 1, 1, 1};
        });
    return c.save(path);
}

}  // namespace

bool writeDemoArt(const std::string& dir) {
    std::error_code ec;
    // An error here is not reported by itself; if the folder is unusable, the first save fails.
    // The chain below stops at the first picture that cannot be written.
    std::filesystem::create_directories(dir, ec);
    auto p = [&](const char* n) { return (std::filesystem::path(dir) / n).string(); };
    return sky(p("sky.png")) && flowers(p("flowers.png")) && star(p("star.png")) &&
           sun(p("sun.png")) && heartMask(p("heart_mask.png"));
}

}  // namespace demo
