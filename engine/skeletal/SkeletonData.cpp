/*
 * Looks up parts of a loaded skeleton by name and evaluates numeric timelines at a given time.
 * Name searches are linear and answer with an index or a pointer into the data's own containers,
 * so a pointer holds only while that data lives and its containers stay unchanged. Timeline values
 * come from the two keys around the time, joined by the curve stored on the earlier key.
 */
#include "engine/skeletal/SkeletonData.h"

#include <algorithm>
#include <cmath>

namespace eng {

const RegionAttachment* Skin::find(int slot, const std::string& key) const {
    auto s = attachments.find(slot);
    if (s == attachments.end()) return nullptr;
    auto a = s->second.find(key);
    return a == s->second.end() ? nullptr : &a->second;
}

namespace {

// Returns the first match, or -1, which the callers use as their "not found" test.
template <class T>
int indexByName(const std::vector<T>& v, const std::string& name) {
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i].name == name) return static_cast<int>(i);
    return -1;
}

float cubic(float p0, float p1, float p2, float p3, float u) {
    const float m = 1 - u;
    return m * m * m * p0 + 3 * m * m * u * p1 + 3 * m * u * u * p2 + u * u * u * p3;
}

}  // namespace

int SkeletonData::findBone(const std::string& name) const {
    return indexByName(bones, name);
}
int SkeletonData::findSlot(const std::string& name) const {
    return indexByName(slots, name);
}
int SkeletonData::findSkin(const std::string& name) const {
    return indexByName(skins, name);
}
const Animation* SkeletonData::findAnimation(const std::string& name) const {
    const int i = indexByName(animations, name);
    return i < 0 ? nullptr : &animations[static_cast<std::size_t>(i)];
}

// Requires keys in time order and `ch` below the timeline's channel count. Times outside the keys
// hold the first or last value, and no keys gives 0.
float CurveTimeline::valueAt(float t, int ch) const {
    const auto c = static_cast<std::size_t>(ch);
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value[c];
    if (t >= keys.back().time) return keys.back().value[c];
    // The last key at or before t.
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float v, const CurveKey& k) { return v < k.time; });
    // The early returns ensure that both neighbours exist, with k0.time <= t < k1.time. Of several
    // keys sharing a time, the last one starts the segment.
    const CurveKey& k0 = *(next - 1);
    const CurveKey& k1 = *next;
    const float v0 = k0.value[c], v1 = k1.value[c];
    const float span = k1.time - k0.time;
    switch (k0.curve) {
        case CurveKind::Stepped:
            return v0;
        case CurveKind::Linear:
            // From value 10 at 1 s to 30 at 3 s, t = 1.5 gives 10 + 20 * 0.5 / 2 = 15.
            return span > 0 ? v0 + (v1 - v0) * (t - k0.time) / span : v1;
        case CurveKind::Bezier: {
            // x(u) runs from the key's time to the next; the control times are kept within
            // that span so x(u) rises and one u answers each t.
            const float* b = &k0.bezier[c * 4];
            const float cx1 = std::clamp(b[0], k0.time, k1.time);
            const float cx2 = std::clamp(b[2], k0.time, k1.time);
            float lo = 0, hi = 1;
            // Bisects for the u whose x(u) is t; 24 halvings leave an interval of about 6e-8,
            // close to a float's own resolution near 1.
            for (int i = 0; i < 24; ++i) {
                const float mid = (lo + hi) * 0.5f;
                if (cubic(k0.time, cx1, cx2, k1.time, mid) < t)
                    lo = mid;
                else
                    hi = mid;
            }
            return cubic(v0, b[1], b[3], v1, (lo + hi) * 0.5f);
        }
    }
    return v0;
}

}  // namespace eng
