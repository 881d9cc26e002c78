/*
 * Measures a steady fountain of particles in two ways: the ParticleSystem update alone on a
 * VirtualClock, and the same update followed by a render in a Harness. makeFountain sets up the
 * type and the emitter for both. Each benchmark first runs the system until births and deaths
 * balance, and only then starts timing.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/headless/Harness.h"
#include "engine/particles/ParticleSystem.h"

namespace {

// A steady 500 live particles: 125 a second living 4 s, moving, fading, scaling and turning.
void makeFountain(eng::ParticleSystem& ps) {
    eng::ParticleTypeProps t;
    t.images = {"dot"};
    t.imageWidth = t.imageHeight = 24;
    t.startSpeed = 120;
    t.speedVariation = 60;
    t.directionSpread = 360;
    t.weight = 0.05f;
    t.startAlpha = 0.2f;
    t.fadeInSpeed = 2;
    t.fadeOutSpeed = -0.5f;
    t.fadeOutDelay = 2500;
    t.startScale = 0.5f;
    t.scaleInSpeed = 0.3f;
    t.rotation = eng::ParticleRotation::AlongFlight;
    t.blend = eng::ParticleBlend::Add;
    t.lifeTime = 4000;
    ps.createParticleType("Dots", t);
    ps.createEmitter("E", 400, 240, 0, true);
    // Ties the two together by name, so both have to be created before this call.
    ps.attachParticleType("E", "Dots", 125, 99999, 0);
    ps.startEmitter("E");
}

void BM_Update500Particles(benchmark::State& state) {
    eng::VirtualClock clock;
    eng::ParticleSystem ps(clock, 1000);
    makeFountain(ps);
    // 150 steps of 33.3 ms make 5 s, longer than the 4 s life, so the first particles have already
    // died when timing starts.
    for (int i = 0; i < 150; ++i) {
        clock.advance(1000.0 / 30);
        ps.update();
    }
    for (auto _ : state) {
        clock.advance(1000.0 / 30);
        ps.update();
    }
    state.counters["live"] = double(ps.liveCount());
}
BENCHMARK(BM_Update500Particles)->Unit(benchmark::kMicrosecond);

// One frame as the game has it: the update, then the whole tree drawn offscreen.
void BM_UpdateAndDraw500Particles(benchmark::State& state) {
    eng::Harness h;
    if (!h.ok()) {
        state.SkipWithError("no renderer");
        return;
    }
    eng::ParticleSystem ps(h.clock(), 1000);
    auto tex = h.engine().renderContext().createTexture(
        16, 16, std::vector<std::uint8_t>(16 * 16 * 4, 200));
    // Answers every image name with the one texture, so "dot" needs no file on disk.
    ps.setTextureSource([&](eng::RenderContext&, const std::string&) { return tex; });
    makeFountain(ps);
    // The emitter's group has to be in the stage for render to reach the particles, and "E" exists
    // only after makeFountain.
    h.engine().stage().insert(ps.emitter("E")->group());
    for (int i = 0; i < 150; ++i) {
        h.clock().advance(1000.0 / 30);
        ps.update();
    }
    for (auto _ : state) {
        h.clock().advance(1000.0 / 30);
        ps.update();
        h.engine().render(false);
    }
    state.counters["live"] = double(ps.liveCount());
}
BENCHMARK(BM_UpdateAndDraw500Particles)->Unit(benchmark::kMicrosecond);

}  // namespace
