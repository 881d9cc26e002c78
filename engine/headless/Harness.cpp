/*
 * Drives an Engine from code by advancing a virtual clock and stepping once per frame. Touches and
 * keys are injected first and then a frame is run, so each input has had its step when the call
 * returns. The pixel reads render the current state without stepping, so they leave the clock
 * where it was.
 */
#include "engine/headless/Harness.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/log/Log.h"

namespace eng {

Harness::Harness(EngineConfig cfg) {
    cfg.headless = true;
    auto clock = std::make_unique<VirtualClock>();
    // The Engine takes ownership of the clock; this raw pointer is good only as long as engine_
    // lives.
    clock_ = clock.get();
    engine_ = std::make_unique<Engine>(std::move(cfg), std::move(clock));
}

Harness::~Harness() = default;

void Harness::frames(int n) {
    double frameMs = 1000.0 / engine_->config().fps;
    for (int i = 0; i < n; ++i) {
        clock_->advance(frameMs);
        engine_->step();
    }
}

void Harness::wait(double ms) {
    // Written as a negated test so that NaN is turned away too.
    if (!(ms > 0) || !std::isfinite(ms)) return;
    double frameMs = 1000.0 / engine_->config().fps;
    // A hair of slack so that 1000 ms at 30 fps is 30 frames, not 31.
    double n = std::ceil(ms / frameMs - 1e-6);
    // At 30 fps a frame is 33.3 ms, so 50 ms gives 1.5 and runs 2 frames. The slack can bring a
    // tiny wait down to 0, hence the minimum of 1. The upper bound is tested before the cast,
    // because converting a double beyond int's range is undefined.
    frames(n >= double(INT_MAX) ? INT_MAX : std::max(1, int(n)));
}

void Harness::touch(const std::string& phase, float x, float y, int id) {
    engine_->injectTouch(phase, x, y, id);
    frames(1);
}

void Harness::tap(float x, float y) {
    touch("began", x, y);
    touch("ended", x, y);
}

void Harness::drag(const std::vector<Point>& points) {
    if (points.empty()) return;
    touch("began", points.front().x, points.front().y);
    for (std::size_t i = 1; i < points.size(); ++i) touch("moved", points[i].x, points[i].y);
    // The last point is sent twice, as moved and as ended, so n points take n + 1 frames.
    touch("ended", points.back().x, points.back().y);
}

void Harness::keyBack() {
    engine_->injectKey({"back", "down"});
    frames(1);
    engine_->injectKey({"back", "up"});
    frames(1);
}

bool Harness::screenshot(const std::string& pngPath) {
    engine_->render(false);
    std::vector<std::uint8_t> px;
    int w = 0, h = 0;
    if (!engine_->readPixels(px, w, h)) return false;
    // The surface borrows px without copying it, so px must outlive s.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        logError(std::string("cannot make the screenshot: ") + SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(s, pngPath.c_str()) == 0;
    if (!ok) logError("cannot write " + pngPath + ": " + IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

Color Harness::pixelAt(float contentX, float contentY) {
    engine_->render(false);
    std::vector<std::uint8_t> px;
    int w = 0, h = 0;
    if (!engine_->readPixels(px, w, h)) return {0, 0, 0, 0};
    Point p = engine_->renderContext().view().apply(contentX, contentY);
    // floor() takes -0.5 to -1, which the range check rejects; a bare cast would make it pixel 0.
    int ix = int(std::floor(p.x)), iy = int(std::floor(p.y));
    if (ix < 0 || iy < 0 || ix >= w || iy >= h) return {0, 0, 0, 0};
    const std::uint8_t* q = &px[(std::size_t(iy) * w + ix) * 4];
    return {q[0] / 255.0f, q[1] / 255.0f, q[2] / 255.0f, q[3] / 255.0f};
}

}  // namespace eng
