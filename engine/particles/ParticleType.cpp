/*
 * Turns JSON tables into particle properties and throws std::invalid_argument for what it cannot
 * accept. fromJson walks a table and hands each entry to set, which finds the name in one shared
 * map of setter functions and runs the match on the object. The setters check the JSON type
 * themselves, through num and nums where numbers are wanted, and report a mismatch through bad.
 * Supporting another property takes a field in the struct and an entry in the map.
 */
#include "engine/particles/ParticleType.h"

#include <stdexcept>
#include <unordered_map>

namespace eng {
namespace {

using json = nlohmann::json;

// Being noreturn, it lets callers use it as a guard: the code after a failed check can rely on the
// value's type.
[[noreturn]] void bad(const std::string& name, const char* want) {
    throw std::invalid_argument("particle property \"" + name + "\": expected " + want);
}

// Integers and fractions both pass, while booleans, null and numeric strings do not. Only the type
// is checked, so a negative size or lifetime is stored as given.
float num(const std::string& name, const json& v) {
    if (!v.is_number()) bad(name, "a number");
    return v.get<float>();
}

template <std::size_t N>
std::array<float, N> nums(const std::string& name, const json& v) {
    // The array test is needed beside the size test, because a JSON object with N members has size
    // N too. The message knows two lengths: any N other than 3 is reported as 4.
    if (!v.is_array() || v.size() != N)
        bad(name, N == 3 ? "a list of 3 numbers" : "a list of 4 numbers");
    std::array<float, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = num(name, v[i]);
    return out;
}

using Setter = void (*)(ParticleTypeProps&, const std::string&, const json&);

// The field's own name becomes the property name, so renaming a member also renames the key that
// tables must use. The lambda captures nothing, which is what lets it convert to the plain
// function pointer Setter.
#define FLOAT_PROP(field)                                       \
    {                                                           \
#field, [](ParticleTypeProps & p, const std::string& n, \
                   const json& v) { p.field = num(n, v); }      \
    }
// Null empties the optional, which stays distinct from setting the number 0.
#define OPT_FLOAT_PROP(field)                                             \
    {                                                                     \
#field, [](ParticleTypeProps& p, const std::string& n, const json& v) { \
         if (v.is_null())                                                    \
             p.field.reset();                                                \
         else                                                                \
             p.field = num(n, v);                                            \
     } \
    }

// The map is built on the first call and then shared by all particle types; the setters hold no
// state and work on the object passed in.
const std::unordered_map<std::string, Setter>& setters() {
    static const std::unordered_map<std::string, Setter> table = {
        {"image",
         [](ParticleTypeProps& p, const std::string& n, const json& v) {
             p.images.clear();
             if (v.is_string()) {
                 p.images.push_back(v.get<std::string>());
                 return;
             }
             // An empty list is refused, so a call that returns normally leaves at least one
             // image.
             if (!v.is_array() || v.empty()) bad(n, "an image path or a list of them");
             for (const auto& e : v) {
                 if (!e.is_string()) bad(n, "an image path or a list of them");
                 p.images.push_back(e.get<std::string>());
             }
         }},
        FLOAT_PROP(imageWidth),
        FLOAT_PROP(imageHeight),
        FLOAT_PROP(refX),
        FLOAT_PROP(refY),
        FLOAT_PROP(startSpeed),
        FLOAT_PROP(speedVariation),
        FLOAT_PROP(speedChange),
        FLOAT_PROP(directionSpread),
        FLOAT_PROP(weight),
        FLOAT_PROP(startAlpha),
        FLOAT_PROP(alphaVariation),
        FLOAT_PROP(fadeInSpeed),
        OPT_FLOAT_PROP(fadeOutSpeed),
        FLOAT_PROP(fadeOutDelay),
        FLOAT_PROP(startScale),
        FLOAT_PROP(scaleVariation),
        FLOAT_PROP(scaleInSpeed),
        OPT_FLOAT_PROP(scaleOutSpeed),
        FLOAT_PROP(scaleOutDelay),
        FLOAT_PROP(maxScale),
        {"rotation",
         [](ParticleTypeProps& p, const std::string& n, const json& v) {
             const std::string s = v.is_string() ? v.get<std::string>() : "";
             if (s == "none")
                 p.rotation = ParticleRotation::None;
             else if (s == "alongFlight")
                 p.rotation = ParticleRotation::AlongFlight;
             else if (s == "spin")
                 p.rotation = ParticleRotation::Spin;
             else
                 bad(n, "\"none\", \"alongFlight\" or \"spin\"");
         }},
        FLOAT_PROP(rotationVariation),
        FLOAT_PROP(rotationChange),
        {"tint",
         [](ParticleTypeProps& p, const std::string& n, const json& v) {
             // The whole list is checked before the first assignment, so a bad third number leaves
             // the old tint untouched.
             auto c = nums<3>(n, v);
             p.tintR = c[0];
             p.tintG = c[1];
             p.tintB = c[2];
         }},
        {"blend",
         [](ParticleTypeProps& p, const std::string& n, const json& v) {
             const std::string s = v.is_string() ? v.get<std::string>() : "";
             if (s == "normal")
                 p.blend = ParticleBlend::Normal;
             else if (s == "add")
                 p.blend = ParticleBlend::Add;
             else if (s == "screen")
                 p.blend = ParticleBlend::Screen;
             else
                 bad(n, "\"normal\", \"add\" or \"screen\"");
         }},
        FLOAT_PROP(lifeTime),
        {"emissionShape",
         [](ParticleTypeProps& p, const std::string& n, const json& v) {
             // A whole number written as 2.0 is a float in JSON terms and is refused. The limit 3
             // is the last EmissionShape value; a new shape needs this limit and the message
             // raised with it.
             if (!v.is_number_integer() || v.get<int>() < 0 || v.get<int>() > 3)
                 bad(n, "a shape code from 0 to 3");
             p.emissionShape = static_cast<EmissionShape>(v.get<int>());
         }},
        FLOAT_PROP(emissionRadius),
        {"killOutsideScreen",
         [](ParticleTypeProps& p, const std::string& n, const json& v) {
             if (!v.is_boolean()) bad(n, "true or false");
             p.killOutsideScreen = v.get<bool>();
         }},
        {"drawArea",
         [](ParticleTypeProps& p, const std::string& n, const json& v) {
             // Null takes the rectangle away again; [0, 0, 320, 480] sets left 0, top 0, right 320
             // and bottom 480.
             if (v.is_null())
                 p.drawArea.reset();
             else
                 p.drawArea = nums<4>(n, v);
         }},
    };
    return table;
}

#undef FLOAT_PROP
#undef OPT_FLOAT_PROP

}  // namespace

void ParticleTypeProps::set(const std::string& name, const json& value) {
    auto it = setters().find(name);
    if (it == setters().end())
        throw std::invalid_argument("unknown particle property \"" + name + "\"");
    it->second(*this, name, value);
}

ParticleTypeProps ParticleTypeProps::fromJson(const json& table) {
    if (!table.is_object()) throw std::invalid_argument("a particle type must be a table");
    ParticleTypeProps p;
    // Properties the table leaves out keep the defaults of the struct. The first bad entry throws
    // out of the loop, so the caller never receives a half-filled result.
    for (const auto& [k, v] : table.items()) p.set(k, v);
    return p;
}

}  // namespace eng
