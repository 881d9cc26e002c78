/*
 * Plays the closing animation of a finished picture, driven by a table with one row per picture.
 * The row names the images to hide and gives the skeleton's place, speed and animation; play
 * applies it to the level's view. For the teapot row, play also builds a particle fountain, which
 * then waits for the skeleton's own events to switch it on and off. The fountain's functions share
 * the emitters through the global particle system and find them by name, so the emitters have to
 * be created before anything refers to them.
 */
#include "game/right/rightend.h"

#include "engine/app/Engine.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "game/framework/skeletalanimation.h"
#include "game/globals.h"

namespace rightend {

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Any n outside 1 to 12 throws std::out_of_range; 0 does too, because 0 - 1 wraps to
// a huge index. Rows 6 and 9 hide nothing, and row 8 plays an animation called "1".
const EndAnimation& of(int n) {
    static const std::vector<EndAnimation> kEnds{
        {{"arbuz"}, 375, 240, 2},
        {{"paint"}, 377, 237, 2},
        {{"yabl"}, 358, 235, 2},
        {{"ulit", "rakovina"}, 375, 237, 3},
        {{"suncrown", "mars", "saturn", "star1", "star2", "zaml", "km1"}, 400, 240, 3},
        {{}, 400, 240, 3},
        {{"kuz", "pesok1"}, 400, 240, 3},
        {{"sn1", "sn2", "sn3", "sn4", "sn5", "sn6", "sn7", "sn8"}, 400, 240, 3, "1"},
        {{}, 400, 240, 3},
        {{"chainik"}, 400, 240, 4, "animation", true},
        {{"xvost", "sani", "telo", "krilo"}, 400, 240, 2},
        {{"flowers", "vaza", "book1"}, 400, 240, 3},
    };
    return kEnds.at(size_t(n - 1));
}

namespace {
// Emitter names shared by makeFountain and onFountainEvent; both must use the same ones.
const char* const kWater = "L101";
const char* const kSteam = "L102";
}  // namespace

void makeFountain(eng::Group& teapot) {
    auto fountain = std::make_shared<eng::Group>();
    teapot.insert(fountain);
    eng::ParticleSystem* ps = GB.particles;
    // Without a particle system the teapot just gets an empty group, and the animation still
    // plays.
    if (!ps) return;
    using nlohmann::json;
    ps->createEmitter(kWater, 270, 180, 145, true);
    ps->createEmitter(kSteam, 310, 310, 0, true);
    // The emitters' groups move into the fountain's group, so the particles belong to the teapot
    // group and go where it goes.
    fountain->insert(ps->emitter(kWater)->group());
    fountain->insert(ps->emitter(kSteam)->group());
    // Both water types are given this same area; the steam type has none.
    const json drawArea = {240, 150, 350, 330};
    const std::string water1 = imghelper::fileIn("", "res/right/l10/water1.png");
    const std::string water8 = imghelper::fileIn("", "res/right/l10/water8.png");
    const std::string smoke = imghelper::fileIn("", "res/right/l10/smoke.png");
    ps->createParticleType(
        "Fountain",
        json{{"image", {water1, water8}}, {"imageWidth", 128},      {"imageHeight", 128},
             {"startSpeed", 200},         {"speedVariation", 25},   {"weight", 0.75},
             {"startAlpha", 0},           {"alphaVariation", 0.25}, {"fadeInSpeed", 2},
             {"fadeOutSpeed", -1},        {"fadeOutDelay", 1000},   {"startScale", 0.05},
             {"scaleVariation", 0.1},     {"scaleInSpeed", 0.25},   {"rotation", "alongFlight"},
             {"lifeTime", 1000},          {"blend", "screen"},      {"killOutsideScreen", true},
             {"tint", {0.92, 0.92, 1}},   {"drawArea", drawArea}});
    ps->createParticleType(
        "Fountain2",
        json{{"image", water1},         {"imageWidth", 128},      {"imageHeight", 256},
             {"startSpeed", 100},       {"speedVariation", 25},   {"weight", 0.75},
             {"startAlpha", 0},         {"alphaVariation", 0.25}, {"fadeInSpeed", 3.5},
             {"fadeOutSpeed", -1},      {"fadeOutDelay", 1000},   {"startScale", 0.1},
             {"scaleVariation", 0.15},  {"scaleInSpeed", 0.39},   {"rotation", "alongFlight"},
             {"lifeTime", 2500},        {"blend", "screen"},      {"killOutsideScreen", true},
             {"tint", {0.92, 0.92, 1}}, {"refY", 0.75},           {"drawArea", drawArea}});
    // Steam differs from the water in its negative weight, its slower start (25 against 200 and
    // 100) and its longer life (4000 against 1000 and 2500).
    ps->createParticleType(
        "Clouds",
        json{{"image", smoke},        {"imageWidth", 128},        {"imageHeight", 128},
             {"startSpeed", 25},      {"speedVariation", 25},     {"weight", -0.1},
             {"startAlpha", 0},       {"alphaVariation", 0},      {"fadeInSpeed", 0.05},
             {"fadeOutSpeed", -0.5},  {"fadeOutDelay", 2000},     {"startScale", 0.5},
             {"scaleVariation", 0.7}, {"rotationVariation", 360}, {"rotationChange", 10},
             {"lifeTime", 4000},      {"blend", "screen"},        {"killOutsideScreen", false},
             {"emissionShape", 1},    {"emissionRadius", 50}});
    // Attaching goes by name, so it follows the creation of both the emitters and the types.
    // Nothing is started here; that waits for "startwater".
    ps->attachParticleType(kWater, "Fountain", 25, 99999, 0);
    ps->attachParticleType(kWater, "Fountain2", 10, 99999, 0);
    ps->attachParticleType(kSteam, "Clouds", 10, 99999, 0);
}

// Both emitters must exist before either is touched. Event names other than the two below are
// ignored.
void onFountainEvent(const std::string& name) {
    eng::ParticleSystem* ps = GB.particles;
    // After the board has cleared the particle system the fountain is simply gone.
    if (!ps || !ps->emitter(kWater) || !ps->emitter(kSteam)) return;
    if (name == "startwater") {
        ps->startEmitter(kWater);
        ps->startEmitter(kSteam);
    } else if (name == "stopwater") {
        ps->stopEmitter(kWater);
        ps->stopEmitter(kSteam);
    }
}

// Hides the listed images, then starts the skeleton in the teapot group or the back group, as the
// row says.
void play(const LevelView& view, const std::string& level, const EndAnimation& end) {
    for (const auto& name : end.hidden) {
        auto it = view.objects.find(name);
        // "paint" is looked up apart from the object images. A name that is not in the view, or
        // whose image has gone, gives null and is skipped.
        auto img = name == "paint"            ? view.paint.lock()
                   : it != view.objects.end() ? it->second.lock()
                                              : nullptr;
        // The image is only made invisible; it stays in its group.
        if (img) img->alpha = 0;
    }
    auto group = (end.teapot ? view.teapot : view.back).lock();
    if (!group) {
        eng::logError("right " + level + ": no group for the end animation");
        return;
    }
    AnimationParams ap;
    ap.path = "res/right/" + level + "/skeleton.json";
    ap.group = group.get();
    // The single sheet and its description are passed empty; the frames come from the level's
    // sheet list.
    ap.sheet = std::shared_ptr<eng::ImageSheet>();
    ap.sheet_info = std::shared_ptr<const Descriptor>();
    ap.sheet_list = view.sheets;
    ap.loop = false;
    ap.x = end.x;
    ap.y = end.y;
    ap.speed = end.speed;
    ap.animation = end.animation;
    if (end.teapot) {
        // The fountain is built before the animation starts, so the emitters are there for its
        // first event.
        makeFountain(*group);
        ap.onEvent = [](const eng::Event& e) { onFountainEvent(e.name); };
    }
    GB.ih.setAnimation(std::move(ap));
}

}  // namespace rightend
