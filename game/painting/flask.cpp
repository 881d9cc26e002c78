// The flask at the left edge: water, its colour fade, the stars and the bubbles.
#include <cmath>

#include "engine/app/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "game/globals.h"
#include "game/painting/painthelper.h"

namespace {
// Star thresholds (water height) and their slots beside the flask.
constexpr double kFirst = 105, kSecond = 215, kThird = 330;
}  // namespace

// Builds the flask from back to front: the bottom, the water, its surface, the bubbles and last
// kolba_top, so the bubbles end up between the water and that picture. The water starts at height
// 0 and white, which gives the first fade a known colour.
void painthelper::createBulb() {
    find("kolba_bottom", 5, 65, front_group.get());
    water.obj = find("voda", 14, float(water_start_y), front_group.get());
    if (water.obj) water.obj->setHeight(0);
    water_top.obj = find("voda_top", 14, float(water_start_y) - 8, front_group.get());
    setFillColor(water, 1, 1, 1);
    setFillColor(water_top, 1, 1, 1);
    startBulbBubbles();
    find("kolba_top", 9, 69, front_group.get());
}

void painthelper::startBulbBubbles() {
    auto group = GB.engine->newGroup();
    front_group->insert(group);
    if (!particles) return;
    using nlohmann::json;
    particles->createEmitter("BulbSparkEmitter", 400, 300, 0, false);
    particles->createParticleType(
        "BulbSparks", json{{"image", imghelper::fileIn("", "res/gfx_particles/spark.png")},
                           {"imageWidth", 8},
                           {"imageHeight", 32},
                           {"startSpeed", 10},
                           {"speedChange", -0.1},
                           {"rotation", "alongFlight"},
                           {"startAlpha", 0.5},
                           {"fadeOutSpeed", -0.1},
                           {"fadeOutDelay", 2},
                           {"startScale", 0.05},
                           {"scaleVariation", 0.1},
                           {"scaleOutSpeed", -3},
                           {"scaleOutDelay", 1},
                           {"weight", 0.5},
                           {"emissionShape", 2},
                           {"emissionRadius", 5},
                           {"killOutsideScreen", true},
                           {"lifeTime", 2000},
                           {"tint", {0.82, 0.82, 1}},
                           {"blend", "screen"}});
    particles->attachParticleType("BulbSparkEmitter", "BulbSparks", 20, 0, 0);
    particles->createEmitter("BulbBubbleEmitter", 30, 426, 0, true);
    particles->createParticleType(
        "BulbBubbles", json{{"image", imghelper::fileIn("", "res/gfx_particles/bubble.png")},
                            {"imageWidth", 128},
                            {"imageHeight", 128},
                            {"startSpeed", 1},
                            {"startScale", 0.1},
                            {"scaleVariation", 0},
                            {"scaleInSpeed", 0},
                            {"maxScale", 0},
                            {"startAlpha", 1},
                            {"fadeInSpeed", 2},
                            {"fadeOutSpeed", 0.01},
                            {"fadeOutDelay", 500},
                            {"weight", -0.01},
                            {"killOutsideScreen", false},
                            {"emissionShape", 1},
                            {"emissionRadius", 10},
                            {"lifeTime", 10000},
                            {"tint", {0.82, 0.82, 1}},
                            {"blend", "add"}});
    particles->attachParticleType("BulbBubbleEmitter", "BulbBubbles", 1, 99999, 0);
    group->insert(particles->emitter("BulbBubbleEmitter")->group());
    group->insert(particles->emitter("BulbSparkEmitter")->group());
    eng::ParticleSystem* ps = particles;
    // Each call puts the spark emitter at the reported place and fires it. The plain pointer sits
    // in a handler of the same particle system it points to, so the handler does not need this
    // object.
    particles->setEmitterListener("BulbBubbleEmitter", [ps](float x, float y) {
        if (auto* e = ps->emitter("BulbSparkEmitter")) {
            e->x = x;
            e->y = y;
        }
        ps->startEmitter("BulbSparkEmitter");
    });
    particles->startEmitter("BulbBubbleEmitter");
}

// Height and y change together so that the water's foot stays in place: a height of 100 puts its
// top at water_start_y - 100 and leaves the foot at water_start_y. The surface rides 8 above the
// top. The stars follow the new height at once, not the animated one.
void painthelper::updateWaterLevel() {
    if (water_level < 0) water_level = 0;
    const double h = water_level * water_one_level_value;
    const double y = water_start_y - h;
    if (GB.transitions) {
        eng::TransitionParams pw;
        pw.height = float(h);
        pw.y = float(y);
        GB.transitions->to(water.obj, pw);
        eng::TransitionParams pt;
        pt.y = float(y - 8);
        GB.transitions->to(water_top.obj, pt);
    }
    showStars(h);
}

// The field is both the picture and the record that the star is earned, as activeStarsCount counts
// the filled ones. If the picture is not found the field stays empty and the star is not counted.
void painthelper::showStar(std::shared_ptr<eng::Image>& field, float x, float y) {
    auto img = find("star_on", x, y, front_group.get());
    if (!img) return;
    imghelper::position_by_anchors(*img, 0.5f, 0.5f);
    img->xScale = img->yScale = 0.1f;
    field = img;
    eng::TransitionParams p;
    p.xScale = 1;
    p.yScale = 1;
    p.time = 1000;
    p.easing = eng::Easing::OutElastic;
    GB.transitions->to(img, p);
}

void painthelper::hideStar(std::shared_ptr<eng::Image>& field) {
    // Emptying the field at once takes the star out of the count while its picture is still
    // shrinking, and lets showStar put up a fresh one if the water rises meanwhile.
    auto img = std::move(field);
    field.reset();
    eng::TransitionParams p;
    p.xScale = 0.1f;
    p.yScale = 0.1f;
    p.time = 1000;
    p.easing = eng::Easing::InElastic;
    std::weak_ptr<eng::Image> weak = img;
    p.onComplete = [weak] {
        if (auto i = weak.lock()) i->removeSelf();
    };
    GB.transitions->to(img, p);
}

// The field tests make repeated calls harmless, as a star already shown is not built again. At h =
// 220 the first and second show, and falling to 100 hides both. The bounds are included, so
// exactly 105 earns the first.
void painthelper::showStars(double h) {
    if (h >= kFirst && !first_star) showStar(first_star, 16, 357);
    if (h >= kSecond && !second_star) showStar(second_star, 16, 247);
    if (h >= kThird && !third_star) showStar(third_star, 16, 136);
    if (h < kThird && third_star) hideStar(third_star);
    if (h < kSecond && second_star) hideStar(second_star);
    if (h < kFirst && first_star) hideStar(first_star);
}

int painthelper::activeStarsCount() const {
    return int(bool(first_star)) + int(bool(second_star)) + int(bool(third_star));
}

void painthelper::setFillColor(Fill& object, float r, float g, float b) {
    if (object.obj) object.obj->setFillColor(r, g, b);
    // Remembered even without a picture, so that a later fade starts from the colour last asked
    // for.
    object._r = r;
    object._g = g;
    object._b = b;
}

// Prepares a fade counted in steps at 30 per second: 500 ms give 15, so going from 1 to 0.4 takes
// -0.04 a step. The colour itself changes only as stepFill runs. With ms at 0 the step is the
// whole distance.
void painthelper::setFillColorTransition(Fill& object, float r, float g, float b, double ms) {
    const double frames = ms / 1000.0 * 30.0;
    auto set = [frames](float from, float to, std::optional<float>& target,
                        std::optional<float>& step) {
        step = frames > 0 ? float((double(to) - from) / frames) : to - from;
        target = to;
    };
    set(object._r, r, object.to_r, object.step_r);
    set(object._g, g, object.to_g, object.step_g);
    set(object._b, b, object.to_b, object.step_b);
}

void painthelper::fillWaterColor(const std::string& key) {
    float r = 1, g = 1, b = 1;
    if (auto n = palette::keyNumber(key)) {
        // Key numbers count from 1 and the table from 0. A channel of 102 becomes 102 / 255 = 0.4;
        // a key without a number leaves the target white.
        const auto& c = palette::colors[size_t(*n - 1)];
        r = float(c.r) / 255;
        g = float(c.g) / 255;
        b = float(c.b) / 255;
    }
    setFillColorTransition(water, r, g, b, 500);
    setFillColorTransition(water_top, r, g, b, 500);
}

// Moves each channel one step. Only the step's size is used and the direction comes from the
// distance left, so a channel cannot run past its target. Arrival sets the exact target value,
// which the equality test in the next call needs to end the fade.
void painthelper::stepFill(Fill& f) {
    auto channel = [](float& value, std::optional<float>& to, std::optional<float>& step) {
        if (!to) return;
        if (value == *to) {
            to.reset();
            step.reset();
            return;
        }
        const float s = step ? std::fabs(*step) : 0;
        const float left = *to - value;
        // A sliver of rounding left after the last step counts as arrived.
        if (std::fabs(left) <= s * 1.0001f || s == 0)
            value = *to;
        else
            value += left > 0 ? s : -s;
    };
    channel(f._r, f.to_r, f.step_r);
    channel(f._g, f.to_g, f.step_g);
    channel(f._b, f.to_b, f.step_b);
    setFillColor(f, f._r, f._g, f._b);
}

// The type is detached first so that it is not attached twice, once with the old values. The
// weight goes from -0.01 to -0.1, a pull ten times as strong in the same direction, and 40
// replaces the 1 used at the start.
void painthelper::startBulbExplode() {
    if (!particles) return;
    particles->detachParticleType("BulbBubbleEmitter", "BulbBubbles");
    particles->setTypeProperty("BulbBubbles", "weight", -0.1);
    particles->setEmitterLooping("BulbBubbleEmitter", false);
    particles->attachParticleType("BulbBubbleEmitter", "BulbBubbles", 40, 4000, 0);
    particles->startEmitter("BulbBubbleEmitter");
}
