// A skeleton file, read, posed and played for a while.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/log/Log.h"
#include "engine/skeletal/AnimationState.h"
#include "engine/skeletal/Skeleton.h"
#include "engine/skeletal/SkeletonJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::setLogSink([](const std::string&, const std::string&) {});
    std::shared_ptr<const eng::SkeletonData> sd;
    try {
        sd = eng::SkeletonJson(1).readText(std::string(reinterpret_cast<const char*>(data), size),
                                           "fuzz.json");
    } catch (const eng::SkeletonError&) {
        return 0;
    }
    if (!sd) return 0;
    try {
        eng::Skeleton skeleton(sd);
        eng::AnimationState state(std::make_shared<const eng::AnimationStateData>(sd));
        for (const auto& anim : sd->animations) {
            state.setAnimation(0, anim.name, true);
            for (int i = 0; i < 8; ++i) {
                state.update(0.25f);
                state.apply(skeleton);
            }
        }
    } catch (const eng::SkeletonError&) {
        // A name the file lacks (a skin, an attachment) is the file's fault, reported.
    }
    return 0;
}
