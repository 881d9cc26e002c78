/*
 * Turns a skeleton's JSON into a SkeletonData, checking it along the way. Text and file input both
 * funnel into read(), which runs one Reader over the tree section by section; later sections turn
 * names into indices by searching what earlier ones stored, so the order of the sections matters.
 * Each problem found is thrown as a SkeletonError whose field is a path built up during the
 * descent, such as "bones[2].parent". The result is handed out only once the whole tree has been
 * read, so a failure never yields a half-filled skeleton.
 */
#include "engine/skeletal/SkeletonJson.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

namespace eng {
namespace {

using json = nlohmann::json;

// The reader's state for one file: its name for messages, and the scale.
struct Reader {
    // A reference, not a copy: the string given to the Reader must outlive it.
    const std::string& file;
    float scale;

    // Being noreturn, it lets the checks below carry on without an else branch, as nothing after a
    // failed check runs.
    [[noreturn]] void fail(const std::string& field, const std::string& problem) const {
        throw SkeletonError(file, field, problem);
    }

    // Returns its argument, so a check can wrap a value in place, for instance right inside a
    // range-for.
    const json& object(const json& v, const std::string& field) const {
        if (!v.is_object()) fail(field, "expected an object");
        return v;
    }
    const json& array(const json& v, const std::string& field) const {
        if (!v.is_array()) fail(field, "expected a list");
        return v;
    }
    // A missing field and an explicit null both give `def`; any other value that is not a number
    // is an error, not a default.
    float num(const json& o, const char* key, float def, const std::string& at) const {
        auto it = o.find(key);
        if (it == o.end() || it->is_null()) return def;
        if (!it->is_number()) fail(at + "." + key, "expected a number");
        return finite(*it, at + "." + key);
    }
    // A number beyond a float would turn the pose into infinities.
    float finite(const json& v, const std::string& field) const {
        // Read as a double so that the range can be tested before narrowing: converting a double
        // beyond float's range to float is undefined behaviour.
        const double d = v.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
            fail(field, "the number is out of range");
        return static_cast<float>(d);
    }
    // Goes through num(), so it shares its handling of missing and null fields, and a fraction is
    // cut towards zero: 2.7 becomes 2 and -2.7 becomes -2.
    int integer(const json& o, const char* key, int def, const std::string& at) const {
        const float v = num(o, key, static_cast<float>(def), at);
        // The upper bound is exclusive because 2147483647 has no exact float and would round up to
        // 2147483648, which no longer fits a 32-bit int. The negated form also turns away NaN.
        if (!(v >= -2147483648.f && v < 2147483648.f))
            fail(at + "." + key, "the number is out of range");
        return static_cast<int>(v);
    }
    // For required fields: a missing value, a null and a wrong type all fail alike.
    std::string str(const json& o, const char* key, const std::string& at) const {
        auto it = o.find(key);
        if (it == o.end() || !it->is_string()) fail(at + "." + key, "expected a string");
        return it->get<std::string>();
    }
    // Keeps "absent or null" (nullopt) apart from an empty string, which is returned as a value.
    // Callers add their own default with value_or.
    std::optional<std::string> optStr(const json& o, const char* key, const std::string& at) const {
        auto it = o.find(key);
        if (it == o.end() || it->is_null()) return std::nullopt;
        if (!it->is_string()) fail(at + "." + key, "expected a string");
        return it->get<std::string>();
    }
    // A missing field gives a default-constructed Color, while a null is rejected like any other
    // value that is not a string.
    Color color(const json& o, const char* key, const std::string& at) const {
        auto it = o.find(key);
        if (it == o.end()) return {};
        const std::string field = at + "." + key;
        if (!it->is_string()) fail(field, "expected a colour \"RRGGBBAA\"");
        const std::string s = it->get<std::string>();
        if (s.size() != 8 && s.size() != 6) fail(field, "expected a colour \"RRGGBBAA\"");
        // Starts at full strength so that six digits leave alpha at 1. "FF8000" gives 1, 128 / 255
        // = 0.502, 0 and alpha 1; "FF800080" gives the same colour with alpha 0.502.
        float ch[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < s.size() / 2; ++i) {
            const std::string byte = s.substr(i * 2, 2);
            // strtol alone would take a sign or a space.
            if (!std::isxdigit(static_cast<unsigned char>(byte[0])) ||
                !std::isxdigit(static_cast<unsigned char>(byte[1])))
                fail(field, "\"" + s + "\" is not a hex colour");
            char* end = nullptr;
            const long v = std::strtol(byte.c_str(), &end, 16);
            if (end != byte.c_str() + 2) fail(field, "\"" + s + "\" is not a hex colour");
            ch[i] = static_cast<float>(v) / 255.f;
        }
        return {ch[0], ch[1], ch[2], ch[3]};
    }

    // Each parent is searched among the bones already stored, which keeps parents ahead of their
    // children. A pose can then be worked out in one forward pass, and neither a cycle nor a bone
    // that is its own parent can get through.
    void bones(const json& root, SkeletonData& d) const {
        auto it = root.find("bones");
        if (it == root.end()) fail("bones", "missing");
        const json& list = array(*it, "bones");
        if (list.empty()) fail("bones", "a skeleton needs at least one bone");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string at = "bones[" + std::to_string(i) + "]";
            const json& b = object(list[i], at);
            BoneData bd;
            bd.name = str(b, "name", at);
            // Names have to be unique because parents, slots and timelines refer to bones by name,
            // and findBone() would only ever reach the first of two.
            if (d.findBone(bd.name) >= 0)
                fail(at + ".name", "a second bone named \"" + bd.name + "\"");
            // On the first bone, naming a parent fails as well, since no bone is stored yet; bone
            // 0 is therefore the single root, with parent -1.
            if (auto p = optStr(b, "parent", at)) {
                bd.parent = d.findBone(*p);
                if (bd.parent < 0) fail(at + ".parent", "no earlier bone named \"" + *p + "\"");
            } else if (i > 0) {
                fail(at + ".parent", "only the first bone may lack a parent");
            }
            // Only lengths and positions take the file scale. Angles and the scaleX and scaleY
            // factors have no unit of length, and scaling them too would change the shape of the
            // skeleton instead of its size.
            bd.length = num(b, "length", 0, at) * scale;
            bd.x = num(b, "x", 0, at) * scale;
            bd.y = num(b, "y", 0, at) * scale;
            bd.rotation = num(b, "rotation", 0, at);
            bd.scaleX = num(b, "scaleX", 1, at);
            bd.scaleY = num(b, "scaleY", 1, at);
            bd.shearX = num(b, "shearX", 0, at);
            bd.shearY = num(b, "shearY", 0, at);
            d.bones.push_back(std::move(bd));
        }
    }

    // The section is optional. A slot's place in the list becomes its index, which skins and
    // timelines store in place of the name, so the stored order must not change after this.
    void slots(const json& root, SkeletonData& d) const {
        auto it = root.find("slots");
        if (it == root.end()) return;
        const json& list = array(*it, "slots");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string at = "slots[" + std::to_string(i) + "]";
            const json& s = object(list[i], at);
            SlotData sd;
            sd.name = str(s, "name", at);
            if (d.findSlot(sd.name) >= 0)
                fail(at + ".name", "a second slot named \"" + sd.name + "\"");
            const std::string bone = str(s, "bone", at);
            sd.bone = d.findBone(bone);
            if (sd.bone < 0) fail(at + ".bone", "no bone named \"" + bone + "\"");
            sd.color = color(s, "color", at);
            sd.attachment = optStr(s, "attachment", at);
            // "multiply" passes the check below but leaves the blend at its default, Normal; an
            // unknown word is an error.
            const std::string blend = optStr(s, "blend", at).value_or("normal");
            if (blend == "additive")
                sd.blend = BlendMode::Add;
            else if (blend == "screen")
                sd.blend = BlendMode::Screen;
            else if (blend != "normal" && blend != "multiply")
                fail(at + ".blend",
                     "\"" + blend + "\" is not normal, additive, multiply or screen");
            d.slots.push_back(std::move(sd));
        }
    }

    // Files each attachment under its slot's index and its key, the same pair that Skin::find()
    // looks up. Slots must already be loaded for their names to resolve.
    void skins(const json& root, SkeletonData& d) const {
        auto it = root.find("skins");
        if (it == root.end()) return;
        const json& list = array(*it, "skins");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string at = "skins[" + std::to_string(i) + "]";
            const json& s = object(list[i], at);
            Skin skin;
            skin.name = str(s, "name", at);
            if (auto a = s.find("attachments"); a != s.end()) {
                for (const auto& [slotName, byName] : object(*a, at + ".attachments").items()) {
                    const std::string slotAt = at + ".attachments." + slotName;
                    const int slot = d.findSlot(slotName);
                    if (slot < 0) fail(slotAt, "no slot named \"" + slotName + "\"");
                    for (const auto& [key, att] : object(byName, slotAt).items()) {
                        const std::string attAt = slotAt + "." + key;
                        object(att, attAt);
                        // A missing type means "region". The type is tested before the other
                        // fields, so another kind of attachment is reported as unsupported and not
                        // as a region with missing sizes.
                        const std::string type = optStr(att, "type", attAt).value_or("region");
                        if (type != "region")
                            fail(attAt + ".type",
                                 "only region attachments are supported, not \"" + type + "\"");
                        RegionAttachment r;
                        r.name = key;
                        // The image name falls back from "path" to "name" to the key: under the
                        // key "hand", an entry with only "name": "hand-open" gets the path
                        // "hand-open", and one with neither gets "hand".
                        r.path = optStr(att, "path", attAt)
                                     .value_or(optStr(att, "name", attAt).value_or(key));
                        r.x = num(att, "x", 0, attAt) * scale;
                        r.y = num(att, "y", 0, attAt) * scale;
                        r.rotation = num(att, "rotation", 0, attAt);
                        r.scaleX = num(att, "scaleX", 1, attAt);
                        r.scaleY = num(att, "scaleY", 1, attAt);
                        r.width = num(att, "width", 0, attAt) * scale;
                        r.height = num(att, "height", 0, attAt) * scale;
                        // Tested after scaling, so a reader scale of 0 or below makes each region
                        // fail here too. Since both sizes default to 0, leaving one out is also
                        // caught.
                        if (r.width <= 0 || r.height <= 0)
                            fail(attAt + ".width", "a region needs a width and a height above 0");
                        r.color = color(att, "color", attAt);
                        skin.attachments[slot][key] = std::move(r);
                    }
                }
            }
            // The size before the push is the index this skin is about to take.
            if (skin.name == "default") d.defaultSkin = static_cast<int>(d.skins.size());
            d.skins.push_back(std::move(skin));
        }
    }

    // Stores the named events with their default payloads; animation() needs them to check its
    // event keys and to fill in what those leave out.
    void events(const json& root, SkeletonData& d) const {
        auto it = root.find("events");
        if (it == root.end()) return;
        for (const auto& [name, ev] : object(*it, "events").items()) {
            const std::string at = "events." + name;
            object(ev, at);
            EventData e;
            e.name = name;
            e.intValue = integer(ev, "int", 0, at);
            e.floatValue = num(ev, "float", 0, at);
            e.stringValue = optStr(ev, "string", at).value_or("");
            d.events.push_back(std::move(e));
        }
    }

    // Keys of one numeric timeline; `names` are the channels' fields with their default.
    CurveTimeline curves(const json& keys, const std::string& at, CurveTimeline::Kind kind,
                         int target, const std::vector<std::pair<const char*, float>>& names,
                         float valueScale, float& duration) const {
        // The number of entries in `names` sets the channel count and with it the length of a
        // Bezier list: 4 numbers for rotate, 8 for translate or scale, 16 for rgba.
        CurveTimeline tl;
        tl.kind = kind;
        tl.target = target;
        tl.channels = static_cast<int>(names.size());
        array(keys, at);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::string kat = at + "[" + std::to_string(i) + "]";
            const json& k = object(keys[i], kat);
            CurveKey key;
            key.time = num(k, "time", 0, kat);
            // Equal times are allowed, which makes an instant jump possible; going backwards is
            // not, because valueAt() does a binary search over the keys.
            if (!tl.keys.empty() && key.time < tl.keys.back().time)
                fail(kat + ".time", "keys must come in time order");
            // Colours arrive as one hex string, so here the field names in `names` go unread and
            // only their count matters.
            if (kind == CurveTimeline::Kind::Rgba) {
                const Color c = color(k, "color", kat);
                key.value = {c.r, c.g, c.b, c.a};
            } else {
                for (std::size_t c = 0; c < names.size(); ++c)
                    key.value[c] = num(k, names[c].first, names[c].second, kat) * valueScale;
            }
            // A key without "curve" stays linear. The curve describes the stretch from this key to
            // the next one.
            if (auto cv = k.find("curve"); cv != k.end()) {
                if (cv->is_string() && cv->get<std::string>() == "stepped") {
                    key.curve = CurveKind::Stepped;
                } else if (cv->is_string() && cv->get<std::string>() == "linear") {
                    key.curve = CurveKind::Linear;
                } else if (cv->is_array() && cv->size() == 4 * names.size()) {
                    key.curve = CurveKind::Bezier;
                    for (std::size_t j = 0; j < cv->size(); ++j) {
                        if (!(*cv)[j].is_number()) fail(kat + ".curve", "expected numbers");
                        // cy values are in the channel's units, so they scale like them.
                        const float v = finite((*cv)[j], kat + ".curve");
                        // Odd positions are cy values and even ones are times, which must not be
                        // scaled. For translate at scale 0.5, the first four numbers 0.1, 20, 0.3,
                        // 40 are stored as 0.1, 10, 0.3, 20.
                        key.bezier.push_back(j % 2 == 1 ? v * valueScale : v);
                    }
                } else {
                    fail(kat + ".curve", "expected \"stepped\" or " +
                                             std::to_string(4 * names.size()) + " Bezier numbers");
                }
            }
            // `duration` belongs to the caller and is shared by the animation's timelines; each
            // key can only raise it.
            duration = std::max(duration, key.time);
            tl.keys.push_back(std::move(key));
        }
        return tl;
    }

    // Resolves bone, slot and event names against `d`, so those sections must be complete by now.
    // An unknown timeline type is an error, so no part of an animation is dropped silently.
    Animation animation(const std::string& name, const json& a, const SkeletonData& d) const {
        const std::string at = "animations." + name;
        object(a, at);
        Animation anim;
        anim.name = name;
        // Ends as the latest time of any key or event: a rotation ending at 1.2 s and an event at
        // 1.5 s give 1.5. With no keys at all it stays 0.
        float duration = 0;
        if (auto b = a.find("bones"); b != a.end()) {
            for (const auto& [boneName, tls] : object(*b, at + ".bones").items()) {
                const std::string bat = at + ".bones." + boneName;
                const int bone = d.findBone(boneName);
                if (bone < 0) fail(bat, "no bone named \"" + boneName + "\"");
                for (const auto& [type, keys] : object(tls, bat).items()) {
                    const std::string tat = bat + "." + type;
                    using K = CurveTimeline::Kind;
                    // The defaults differ by kind: a field left out of a key means 0 for rotate
                    // and translate but 1 for scale, where 0 would collapse the bone. Only
                    // translate passes the file scale on, as its values are distances.
                    if (type == "rotate")
                        anim.curves.push_back(
                            curves(keys, tat, K::Rotate, bone, {{"value", 0}}, 1, duration));
                    else if (type == "translate")
                        anim.curves.push_back(curves(keys, tat, K::Translate, bone,
                                                     {{"x", 0}, {"y", 0}}, scale, duration));
                    else if (type == "scale")
                        anim.curves.push_back(
                            curves(keys, tat, K::Scale, bone, {{"x", 1}, {"y", 1}}, 1, duration));
                    else
                        fail(tat, "unsupported bone timeline (rotate, translate or scale)");
                }
            }
        }
        if (auto s = a.find("slots"); s != a.end()) {
            for (const auto& [slotName, tls] : object(*s, at + ".slots").items()) {
                const std::string sat = at + ".slots." + slotName;
                const int slot = d.findSlot(slotName);
                if (slot < 0) fail(sat, "no slot named \"" + slotName + "\"");
                for (const auto& [type, keys] : object(tls, sat).items()) {
                    const std::string tat = sat + "." + type;
                    if (type == "rgba") {
                        anim.curves.push_back(curves(keys, tat, CurveTimeline::Kind::Rgba, slot,
                                                     {{"r", 1}, {"g", 1}, {"b", 1}, {"a", 1}}, 1,
                                                     duration));
                    } else if (type == "attachment") {
                        // Attachment keys hold names, which cannot be blended, so they have a list
                        // of their own and take no curve.
                        AttachmentTimeline tl;
                        tl.slot = slot;
                        array(keys, tat);
                        for (std::size_t i = 0; i < keys.size(); ++i) {
                            const std::string kat = tat + "[" + std::to_string(i) + "]";
                            object(keys[i], kat);
                            const float t = num(keys[i], "time", 0, kat);
                            if (!tl.keys.empty() && t < tl.keys.back().first)
                                fail(kat + ".time", "keys must come in time order");
                            // A missing or null "name" is stored as nullopt, a key that names no
                            // attachment. The name is not looked up in the skins here.
                            tl.keys.emplace_back(t, optStr(keys[i], "name", kat));
                            duration = std::max(duration, t);
                        }
                        anim.attachments.push_back(std::move(tl));
                    } else {
                        fail(tat, "unsupported slot timeline (attachment or rgba)");
                    }
                }
            }
        }
        if (auto e = a.find("events"); e != a.end()) {
            const json& list = array(*e, at + ".events");
            for (std::size_t i = 0; i < list.size(); ++i) {
                const std::string eat = at + ".events[" + std::to_string(i) + "]";
                const json& k = object(list[i], eat);
                const std::string evName = str(k, "name", eat);
                // Points into d.events, which stays unchanged while animations are read, so the
                // pointer remains valid for the rest of this step.
                const EventData* def = nullptr;
                for (const auto& ed : d.events)
                    if (ed.name == evName) def = &ed;
                if (!def) fail(eat + ".name", "no event named \"" + evName + "\" in events");
                Event ev;
                ev.name = evName;
                ev.time = num(k, "time", 0, eat);
                if (!anim.events.empty() && ev.time < anim.events.back().time)
                    fail(eat + ".time", "events must come in time order");
                // Each payload field falls back on its own to the event's definition: with a
                // defined int of 3 and string "step", a key giving only "int": 5 reports 5 and
                // "step".
                ev.intValue = integer(k, "int", def->intValue, eat);
                ev.floatValue = num(k, "float", def->floatValue, eat);
                ev.stringValue = optStr(k, "string", eat).value_or(def->stringValue);
                duration = std::max(duration, ev.time);
                anim.events.push_back(std::move(ev));
            }
        }
        anim.duration = duration;
        return anim;
    }
};

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonJson::read(const json& root,
                                                       const std::string& fileName) const {
    Reader r{fileName, scale_};
    // The empty field name makes the message go straight from the file name to the problem, since
    // the root has no path.
    r.object(root, "");
    // Features that would alter the pose are refused at load instead of being ignored. A section
    // that is present but empty, or null, is accepted.
    for (const char* unsupported : {"ik", "transform", "path", "physics"}) {
        auto it = root.find(unsupported);
        if (it != root.end() && !it->empty()) r.fail(unsupported, "constraints are not supported");
    }
    auto d = std::make_shared<SkeletonData>();
    d->file = fileName;
    // Bones come before slots, slots before skins, and all of these and the events before
    // animations; moving a section ahead of one it names would make valid names fail as unknown.
    r.bones(root, *d);
    r.slots(root, *d);
    r.skins(root, *d);
    r.events(root, *d);
    if (auto a = root.find("animations"); a != root.end()) {
        // items() walks a JSON object in the order of its sorted keys, so animations are stored by
        // name and not in file order.
        for (const auto& [name, anim] : r.object(*a, "animations").items())
            d->animations.push_back(r.animation(name, anim, *d));
    }
    // Handed out as a pointer to const, so that skeletons can share one copy without changing it
    // for each other.
    return d;
}

std::shared_ptr<const SkeletonData> SkeletonJson::readText(const std::string& text,
                                                           const std::string& fileName) const {
    json root;
    // Only the parse is inside the try. It turns the library's exception into a SkeletonError, so
    // callers have one type to catch for bad text; errors from read() already have that type and
    // pass through.
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {  // a bad token, or a number past a double
        throw SkeletonError(fileName, "", std::string("not valid JSON (") + e.what() + ")");
    }
    return read(root, fileName);
}

std::shared_ptr<const SkeletonData> SkeletonJson::readFile(const std::string& folder,
                                                           const std::string& path) const {
    // This joined path also becomes the name in messages and SkeletonData::file: "chars" and
    // "wolf.json" give "chars/wolf.json".
    const std::string file = folder.empty() ? path : folder + "/" + path;
    // Binary mode hands the bytes over as stored, without newline translation on platforms that do
    // it.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SkeletonError(file, "", "cannot be opened");
    std::ostringstream ss;
    // An empty file leaves the text empty, which readText() then reports as invalid JSON.
    ss << in.rdbuf();
    return readText(ss.str(), file);
}

}  // namespace eng
