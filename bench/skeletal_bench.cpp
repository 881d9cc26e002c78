/*
 * Builds a skeleton as JSON in memory, reads it with SkeletonJson and times the posing of one
 * frame, without files or a renderer. The AnimationState advances its time and writes the
 * animation into the Skeleton, whose world transform then carries the pose down the bone chain.
 * Both are made from the same skeleton data.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/display/Rect.h"
#include "engine/skeletal/AnimationState.h"
#include "engine/skeletal/Skeleton.h"
#include "engine/skeletal/SkeletonJson.h"

namespace {

// A 30-bone chain, an attachment on every bone, and every bone keyed in rotation,
// translation and scale with Bezier curves.
nlohmann::json thirtyBones() {
    nlohmann::json j;
    j["bones"] = nlohmann::json::array();
    j["slots"] = nlohmann::json::array();
    nlohmann::json skin, bones;
    for (int i = 0; i < 30; ++i) {
        const std::string n = "b" + std::to_string(i);
        // Each bone after the first starts at x = 20, the end of its parent. The 3 degree turns
        // add up along the chain, so the thirtieth bone stands at 90 degrees before any animation.
        nlohmann::json b = {{"name", n}, {"length", 20}, {"x", i ? 20 : 0}, {"rotation", 3}};
        if (i) b["parent"] = "b" + std::to_string(i - 1);
        j["bones"].push_back(b);
        j["slots"].push_back({{"name", n}, {"bone", n}, {"attachment", n}});
        // The attachment is centred on its x, so 10 with a width of 20 covers the bone from 0 to
        // 20.
        skin[n][n] = {{"x", 10}, {"width", 20}, {"height", 8}};
        const nlohmann::json ease = {0.3, 0, 0.7, 10};
        bones[n] = {
            {"rotate",
             {{{"time", 0}, {"value", 0}, {"curve", ease}},
              {{"time", 1}, {"value", 10}, {"curve", ease}},
              {{"time", 2}, {"value", 0}}}},
            {"translate", {{{"time", 0}, {"x", 0}, {"y", 0}}, {{"time", 2}, {"x", 2}, {"y", 1}}}},
            {"scale",
             {{{"time", 0}, {"x", 1}, {"y", 1}, {"curve", {0.5, 1, 1.5, 1.1, 0.5, 1, 1.5, 1.1}}},
              {{"time", 2}, {"x", 1.1}, {"y", 1.1}}}}};
    }
    j["skins"] = {{{"name", "default"}, {"attachments", skin}}};
    j["animations"]["animation"]["bones"] = bones;
    return j;
}

// One frame's pose: advance, apply and the world transform that places 30 images.
void BM_Pose30Bones(benchmark::State& state) {
    auto data = eng::SkeletonJson(1).read(thirtyBones(), "bench.json");
    eng::Skeleton skel(data);
    // Gives each region a plain Rect of its size in place of a textured image.
    skel.setImageHook([](const eng::RegionAttachment& a) {
        return std::make_shared<eng::Rect>(a.width, a.height);
    });
    eng::AnimationState anim(std::make_shared<eng::AnimationStateData>(data));
    // Looping keeps the pose changing past the last key at 2 s, which comes round every 60
    // iterations.
    anim.setAnimation(0, "animation", true);
    for (auto _ : state) {
        anim.update(1.f / 30);
        anim.apply(skel);
        skel.updateWorldTransform();
        // The last bone's position depends on all the bones above it.
        benchmark::DoNotOptimize(skel.pose().bones().back().worldX);
    }
}
BENCHMARK(BM_Pose30Bones)->Unit(benchmark::kMicrosecond);

}  // namespace
