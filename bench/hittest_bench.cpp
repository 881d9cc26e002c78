// One touch dispatched over 100 masked objects that all have listeners.
#include <benchmark/benchmark.h>

#include "bench/BenchArt.h"
#include "engine/headless/Harness.h"

using namespace eng;

namespace {

void BM_TouchOverMaskedPieces(benchmark::State& state) {
    auto dir = benchart::dir();
    // With the mask flag set the three colour values go unused: the disc's coverage becomes the
    // brightness.
    benchart::writeDiscBmp(dir / "mask.bmp", 64, 64, 255, 255, 255, true);
    Harness h;
    Engine& e = h.engine();
    DisplayObject::setDefaultAnchor(0, 0);
    auto mask = e.newMask((dir / "mask.bmp").string());
    auto layer = e.newGroup();
    e.sceneLayer().insert(layer);
    int hits = 0;
    // A 10 x 10 grid of overlapping pieces, each in its own group as the painting screens do.
    for (int i = 0; i < 100; ++i) {
        // Pieces of 90 x 90 set 70 apart across and 40 down overlap by 20 and 50. The last one, i
        // = 99, lies at 650, 380.
        auto g = e.newGroup();
        auto r = e.newRect(float(i % 10) * 70 + 20, float(i / 10) * 40 + 20, 90, 90);
        r->setMask(mask);
        r->addTouchListener([&hits](TouchEvent&) {
            ++hits;
            return false;
        });
        g->insert(r);
        layer->insert(g);
    }
    float x = 0;
    for (auto _ : state) {
        // Moves the finger 7.3 to the right each time and starts again at 0 once x has passed 700.
        // At y = 200 the path crosses the rows that begin at 140 and 180.
        x = x > 700 ? 0 : x + 7.3f;
        e.injectTouch("began", x + 30, 200);
        e.injectTouch("ended", x + 30, 200);
        e.step();
    }
    // Each iteration injects two events, hence the factor 2; kIsRate turns the total into touches
    // per second.
    state.counters["touches"] =
        benchmark::Counter(double(state.iterations()) * 2, benchmark::Counter::kIsRate);
    benchmark::DoNotOptimize(hits);
    DisplayObject::setDefaultAnchor(0.5f, 0.5f);
}

}  // namespace

BENCHMARK(BM_TouchOverMaskedPieces)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
