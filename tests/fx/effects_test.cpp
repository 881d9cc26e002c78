// The game's particle effects at the values the game passes, drawn headless. Each case
// checks what the player should see and leaves a screenshot in fx_shots/ to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <random>

#include "engine/display/Rect.h"
#include "engine/headless/Harness.h"
#include "engine/particles/ParticleSystem.h"

using namespace eng;
using nlohmann::json;

namespace {

// Soft stand-ins for the particle art, drawn from a function of (u, v) in -1..1. Art for
// screen blending is black where it is clear, as such art is drawn.
std::shared_ptr<Texture> paint(RenderContext& rc, int w, int h,
                               const std::function<Color(float, float)>& f,
                               bool forScreen = false) {
    // Four bytes a pixel, red first. The size is multiplied in int before the cast, which is ample
    // for art of 128 by 128 or less.
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w * h * 4));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Sampling at pixel centres keeps u and v symmetrical and strictly inside -1..1: with
            // w = 8 the columns run from -0.875 to 0.875.
            Color c = f((x + 0.5f) / w * 2 - 1, (y + 0.5f) / h * 2 - 1);
            // A screen blend leaves the background as it is wherever the source is black, so the
            // colour is scaled by its alpha. White at alpha 0.25 becomes a 0.25 grey; unscaled,
            // the clear corners would still hold full white.
            if (forScreen) c = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
            auto* p = &px[static_cast<std::size_t>((y * w + x) * 4)];
            // The clamp has to come before the cast, since converting a float outside a byte's
            // range is undefined. The cast drops the fraction, so 0.5 is stored as 127.
            p[0] = static_cast<std::uint8_t>(std::clamp(c.r, 0.f, 1.f) * 255);
            p[1] = static_cast<std::uint8_t>(std::clamp(c.g, 0.f, 1.f) * 255);
            p[2] = static_cast<std::uint8_t>(std::clamp(c.b, 0.f, 1.f) * 255);
            p[3] = static_cast<std::uint8_t>(std::clamp(c.a, 0.f, 1.f) * 255);
        }
    return rc.createTexture(w, h, px);
}

// The keys must match the "image" strings in the type tables below letter for letter, because the
// texture source looks them up by that name. The painters capture by reference, which holds
// because paint() calls them before it returns.
std::map<std::string, std::shared_ptr<Texture>> artFor(RenderContext& rc) {
    // Eases from 0 at e0 to 1 at e1 and stays flat outside. The two edges must differ, as their
    // distance is the divisor. Halfway gives t = 0.5 and a result of 0.5.
    auto smooth = [](float e0, float e1, float x) {
        const float t = std::clamp((x - e0) / (e1 - e0), 0.f, 1.f);
        return t * t * (3 - 2 * t);
    };
    std::map<std::string, std::shared_ptr<Texture>> art;
    art["res/gfx_particles/bubble.png"] = paint(rc, 128, 128, [&](float u, float v) {
        const float r = std::hypot(u, v);
        // The rim swells from r 0.55 to its peak at 0.92 and is gone again at 1, so the circle
        // closes before the edge of the texture.
        const float rim = smooth(0.55f, 0.92f, r) * (1 - smooth(0.92f, 1.f, r));
        const float shine = 1 - smooth(0, 0.22f, std::hypot(u + 0.35f, v + 0.35f));
        // The strongest of three layers wins instead of their sum, so alpha cannot pass 0.9. At
        // the centre both rim and shine are 0, which leaves the faint fill of 0.12; at r 0.92,
        // away from the shine, the rim gives 0.8.
        return Color{1, 1, 1, std::max(0.12f * (r < 0.95f) + 0.8f * rim, 0.9f * shine)};
    });
    art["res/gfx_particles/spark.png"] = paint(
        rc, 8, 32,
        [&](float u, float v) {
            const float g = (1 - smooth(0, 1, std::fabs(u))) * (1 - smooth(0.3f, 1, std::fabs(v)));
            return Color{1, 1, 1, g};
        },
        true);
    art["res/paint/tex_star_congrat.png"] = paint(rc, 74, 76, [&](float u, float v) {
        // The quarter turn puts angle 0 straight up (v = -1), so one tip of the star points
        // upwards.
        const float a = std::atan2(v, u) + 3.14159265f / 2;
        // Splits the circle into five sectors of 72 degrees, with k running from 0 to 1 in each.
        // Taking the absolute angle is harmless because the star is its own mirror image.
        const float k = std::fmod(std::fabs(a) * 5 / (2 * 3.14159265f), 1.f);
        // The outline is at 0.95 where k is 0 (a tip) and at 0.45 where k is 0.5 (a notch), with
        // straight interpolation between the two.
        const float edge = 0.45f + 0.5f * std::fabs(k - 0.5f) * 2;
        const float in = 1 - smooth(edge - 0.08f, edge, std::hypot(u, v));
        return Color{1, 0.85f - 0.3f * std::hypot(u, v), 0.2f, in};
    });
    auto drop = [&](float u, float v) {
        // Stretching u by 1.3 makes the drop narrower than it is tall: it fades out at |u| of
        // about 0.77, but only at |v| = 1.
        const float r = std::hypot(u * 1.3f, v);
        return Color{0.8f, 0.9f, 1, 1 - smooth(0.2f, 1, r)};
    };
    art["res/right/l10/water1.png"] = paint(rc, 64, 64, drop, true);
    art["res/right/l10/water8.png"] = paint(rc, 64, 64, drop, true);
    art["res/right/l10/smoke.png"] = paint(
        rc, 128, 128,
        [&](float u, float v) {
            // The sine and cosine product shifts the radius by up to 0.15 either way, which gives
            // the puff a lumpy outline instead of a clean circle.
            const float r = std::hypot(u, v) + 0.15f * std::sin(u * 7) * std::cos(v * 5);
            return Color{1, 1, 1, 0.8f * (1 - smooth(0.1f, 1, r))};
        },
        true);
    return art;
}

// A headless engine with the particle system stepped every frame, as the game does.
struct Stage {
    // Declared ahead of the particle system because that is built on the harness's clock. Members
    // are destroyed in reverse order, so the clock also outlives the system that uses it.
    Harness h;
    ParticleSystem ps{h.clock(), 1000};
    // A fixed seed gives the tints and speeds drawn through random01() the same sequence on each
    // run of the same build.
    std::mt19937 rng{7};
    std::map<std::string, std::shared_ptr<Texture>> art;
    std::vector<std::function<void()>> everyFrame;

    Stage() {
        art = artFor(h.engine().renderContext());
        // The lambdas here and in the frame listener hold this Stage's address, so a Stage must
        // stay where it was built. The count() check keeps art[] from adding an empty entry for an
        // unknown name, which yields no texture.
        ps.setTextureSource([this](RenderContext&, const std::string& image) {
            return art.count(image) ? art[image] : nullptr;
        });
        auto bg = h.engine().newRect(0, 0, 1000, 700);
        // With both anchors at 0 the backdrop is placed by its corner and spans x -100 to 900 and
        // y -100 to 600. It goes in before any emitter's group and so lies beneath the particles.
        bg->anchorX = bg->anchorY = 0;
        bg->x = bg->y = -100;
        bg->setFillColor(0.10f, 0.16f, 0.30f);
        h.engine().stage().insert(bg);
        h.engine().addFrameListener([this](const FrameEvent&) {
            // Hooks run before the update, so a type property they change is already in place when
            // this frame's particles are born. A hook must not add to everyFrame, as that could
            // invalidate the loop.
            for (auto& f : everyFrame) f();
            ps.update();
        });
    }
    float random01() { return std::uniform_real_distribution<float>(0, 1)(rng); }
    // The emitter has to exist already, since looking up an unknown name gives null and the result
    // is used at once. An emitter shown later is drawn over one shown earlier.
    void show(const std::string& emitter) {
        h.engine().stage().insert(ps.emitter(emitter)->group());
    }
    // Empty slots come back as null and are skipped. The result is a snapshot in slot order, which
    // need not be birth order because freed slots are filled again; fetch a new list after time
    // has passed.
    std::vector<Particle*> live(const std::string& emitter) {
        std::vector<Particle*> out;
        for (std::size_t i = 0; i < ps.maxParticles(); ++i)
            if (auto* p = ps.particleAt(i); p && p->emitter() == emitter) out.push_back(p);
        return out;
    }
    void shot(const std::string& name) {
        // The folder is made relative to the working directory, and one that already exists is no
        // error. A failed screenshot marks the test as failed but lets its remaining checks run.
        std::filesystem::create_directories("fx_shots");
        EXPECT_TRUE(h.screenshot("fx_shots/" + name + ".png"));
    }
};

// Drawn size is image size times scale, here 128 * 0.1 = 12.8 units. One unit of weight pulls down
// at 1000 units/s², so -0.01 lifts the bubble at 10 units/s².
const json kBulbBubbles = {{"image", "res/gfx_particles/bubble.png"},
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
                           {"blend", "add"}};
// Shrinking ends these long before the 2 s life does: a spark of scale 0.05 losing 3 a second is
// gone about 17 ms after its 1 ms delay.
const json kBulbSparks = {{"image", "res/gfx_particles/spark.png"},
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
                          {"blend", "screen"}};
// The same picture at full size and with a positive weight. The pull of 100 units/s² soon
// overcomes the upward start of 1 unit a second, so these sink.
const json kBubbles = {{"image", "res/gfx_particles/bubble.png"},
                       {"imageWidth", 128},
                       {"imageHeight", 128},
                       {"startSpeed", 1},
                       {"startScale", 1},
                       {"scaleVariation", 0},
                       {"scaleInSpeed", 0},
                       {"maxScale", 0},
                       {"startAlpha", 1},
                       {"fadeInSpeed", 2},
                       {"fadeOutSpeed", 0.01},
                       {"fadeOutDelay", 500},
                       {"weight", 0.1},
                       {"killOutsideScreen", false},
                       {"emissionShape", 1},
                       {"emissionRadius", 250},
                       {"lifeTime", 4000},
                       {"tint", {0.82, 0.82, 1}},
                       {"blend", "add"}};
// Alpha 0.75 falling by 1 a second would take 750 ms to vanish, while scale 0.5 falling by 3 a
// second takes about 167 ms, so it is again the shrinking that ends a spark.
const json kSparks = {{"image", "res/gfx_particles/spark.png"},
                      {"imageWidth", 8},
                      {"imageHeight", 32},
                      {"startSpeed", 350},
                      {"speedChange", -2},
                      {"rotation", "alongFlight"},
                      {"startAlpha", 0.75},
                      {"fadeOutSpeed", -1},
                      {"fadeOutDelay", 1},
                      {"startScale", 0.5},
                      {"scaleVariation", 0.5},
                      {"scaleOutSpeed", -3},
                      {"scaleOutDelay", 1},
                      {"weight", 0.5},
                      {"emissionShape", 3},
                      {"emissionRadius", 50},
                      {"killOutsideScreen", true},
                      {"lifeTime", 1000},
                      {"tint", {0.82, 0.82, 1}},
                      {"blend", "screen"}};
// The image size is half of the 74 by 76 texture painted for it. The fade-out delay equals the
// life, so a star keeps its full alpha until it ends.
const json kStars = {{"image", "res/paint/tex_star_congrat.png"},
                     {"imageWidth", 37},
                     {"imageHeight", 38},
                     {"startSpeed", 250},
                     {"directionSpread", 360},
                     {"startAlpha", 1},
                     {"fadeInSpeed", 2},
                     {"fadeOutSpeed", -1},
                     {"fadeOutDelay", 2000},
                     {"scaleInSpeed", 0},
                     {"killOutsideScreen", true},
                     {"lifeTime", 2000},
                     {"blend", "normal"}};

}  // namespace

// Runs the flask through both of its phases on one emitter: a slow endless stream, then a single
// strong burst. Each bubble's birth also fires a second emitter that throws sparks at the same
// spot.
TEST(Effects, FlaskBubblesRiseSlowlyAndBurstOutAtTheEnd) {
    Stage s;
    ASSERT_TRUE(s.h.ok());
    s.ps.createEmitter("BulbSparkEmitter", 400, 300, 0, false);
    s.ps.createParticleType("BulbSparks", kBulbSparks);
    // With a duration of 0 the rate is a count, so each start gives 20 sparks at once.
    s.ps.attachParticleType("BulbSparkEmitter", "BulbSparks", 20, 0, 0);
    s.ps.createEmitter("BulbBubbleEmitter", 30, 426, 0, true);
    s.ps.createParticleType("BulbBubbles", kBulbBubbles);
    s.ps.attachParticleType("BulbBubbleEmitter", "BulbBubbles", 1, 99999, 0);
    s.show("BulbBubbleEmitter");
    s.show("BulbSparkEmitter");
    s.ps.setEmitterListener("BulbBubbleEmitter", [&](float x, float y) {
        // The spark emitter is moved before it is started, so the sparks are born at the bubble
        // and not at the 400, 300 it was created with.
        s.ps.emitter("BulbSparkEmitter")->x = x;
        s.ps.emitter("BulbSparkEmitter")->y = y;
        s.ps.startEmitter("BulbSparkEmitter");
    });
    s.ps.startEmitter("BulbBubbleEmitter");
    s.h.wait(8000);
    // A full flask: the first bubble has risen most of the water's 342 units in 8 s.
    auto bubbles = s.live("BulbBubbleEmitter");
    // One bubble a second from time 0 gives births at 0 to 7 s, and a life of 10 s keeps all eight
    // alive. The assert also guards the search below, which needs a list that isn't empty.
    ASSERT_EQ(bubbles.size(), 8u);
    // y grows downwards, so the smallest y belongs to the highest bubble, which is the oldest.
    const float firstY = std::min_element(bubbles.begin(), bubbles.end(),
                                          [](auto* a, auto* b) { return a->y < b->y; })[0]
                             ->y;
    // Rise is start speed times age plus half the pull times age squared: 8 + 320 = 328, so y is
    // 98. The bubble moves at 81 units a second by then, and the tolerance of 2 covers about 25
    // ms.
    EXPECT_NEAR(firstY, 426 - (8 + 0.5f * 10 * 64), 2);
    for (auto* b : bubbles) {
        // Emission shape 1 with radius 10 spreads births sideways around the emitter's x of 30.
        EXPECT_GE(b->x, 20);
        EXPECT_LE(b->x, 40);
        EXPECT_NEAR(b->height(), 12.8f, 1e-3);
    }
    s.shot("flask_bubbles");

    // The burst: ten times the pull, forty a second for four seconds.
    s.ps.detachParticleType("BulbBubbleEmitter", "BulbBubbles");
    // The order matters. The slow attachment is removed first so that it doesn't run beside the
    // burst, and looping goes off before the start because a looping emitter would begin another
    // run after the 4 s.
    s.ps.setTypeProperty("BulbBubbles", "weight", -0.1);
    s.ps.setEmitterLooping("BulbBubbleEmitter", false);
    s.ps.attachParticleType("BulbBubbleEmitter", "BulbBubbles", 40, 4000, 0);
    s.ps.startEmitter("BulbBubbleEmitter");
    s.h.wait(3000);
    int aboveFlask = 0;
    // A burst bubble rises t + 50t² units, so the 357 units from y 426 to 69 take about 2.7 s.
    // After 3 s, those born in roughly the first 0.3 s are past the line.
    for (auto* b : s.live("BulbBubbleEmitter")) aboveFlask += b->y < 69;
    EXPECT_GT(aboveFlask, 5) << "the burst rises out through the top of the flask";
    s.shot("flask_burst");
}

TEST(Effects, BubbleStageBubblesSinkAcrossTheScreenInAboutFourSeconds) {
    Stage s;
    ASSERT_TRUE(s.h.ok());
    // The emitter sits above the visible area, so a bubble drifts into view instead of popping up.
    // Height after t seconds is y = -150 - t + 50t².
    s.ps.createEmitter("BubbleEmitter", 400, -150, 0, true);
    s.ps.createParticleType("Bubbles", kBubbles);
    s.ps.attachParticleType("BubbleEmitter", "Bubbles", 1, 99999, 500);
    s.show("BubbleEmitter");
    // Draws a new random tint every frame, ahead of the update that may give birth to a bubble.
    s.everyFrame.push_back([&] {
        s.ps.setTypeProperty("Bubbles", "tint", {s.random01(), s.random01(), s.random01()});
    });
    s.ps.startEmitter("BubbleEmitter");
    s.h.wait(1500);
    auto first = s.live("BubbleEmitter");
    ASSERT_EQ(first.size(), 1u);
    Particle* b = first[0];
    // x may lie 250 to either side of 400.
    EXPECT_GE(b->x, 150);
    EXPECT_LE(b->x, 650);
    // The 500 ms delay makes this bubble 1 s old: y is -101, and with half its 128 units its lower
    // edge is at -37.
    EXPECT_LT(b->y + b->height() / 2, 0) << "one second old, still above the screen";
    s.h.wait(2000);
    // By the formula above, y is -150 - 3 + 450 = 297.
    EXPECT_GT(b->y, 240) << "three seconds old: past the middle";
    EXPECT_LT(b->y, 480);
    s.h.wait(2400);
    s.shot("bubble_stage");
    s.h.wait(1000);
    // At 6.9 s the births at 3.5, 4.5, 5.5 and 6.5 s are still within their 4 s of life. Even at
    // the very end of a life y is only 646, hence the limit of 750 below.
    EXPECT_EQ(s.live("BubbleEmitter").size(), 4u) << "one a second, four seconds each";
    for (auto* p : s.live("BubbleEmitter")) EXPECT_LT(p->y, 750);
}

TEST(Effects, SparksBurstFromABubbleAndFall) {
    Stage s;
    ASSERT_TRUE(s.h.ok());
    s.ps.createEmitter("SparkEmitter", 400, 300, 0, false);
    s.ps.createParticleType("Sparks", kSparks);
    s.ps.attachParticleType("SparkEmitter", "Sparks", 20, 0, 0);
    s.show("SparkEmitter");
    s.ps.startEmitter("SparkEmitter");
    s.h.frames(1);
    std::vector<float> startDist;
    for (auto* p : s.live("SparkEmitter")) startDist.push_back(std::hypot(p->x - 400, p->y - 300));
    // Taken after a single frame, before shrinking can retire any spark, so the whole burst must
    // still be there.
    ASSERT_EQ(startDist.size(), 20u);
    s.h.frames(2);
    auto sparks = s.live("SparkEmitter");
    // The full 20 are no longer asked for, because scale varies and the smallest sparks may have
    // shrunk away by now.
    ASSERT_FALSE(sparks.empty());
    for (auto* p : sparks) EXPECT_GT(std::hypot(p->x - 400, p->y - 300), 20) << "flying out";
    s.shot("sparks");
    // Even a spark of scale 1 needs only a third of a second to shrink to nothing, well inside its
    // 1 s life.
    s.h.wait(400);
    EXPECT_TRUE(s.live("SparkEmitter").empty()) << "shrunk away within half a second";
}

TEST(Effects, StarsFountainOutOfTheBoardCentre) {
    Stage s;
    ASSERT_TRUE(s.h.ok());
    s.ps.createEmitter("E1", 400, 240, 90, true);
    s.ps.createParticleType("Stars", kStars);
    s.ps.attachParticleType("E1", "Stars", 10, 99999, 1500);
    s.show("E1");
    s.ps.startEmitter("E1");
    s.everyFrame.push_back([&] {
        // The cast cuts to whole numbers, giving speeds from 251 to 600. As the hook runs before
        // each update, the table's own 250 is not what the stars are born with.
        s.ps.setTypeProperty("Stars", "startSpeed", 250 + 1 + static_cast<int>(s.random01() * 350));
    });
    s.h.wait(1400);
    EXPECT_TRUE(s.live("E1").empty()) << "the fountain waits 1.5 s";
    s.h.wait(1600);
    auto stars = s.live("E1");
    // Ten a second from 1.5 s to 3 s makes about 15 stars, but a fast one can cover some 900 units
    // in that time and be removed off screen, so only 8 are required.
    EXPECT_GE(stars.size(), 8u);
    int quadrant[4] = {};
    for (auto* p : stars) {
        // Packs the side into an index: right adds 1, lower adds 2, so a star at the lower right
        // counts in quadrant[3].
        ++quadrant[(p->x > 400) + 2 * (p->y > 240)];
        const float d = std::hypot(p->x - 400, p->y - 240);
        // With no pull, distance is speed times age, so the slowest and fastest speeds bound it.
        // At 500 ms a star must be between 124 and 301 units out.
        EXPECT_LE(d, 600 * p->ageMs() / 1000 + 1);
        EXPECT_GE(d, 250 * p->ageMs() / 1000 - 1);
    }
    for (int q : quadrant) EXPECT_GT(q, 0) << "stars go every way";
    s.shot("stars");
}

TEST(Effects, TeapotPoursIntoTheCupAndSteams) {
    Stage s;
    ASSERT_TRUE(s.h.ok());
    // Direction 0 is up and 90 is right, so 145 points down to the right. That is why no drop may
    // be found left of or above the spout.
    s.ps.createEmitter("L101", 270, 180, 145, true);
    s.ps.createEmitter("L102", 310, 310, 0, true);
    s.show("L101");
    s.show("L102");
    // Shared by the two water types only; the steam has no draw area.
    const json area = {240, 150, 350, 330};
    s.ps.createParticleType("Fountain",
                            {{"image", {"res/right/l10/water1.png", "res/right/l10/water8.png"}},
                             {"imageWidth", 128},
                             {"imageHeight", 128},
                             {"startSpeed", 200},
                             {"speedVariation", 25},
                             {"weight", 0.75},
                             {"startAlpha", 0},
                             {"alphaVariation", 0.25},
                             {"fadeInSpeed", 2},
                             {"fadeOutSpeed", -1},
                             {"fadeOutDelay", 1000},
                             {"startScale", 0.05},
                             {"scaleVariation", 0.1},
                             {"scaleInSpeed", 0.25},
                             {"rotation", "alongFlight"},
                             {"lifeTime", 1000},
                             {"blend", "screen"},
                             {"killOutsideScreen", true},
                             {"tint", {0.92, 0.92, 1}},
                             {"drawArea", area}});
    s.ps.createParticleType("Fountain2", {{"image", "res/right/l10/water1.png"},
                                          {"imageWidth", 128},
                                          {"imageHeight", 256},
                                          {"startSpeed", 100},
                                          {"speedVariation", 25},
                                          {"weight", 0.75},
                                          {"startAlpha", 0},
                                          {"alphaVariation", 0.25},
                                          {"fadeInSpeed", 3.5},
                                          {"fadeOutSpeed", -1},
                                          {"fadeOutDelay", 1000},
                                          {"startScale", 0.1},
                                          {"scaleVariation", 0.15},
                                          {"scaleInSpeed", 0.39},
                                          {"rotation", "alongFlight"},
                                          {"lifeTime", 2500},
                                          {"blend", "screen"},
                                          {"killOutsideScreen", true},
                                          {"tint", {0.92, 0.92, 1}},
                                          {"refY", 0.75},
                                          {"drawArea", area}});
    s.ps.createParticleType("Clouds", {{"image", "res/right/l10/smoke.png"},
                                       {"imageWidth", 128},
                                       {"imageHeight", 128},
                                       {"startSpeed", 25},
                                       {"speedVariation", 25},
                                       {"weight", -0.1},
                                       {"startAlpha", 0},
                                       {"alphaVariation", 0},
                                       {"fadeInSpeed", 0.05},
                                       {"fadeOutSpeed", -0.5},
                                       {"fadeOutDelay", 2000},
                                       {"startScale", 0.5},
                                       {"scaleVariation", 0.7},
                                       {"rotation", "spin"},
                                       {"rotationVariation", 360},
                                       {"rotationChange", 10},
                                       {"lifeTime", 4000},
                                       {"blend", "screen"},
                                       {"killOutsideScreen", false},
                                       {"emissionShape", 1},
                                       {"emissionRadius", 50}});
    s.ps.attachParticleType("L101", "Fountain", 25, 99999, 0);
    s.ps.attachParticleType("L101", "Fountain2", 10, 99999, 0);
    s.ps.attachParticleType("L102", "Clouds", 10, 99999, 0);
    s.h.wait(500);
    // Attaching a type emits nothing by itself; emission begins with startEmitter().
    EXPECT_TRUE(s.live("L101").empty()) << "nothing before \"startwater\"";
    s.ps.startEmitter("L101");
    s.ps.startEmitter("L102");
    s.h.wait(3000);
    // The stream crosses from the spout down to the cup's rim (y 330) to the right.
    bool reachedCup = false;
    for (auto* p : s.live("L101")) {
        EXPECT_GE(p->x, 270 - 1);
        EXPECT_GE(p->y, 180 - 1);
        // A drop at speed 200 moves about 115 units a second right and 164 down, plus a pull of
        // 750 units/s². It reaches y 300 after about 0.39 s at x 315 and y 360 after 0.51 s at x
        // 328, inside this window.
        if (p->y >= 300 && p->y <= 360 && p->x > 290 && p->x < 350) reachedCup = true;
    }
    EXPECT_TRUE(reachedCup);
    for (auto* p : s.live("L102")) EXPECT_LT(p->y, 311) << "steam rises";
    s.shot("teapot");
    s.ps.stopEmitter("L101");
    s.ps.stopEmitter("L102");
    // Stopping ends births but leaves live drops to finish. The longest water life is 2500 ms, so
    // 2600 is enough; steam lives 4000 ms and isn't checked here.
    s.h.wait(2600);
    EXPECT_TRUE(s.live("L101").empty()) << "\"stopwater\" ends the stream";
}

TEST(Effects, ATouchOnABubbleCallsItsTypeWithTheParticle) {
    Stage s;
    ASSERT_TRUE(s.h.ok());
    // Works on a copy, so the shared table stays as it is. Without weight and with point emission
    // the bubble is born on the emitter and only creeps at 1 unit a second, which keeps the tap
    // positions valid.
    json still = kBubbles;
    still["weight"] = 0;
    still["emissionShape"] = 0;
    s.ps.createEmitter("BubbleEmitter", 200, 200, 0, false);
    s.ps.createParticleType("Bubbles", still);
    s.ps.attachParticleType("BubbleEmitter", "Bubbles", 1, 0, 0);
    auto group = s.h.engine().newGroup();
    // Shifts the bubble's centre from x 200 to 300 on the stage, so a hit test that ignored the
    // parent group would fail the taps below.
    group->x = 100;  // the emitter's group may sit anywhere
    s.h.engine().stage().insert(group);
    group->insert(s.ps.emitter("BubbleEmitter")->group());
    int below = 0;
    auto under = s.h.engine().newRect(500, 300, 100, 100);
    // The comma makes the listener count only the "began" phase yet return true for every phase.
    under->addTouchListener([&](TouchEvent& e) { return below += e.phase == "began", true; });
    // Index 0 puts the rectangle at the very bottom, so its touch shows that the emitter's group
    // doesn't swallow taps beside its particles.
    s.h.engine().stage().insert(0, under);
    std::vector<std::string> popped;
    s.ps.setTypeTouchHandler("Bubbles", [&](Particle& p, TouchEvent& e) {
        popped.push_back(e.phase + " " + p.emitter());
        p.retire();
        return true;
    });
    s.ps.startEmitter("BubbleEmitter");
    s.h.frames(1);
    ASSERT_EQ(s.live("BubbleEmitter").size(), 1u);
    s.h.tap(300 + 70, 200);  // just outside the bubble's 128 units
    EXPECT_TRUE(popped.empty());
    s.h.tap(550, 350);  // the rectangle below takes touches beside the bubble
    EXPECT_EQ(below, 1);
    // The corner offset is about 71 units from the centre, outside the drawn circle of 64 but
    // inside the 128-unit square, so the touch area is the box. Retiring on "began" means no later
    // phase is heard.
    s.h.tap(300 + 50, 200 + 50);
    EXPECT_EQ(popped, std::vector<std::string>{"began BubbleEmitter"});
    EXPECT_TRUE(s.live("BubbleEmitter").empty());
    s.h.tap(300, 200);
    EXPECT_EQ(popped.size(), 1u) << "a retired bubble takes no touch";
}
