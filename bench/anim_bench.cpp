/*
 * Times Transitions::update over 1000 entries that never finish, with a clock set by hand and
 * plain arrays as targets, so no renderer is involved.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/anim/Transitions.h"

namespace {

struct Box : eng::Animatable {
    // One slot per Prop, from X at 0 to Height at 7, because the enumerator itself is the index.
    std::array<float, 8> v{};
    float getProp(eng::Prop p) const override { return v[std::size_t(p)]; }
    void setProp(eng::Prop p, float value) override { v[std::size_t(p)] = value; }
};

// One frame's update of 1000 endless transitions, each moving position, scale and alpha.
void BM_Update1000Transitions(benchmark::State& state) {
    eng::VirtualClock clock;
    eng::Transitions tr{clock};
    std::vector<std::shared_ptr<Box>> boxes;
    for (int i = 0; i < 1000; ++i) {
        auto b = std::make_shared<Box>();
        eng::TransitionParams p;
        p.x = 100;
        p.y = 50;
        p.xScale = 2;
        p.yScale = 2;
        p.alpha = 0;
        p.time = 1000 + i;
        p.iterations = -1;
        p.easing = eng::Easing::InOutSine;
        tr.to(b, p);
        // Transitions holds its targets weakly; without this vector the boxes would die here and
        // the first update would sweep every entry away.
        boxes.push_back(b);
    }
    double now = 0;
    for (auto _ : state) {
        now += 1000.0 / 30;
        clock.set(now);
        tr.update(now);
    }
    benchmark::DoNotOptimize(boxes.front()->v);
}
BENCHMARK(BM_Update1000Transitions);

}  // namespace
