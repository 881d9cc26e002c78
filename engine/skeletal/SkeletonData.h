#pragma once
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/BlendMode.h"
#include "engine/display/Color.h"

namespace eng {

// The setup pose and animations of a skeleton file, read once and shared by every skeleton
// made from it. Angles in degrees counter-clockwise, y up, times in seconds.
struct BoneData {
    std::string name;
    int parent = -1;  // index into SkeletonData::bones, parents come first
    float length = 0, x = 0, y = 0, rotation = 0;
    float scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;
};

struct SlotData {
    std::string name;
    int bone = 0;
    Color color;
    std::optional<std::string> attachment;  // shown in the setup pose
    BlendMode blend = BlendMode::Normal;    // "multiply" has no match and draws normally
};

// A textured rectangle on a slot's bone. `name` is its key in the skin, `path` the image
// name asked of the game.
struct RegionAttachment {
    std::string name, path;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    Color color;
};

struct Skin {
    std::string name;
    // slot index -> attachment key -> attachment
    std::map<int, std::map<std::string, RegionAttachment>> attachments;
    const RegionAttachment* find(int slot, const std::string& key) const;
};

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// A keyed event as reported to the game.
struct Event {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

enum class CurveKind { Linear, Stepped, Bezier };

// One key of a numeric timeline: up to four channels (rotate 1, translate/scale 2, rgba 4).
struct CurveKey {
    float time = 0;
    std::array<float, 4> value{};
    CurveKind curve = CurveKind::Linear;
    std::vector<float> bezier;  // cx1, cy1, cx2, cy2 per channel, towards the next key
};

struct CurveTimeline {
    enum class Kind { Rotate, Translate, Scale, Rgba } kind = Kind::Rotate;
    int target = 0;  // bone, or slot for Rgba
    int channels = 1;
    std::vector<CurveKey> keys;
    // The value of a channel at time t.
    float valueAt(float t, int channel) const;
};

struct AttachmentTimeline {
    int slot = 0;
    std::vector<std::pair<float, std::optional<std::string>>> keys;
};

struct Animation {
    std::string name;
    float duration = 0;
    std::vector<CurveTimeline> curves;
    std::vector<AttachmentTimeline> attachments;
    std::vector<Event> events;  // by time
};

struct SkeletonData {
    std::string file;  // for messages
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<Skin> skins;
    int defaultSkin = -1;  // the skin named "default", if any
    std::vector<EventData> events;
    std::vector<Animation> animations;

    int findBone(const std::string& name) const;
    int findSlot(const std::string& name) const;
    int findSkin(const std::string& name) const;
    const Animation* findAnimation(const std::string& name) const;
};

}  // namespace eng
