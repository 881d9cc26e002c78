#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

// How a particle's image turns during its flight.
enum class ParticleRotation {
    None,         // the image stays upright
    AlongFlight,  // the image's top points where the particle is going
    Spin,         // a random start angle (up to rotationVariation) turning by rotationChange
};

enum class ParticleBlend { Normal, Add, Screen };

// Where an emitter places new particles (the codes the game's tables use).
//   0 point:  at the emitter; flight along the emitter's direction.
//   1 line:   on a line through the emitter across its direction, `emissionRadius` to
//             either side (a row of bubbles along the bottom of the water, a band above
//             the screen); flight along the emitter's direction.
//   2 ring:   on the circle of `emissionRadius`; flight straight outwards.
//   3 disc:   anywhere inside the circle of `emissionRadius`; flight outwards from the
//             centre (a burst).
// Directions are degrees, 0 = up, 90 = right, clockwise (the screen's y points down).
enum class EmissionShape { Point = 0, Line = 1, Ring = 2, Disc = 3 };

// The properties of one named particle type. Units (chosen so the game's tables read
// naturally; "variation" always means a random amount from 0 up to it, added):
//   sizes in content units; times and delays in milliseconds;
//   speeds in units per second; `speedChange` in units per second, each second;
//   `weight` is a gravity factor: 1 pulls down at 1000 units/s², negative pulls up;
//   alpha 0..1, fade speeds in alpha per second (negative fades out);
//   scale multiplies the draw size, scale speeds in scale per second;
//   angles in degrees, `rotationChange` in degrees per second; colours as fractions.
// A fade-in (or scale-in) runs from birth until the fade-out (scale-out) delay is over;
// then the out speed applies. A particle whose fade-out or scale-out has brought it to 0
// is retired early, since it can never show again.
struct ParticleTypeProps {
    // One image, or a list from which every particle draws one at random.
    std::vector<std::string> images;
    float imageWidth = 32, imageHeight = 32;
    // Reference point of the image, as a fraction of its size (0.5 = centre).
    float refX = 0.5f, refY = 0.5f;

    float startSpeed = 0, speedVariation = 0, speedChange = 0;
    float directionSpread = 0;  // degrees, centred on the emitter's direction
    float weight = 0;

    float startAlpha = 1, alphaVariation = 0, fadeInSpeed = 0;
    std::optional<float> fadeOutSpeed;
    float fadeOutDelay = 0;

    float startScale = 1, scaleVariation = 0, scaleInSpeed = 0;
    std::optional<float> scaleOutSpeed;
    float scaleOutDelay = 0;
    float maxScale = 0;  // 0: no limit

    ParticleRotation rotation = ParticleRotation::None;
    float rotationVariation = 0, rotationChange = 0;

    float tintR = 1, tintG = 1, tintB = 1;
    ParticleBlend blend = ParticleBlend::Normal;
    float lifeTime = 1000;

    EmissionShape emissionShape = EmissionShape::Point;
    float emissionRadius = 0;

    bool killOutsideScreen = false;
    // Particles are drawn only inside this rectangle (left, top, right, bottom) of the
    // emitter group's coordinates; they live on outside it.
    std::optional<std::array<float, 4>> drawArea;

    // Reads a table by property name: "image" (a string or a list of strings), "imageWidth",
    // "imageHeight", "refX", "refY", "startSpeed", "speedVariation", "speedChange",
    // "directionSpread", "weight", "startAlpha", "alphaVariation", "fadeInSpeed",
    // "fadeOutSpeed", "fadeOutDelay", "startScale", "scaleVariation", "scaleInSpeed",
    // "scaleOutSpeed", "scaleOutDelay", "maxScale", "rotation" ("none", "alongFlight",
    // "spin"), "rotationVariation", "rotationChange", "tint" ([r, g, b]), "blend"
    // ("normal", "add", "screen"), "lifeTime", "emissionShape" (0..3), "emissionRadius",
    // "killOutsideScreen", "drawArea" ([left, top, right, bottom]). Unknown names and wrong
    // types throw std::invalid_argument naming the property.
    static ParticleTypeProps fromJson(const nlohmann::json& table);
    // Sets one property by the same names.
    void set(const std::string& name, const nlohmann::json& value);
};

}  // namespace eng
