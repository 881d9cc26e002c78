// One frame (update and draw) of a busy screen: 300 images and 200 additive sprites at
// 800 x 480, on the headless GL renderer and on the software one.
#include <benchmark/benchmark.h>

#include <random>

#include "bench/BenchArt.h"
#include "engine/headless/Harness.h"

using namespace eng;

namespace {

// Body of both frame benchmarks; only the renderer asked for differs. The library may call it
// several times per benchmark, and the art, engine and scene are then built again, outside the
// timed loop.
void frame(benchmark::State& state, const char* renderer) {
    auto dir = benchart::dir();
    const std::uint8_t colors[4][3] = {
        {240, 90, 120}, {120, 90, 230}, {250, 160, 50}, {70, 160, 240}};
    for (int i = 0; i < 4; ++i)
        benchart::writeDiscBmp(dir / ("disc" + std::to_string(i) + ".bmp"), 64, 64, colors[i][0],
                               colors[i][1], colors[i][2]);
    benchart::writeDiscBmp(dir / "sparks.bmp", 256, 32, 255, 230, 150);

    EngineConfig cfg;
    cfg.renderer = renderer;
    Harness h(cfg);
    Engine& e = h.engine();
    if (!h.ok()) {
        // SkipWithError only marks the run as failed, so the return is needed too. Nothing global
        // has been changed yet at this point.
        state.SkipWithError("no renderer");
        return;
    }
    // The default anchor is static and outlives this Harness, so the end of the function sets 0.5,
    // 0.5 for whatever runs next.
    DisplayObject::setDefaultAnchor(0, 0);
    // The fixed seed repeats the same sequence on each call, so both renderers get the same
    // layout.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> ux(0, 760), uy(0, 440), ur(0, 360);
    auto layer = e.newGroup();
    e.sceneLayer().insert(layer);
    for (int i = 0; i < 300; ++i) {
        auto img = e.newImage((dir / ("disc" + std::to_string(i % 4) + ".bmp")).string(), 48, 48);
        img->x = ux(rng);
        img->y = uy(rng);
        img->rotation = ur(rng);
        layer->insert(img);
    }
    std::vector<FrameRect> frames;
    // Eight 32-pixel cells side by side fill the 256-pixel sheet: the last starts at 224 and ends
    // at 256.
    for (int i = 0; i < 8; ++i) frames.push_back({32 * i, 0, 32, 32});
    auto sheet = e.newImageSheet((dir / "sparks.bmp").string(), frames, 256, 32);
    for (int i = 0; i < 200; ++i) {
        auto s = e.newSprite(sheet, {{"glow", 1, 8, {}, 400, 0}});
        s->blendMode = BlendMode::Add;
        s->x = ux(rng);
        s->y = uy(rng);
        s->play();
        layer->insert(s);
    }
    e.setDrawInHeadless(true);
    h.frames(3);  // warm the texture caches
    for (auto _ : state) {
        h.frames(1);
        // Stands inside the timed loop, so whatever this call waits for counts towards the
        // iteration.
        e.finishDrawing();
    }
    state.SetLabel(e.rendererName());
    DisplayObject::setDefaultAnchor(0.5f, 0.5f);
}

void BM_FrameHeadlessGL(benchmark::State& s) {
    frame(s, "");
}
void BM_FrameSoftware(benchmark::State& s) {
    frame(s, "software");
}

}  // namespace

BENCHMARK(BM_FrameHeadlessGL)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameSoftware)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
