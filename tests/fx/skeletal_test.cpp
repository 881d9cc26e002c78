/*
 * Checks skeletal animation from JSON text to drawn pixels. Most tests build the same two-bone
 * skeleton, load it and compare the result with numbers worked out by hand. An AnimationState is
 * moved on by update, which also reports events and completion, and its apply then writes the
 * keyed values into a pose or a Skeleton. World transforms and images follow only from a later
 * updateWorldTransform, so the tests call these in that order. World y points up and screen y
 * points down, which is why signs flip between the pose tests and the image tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/headless/Harness.h"
#include "engine/skeletal/AnimationState.h"
#include "engine/skeletal/Skeleton.h"
#include "engine/skeletal/SkeletonJson.h"

using namespace eng;
using nlohmann::json;

namespace {

// A root turned a quarter and stretched along x, with one child: worked out by hand below.
json twoBones() {
    // The numbers are tied to the expectations in the tests below, so changing one means working
    // the others out again. The second scale key sits at 2 s and the last event too, which makes
    // the animation 2 s long. The eight curve numbers on the first scale key are two control
    // points for x followed by two for y, each a time and a value.
    return json::parse(R"({
      "skeleton": {"spine": "4.1"},
      "bones": [
        {"name": "root", "x": 10, "y": 20, "rotation": 90, "scaleX": 2},
        {"name": "arm", "parent": "root", "length": 8, "x": 5, "y": 3, "rotation": -90}
      ],
      "slots": [
        {"name": "body", "bone": "root", "attachment": "body"},
        {"name": "eyes", "bone": "arm", "attachment": "eyes"},
        {"name": "hand", "bone": "arm", "attachment": "hand", "color": "FF800080"}
      ],
      "skins": [{"name": "default", "attachments": {
        "body": {"body": {"width": 20, "height": 10}},
        "eyes": {"eyes": {"width": 6, "height": 6}},
        "hand": {"hand": {"x": 4, "width": 20, "height": 10}, "fist": {"width": 8, "height": 8}}
      }}],
      "events": {"startwater": {}, "stopwater": {"int": 3}},
      "animations": {"animation": {
        "bones": {
          "root": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]},
          "arm": {
            "translate": [{"time": 0, "x": 0, "curve": "stepped"}, {"time": 1, "x": 10, "y": 4}],
            "scale": [{"time": 0, "x": 1, "y": 1,
                       "curve": [0.666667, 1, 1.333333, 1, 0.666667, 1, 1.333333, 1]},
                      {"time": 2, "x": 3, "y": 1}]
          }
        },
        "slots": {
          "hand": {"attachment": [{"time": 0.5, "name": "fist"}, {"time": 1.5, "name": null}],
                   "rgba": [{"time": 0, "color": "FFFFFFFF"}, {"time": 2, "color": "00000000"}]}
        },
        "events": [{"time": 0, "name": "startwater"}, {"time": 0.5, "name": "stopwater"},
                   {"time": 2, "name": "startwater", "string": "again"}]
      }}
    })");
}

// The name given here comes back as SkeletonError::file() and at the head of its message, which
// the malformed cases compare. The data is shared and const, so several poses can be built on one
// load.
std::shared_ptr<const SkeletonData> load(const json& j) {
    return SkeletonJson(1).read(j, "t.json");
}

}  // namespace

TEST(Skeleton, WorldTransformsOfTwoBones) {
    SkeletonPose pose(load(twoBones()));
    pose.updateWorldTransform();
    // root: r 90, sx 2 -> a = cos90·2 = 0, b = cos180 = -1, c = sin90·2 = 2, d = sin180 = 0.
    // arm: local (0, 1, -1, 0) -> a = 0·0 + -1·-1 = 1, b = 0, c = 0, d = 2·1 = 2;
    //      world = (0·5 + -1·3 + 10, 2·5 + 0·3 + 20) = (7, 30).
    struct Want {
        // The expected matrix is a, b over c, d: the bone's x axis lands on (a, c) and its y axis
        // on (b, d).
        const char* bone;
        float a, b, c, d, x, y;
    };
    for (const Want& w : {Want{"root", 0, -1, 2, 0, 10, 20}, Want{"arm", 1, 0, 0, 2, 7, 30}}) {
        SCOPED_TRACE(w.bone);
        const Bone* b = pose.findBone(w.bone);
        ASSERT_NE(b, nullptr);
        EXPECT_NEAR(b->a, w.a, 1e-5);
        EXPECT_NEAR(b->b, w.b, 1e-5);
        EXPECT_NEAR(b->c, w.c, 1e-5);
        EXPECT_NEAR(b->d, w.d, 1e-5);
        EXPECT_NEAR(b->worldX, w.x, 1e-4);
        EXPECT_NEAR(b->worldY, w.y, 1e-4);
    }
    pose.x = 100;  // the skeleton's own position moves everything
    pose.updateWorldTransform();
    // The arm stood at world x 7 before, so 100 + 7 = 107. The move shows only because
    // updateWorldTransform ran again after pose.x was set.
    EXPECT_NEAR(pose.findBone("arm")->worldX, 107, 1e-4);
}

TEST(Skeleton, LinearSteppedAndBezierKeys) {
    auto data = load(twoBones());
    auto stateData = std::make_shared<AnimationStateData>(data);
    EXPECT_FLOAT_EQ(data->findAnimation("animation")->duration, 2);
    struct Want {
        float t;
        // These are local values, setup pose plus key: at 1 s the rotation is 90 + 90 = 180, arm x
        // is 5 + 10 = 15 and arm y is 3 + 4 = 7. Scale is 1 in the setup pose, so the key's value
        // appears unchanged.
        float rootRot, armX, armY, armScaleX;
        const char* hand;  // "" = hidden
        // The rgba key replaces the slot's setup colour instead of multiplying it: at time 0 the
        // alpha is 1, although the slot was set up with 80 hex, 128 / 255.
        float handAlpha;
    };
    const Want wants[] = {
        // rotate: linear 0->90 over a second, then holds; translate: stepped at 0 until 1;
        // scale x: Bezier over 2 s whose control times sit at thirds (so u = t / 2) and whose
        // values stay at 1 until the end: 1 + 2u³; rgba alpha linear 1 -> 0 over 2 s;
        // attachment: before its first key (0.5) the first key's value holds.
        {0, 90, 5, 3, 1, "fist", 1},
        {0.5f, 135, 5, 3, 1.03125f, "fist", 0.75f},
        {0.99f, 179.1f, 5, 3, 1 + 2 * 0.495f * 0.495f * 0.495f, "fist", 0.505f},
        {1, 180, 15, 7, 1.25f, "fist", 0.5f},
        {1.5f, 180, 15, 7, 1 + 2 * 0.421875f, "", 0.25f},
        {5, 180, 15, 7, 3, "", 0},  // after the last key: its value
    };
    // Each time gets a new pose and a new state and is reached by a single update from 0, so no
    // row can lean on values an earlier row left behind.
    for (const Want& w : wants) {
        SCOPED_TRACE(w.t);
        SkeletonPose pose(data);
        AnimationState state(stateData);
        state.setAnimation(0, "animation", false);
        state.update(w.t);
        state.apply(pose);
        const Bone& root = pose.bones()[0];
        const Bone& arm = pose.bones()[1];
        EXPECT_NEAR(root.rotation, w.rootRot, 1e-3);
        EXPECT_NEAR(arm.x, w.armX, 1e-4);
        EXPECT_NEAR(arm.y, w.armY, 1e-4);
        EXPECT_NEAR(arm.scaleX, w.armScaleX, 1e-3);
        // The y half of the curve runs from 1 to 1, so scaleY must stay at 1. A reader that mixed
        // up the x and y halves of the eight numbers would show here or in scaleX.
        EXPECT_FLOAT_EQ(arm.scaleY, 1);
        const auto& hand = pose.slots()[2];
        EXPECT_EQ(hand.attachmentName.value_or(""), w.hand);
        EXPECT_NEAR(hand.color.a, w.handAlpha, 1e-3);
        // Both forms of hidden must agree: the null key at 1.5 s empties the slot's name, and the
        // attachment looked up for slot 2 is then null as well.
        EXPECT_EQ(pose.attachment(2) != nullptr, std::string(w.hand) != "");
    }
}

TEST(Skeleton, EventsInTheIntervalAndCompletionOnce) {
    auto stateData = std::make_shared<AnimationStateData>(load(twoBones()));
    AnimationState state(stateData);
    std::vector<std::string> log;
    state.onEvent = [&](const Event& e) {
        // std::to_string writes six decimals, so the first three characters of 0.500000 give
        // "0.5". The event's own string follows directly, which is where the "again" in the last
        // entry comes from.
        log.push_back(e.name + "@" + std::to_string(e.time).substr(0, 3) + e.stringValue);
    };
    state.onComplete = [&] { log.push_back("complete"); };
    state.setAnimation(0, "animation", false);
    struct Step {
        float dt;
        std::vector<std::string> fired;
    };
    // The steps add up: 0.49 + 0.01 reaches 0.5, then 1.5, then 2.1. Every update covers the time
    // after the previous position up to and including the new one, so an event on a boundary fires
    // once and not twice.
    const Step steps[] = {
        {0, {"startwater@0.0"}},  // the first update includes time 0
        {0, {}},
        {0.49f, {}},
        {0.01f, {"stopwater@0.5"}},  // exactly at its time: (0.49, 0.5]
        {1.0f, {}},
        {0.6f, {"startwater@2.0again", "complete"}},
        {1.0f, {}},  // holds its last pose; no second completion
    };
    for (const Step& s : steps) {
        // Cleared before each update, so each list names what that one step fired, in order: at
        // the end the event at 2 s comes before the completion.
        log.clear();
        state.update(s.dt);
        EXPECT_EQ(log, s.fired) << "after +" << s.dt;
    }
    // The steps sum to 3.1 s, but the time of an animation that does not loop stops at its
    // duration.
    EXPECT_FLOAT_EQ(state.time(), 2);
    EXPECT_TRUE(state.complete());
}

TEST(Skeleton, LoopingWrapsAndReportsEveryRound) {
    auto stateData = std::make_shared<AnimationStateData>(load(twoBones()));
    AnimationState state(stateData);
    std::vector<std::string> log;
    state.onEvent = [&](const Event& e) { log.push_back(e.name); };
    state.onComplete = [&] { log.push_back("round"); };
    state.setAnimation(0, "animation", true);
    state.update(0);
    // From 0 to 2.25 passes the events at 0.5 and 2, ends the round and leaves 2.25 - 2 = 0.25.
    // The event at time 0 is not reported again on the wrap; it came from update(0) above.
    state.update(2.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"startwater", "stopwater", "startwater", "round"}));
    EXPECT_NEAR(state.time(), 0.25f, 1e-5);
    log.clear();
    // 0.25 + 4.5 = 4.75 crosses the end at 2 and at 4 and leaves 0.75. That is past 0.5, so a
    // third stopwater follows the second round.
    state.update(4.5f);  // a long step runs through two more rounds
    EXPECT_EQ(log, (std::vector<std::string>{"stopwater", "startwater", "round", "stopwater",
                                             "startwater", "round", "stopwater"}));
    EXPECT_NEAR(state.time(), 0.75f, 1e-4);
    SkeletonPose pose(stateData->skeletonDataPtr());
    state.apply(pose);
    // The setup rotation is 90 and the key adds 0.75 · 90 = 67.5. The pose comes from the wrapped
    // time, not from the total time played.
    EXPECT_NEAR(pose.bones()[0].rotation, 90 + 67.5f, 1e-3);
}

TEST(Skeleton, MalformedFilesNameTheField) {
    struct Case {
        // A merge patch joins objects key by key, replaces an array whole and deletes a key whose
        // value is null. So {"bones": null} removes the bones, while a patch on one animation
        // keeps its other timelines. A patch that cuts the bones down to root leaves slots
        // pointing at the lost arm, and the expected field then requires the bones to be read
        // before the slots.
        std::string edit;  // a JSON merge patch on the good file
        std::string field;
    };
    const Case cases[] = {
        {R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "leg"}]})", "bones[1].parent"},
        {R"({"bones": [{"name": "root", "x": "far"}]})", "bones[0].x"},
        {R"({"bones": [{"x": 1}]})", "bones[0].name"},
        {R"({"bones": null})", "bones"},
        {R"({"slots": [{"name": "s", "bone": "nobody"}]})", "slots[0].bone"},
        {R"({"slots": [{"name": "s", "bone": "root", "color": "red"}]})", "slots[0].color"},
        {R"({"skins": [{"name": "default", "attachments": {"body": {"body": {"height": 3}}}}]})",
         "skins[0].attachments.body.body.width"},
        {R"({"skins": [{"name": "default", "attachments": {"body": {"b": {"type": "mesh"}}}}]})",
         "skins[0].attachments.body.b.type"},
        {R"({"animations": {"animation": {"bones": {"root": {"rotate": [{"time": 0, "curve": [1, 2]}]}}}}})",
         "animations.animation.bones.root.rotate[0].curve"},
        {R"({"animations": {"animation": {"bones": {"root": {"rotate": [{"time": 1}, {"time": 0.5}]}}}}})",
         "animations.animation.bones.root.rotate[1].time"},
        {R"({"animations": {"animation": {"bones": {"root": {"shear": []}}}}})",
         "animations.animation.bones.root.shear"},
        {R"({"animations": {"animation": {"events": [{"time": 1, "name": "boom"}]}}})",
         "animations.animation.events[0].name"},
        // Numbers no float or int can hold, and colours strtol would half read.
        {R"({"bones": [{"name": "root", "x": 1e39}]})", "bones[0].x"},
        {R"({"events": {"stopwater": {"int": 1e10}}})", "events.stopwater.int"},
        {R"({"animations": {"animation": {"events": [{"time": 0, "name": "stopwater", "int": -3e9}]}}})",
         "animations.animation.events[0].int"},
        {R"({"animations": {"animation": {"bones": {"root": {"rotate": [{"time": 0, "curve": [0, 1e39, 1, 0]}]}}}}})",
         "animations.animation.bones.root.rotate[0].curve"},
        {R"({"slots": [{"name": "s", "bone": "root", "color": "-1FFFFFF"}]})", "slots[0].color"},
        {R"({"slots": [{"name": "s", "bone": "root", "color": "FF 1FFFF"}]})", "slots[0].color"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        json j = twoBones();
        j.merge_patch(json::parse(c.edit));
        try {
            // A file that loads without complaint would otherwise pass unnoticed, so the line
            // after this one reports it.
            load(j);
            ADD_FAILURE() << "no error";
        } catch (const SkeletonError& e) {
            EXPECT_EQ(e.file(), "t.json");
            EXPECT_EQ(e.field(), c.field) << e.what();
            EXPECT_NE(std::string(e.what()).find("t.json: " + c.field), std::string::npos);
        }
    }
    // Broken JSON text must come out as SkeletonError too, not as the JSON library's own
    // exception. 1e400 is tested through readText because it overflows even a double, so
    // json::parse would already throw on it as a patch in the table; 1e39 still fits a double and
    // only fails as a float.
    EXPECT_THROW(SkeletonJson().readText("{\"bones\": [", "broken.json"), SkeletonError);
    EXPECT_THROW(
        SkeletonJson().readText(R"({"bones": [{"name": "root", "x": 1e400}]})", "huge.json"),
        SkeletonError);
    try {
        SkeletonJson().readFile("/nonexistent", "wolf.json");
        ADD_FAILURE();
    } catch (const SkeletonError& e) {
        EXPECT_EQ(e.file(), "/nonexistent/wolf.json");
    }
    // Names the file lacks.
    auto data = load(twoBones());
    AnimationState state(std::make_shared<AnimationStateData>(data));
    EXPECT_THROW(state.setAnimation(0, "dance", false), SkeletonError);
    SkeletonPose pose(data);
    EXPECT_THROW(pose.setSkin("winter"), SkeletonError);
    EXPECT_NO_THROW(pose.setSkin(""));
}

TEST(Skeleton, ImagesArePlacedAndOneWithoutImageIsSkipped) {
    Harness h;
    ASSERT_TRUE(h.ok());
    Engine& eng = h.engine();
    // Two by two pixels of four bytes each, all 255: opaque white, so what shows on screen is the
    // slot's tint alone.
    auto tex = eng.renderContext().createTexture(2, 2, std::vector<std::uint8_t>(16, 255));
    auto skel = std::make_shared<Skeleton>(load(twoBones()));
    std::map<std::string, int> asked;
    std::map<std::string, std::shared_ptr<Image>> made;
    // Counts the requests per path and keeps the images made, so the test can see both how often
    // it was asked and what became of each image.
    skel->setImageHook([&](const RegionAttachment& a) -> std::shared_ptr<DisplayObject> {
        ++asked[a.path];
        if (a.path == "eyes") return nullptr;  // not in any sheet
        // Made at twice the attachment's size, as a @2x frame would be.
        auto img = std::make_shared<Image>(tex, FrameRect{0, 0, 2, 2}, a.width * 2, a.height * 2);
        made[a.path] = img;
        return img;
    });
    skel->group()->x = 400;
    skel->group()->y = 240;
    eng.stage().insert(skel->group());
    // Updating twice shows that answers are remembered: each path is asked for once, and that
    // includes eyes, where the answer was null.
    skel->updateWorldTransform();
    skel->updateWorldTransform();
    EXPECT_EQ(asked, (std::map<std::string, int>{{"body", 1}, {"eyes", 1}, {"hand", 1}}));

    struct Want {
        const char* name;
        float x, y, rotation, xScale, yScale;
    };
    // hand: on arm (1, 0, 0, 2) at (7, 30), offset (4, 0): centre (11, 30) -> screen (11, -30);
    // body: on root (0, -1, 2, 0): its x axis points up the screen, stretched twice.
    for (const Want& w : {Want{"hand", 11, -30, 0, 0.5f, 1}, Want{"body", 10, -20, -90, 1, 0.5f}}) {
        SCOPED_TRACE(w.name);
        const Image& img = *made.at(w.name);
        EXPECT_NEAR(img.x, w.x, 1e-4);
        EXPECT_NEAR(img.y, w.y, 1e-4);
        EXPECT_NEAR(img.rotation, w.rotation, 1e-3);
        EXPECT_NEAR(img.xScale, w.xScale, 1e-4);
        EXPECT_NEAR(img.yScale, w.yScale, 1e-4);
        EXPECT_FLOAT_EQ(img.anchorX, 0.5f);
        EXPECT_NE(img.parent(), nullptr);
    }
    // The group's bounds are those of what is drawn: the body, 10 x 40 units around
    // (410, 220), and the hand, 20 x 20 around (411, 210).
    const auto b = skel->group()->contentBounds();
    EXPECT_NEAR(b.xMin, 401, 1e-3);
    EXPECT_NEAR(b.xMax, 421, 1e-3);
    EXPECT_NEAR(b.yMin, 200, 1e-3);
    EXPECT_NEAR(b.yMax, 240, 1e-3);
    // The slot's colour tints the hand.
    EXPECT_NEAR(made["hand"]->fillColor().g, 128 / 255.f, 1e-3);
    EXPECT_NEAR(made["hand"]->alpha, 128 / 255.f, 1e-3);

    // On screen the body covers 10 x 40 units around (410, 220); the rest drew without eyes.
    Color c = h.pixelAt(410, 205);
    EXPECT_GT(c.r, 0.9f);
    c = h.pixelAt(416, 220);
    EXPECT_LT(c.r, 0.1f);

    // Switching the hand's attachment hides the old image and asks for the new one once.
    AnimationState state(std::make_shared<AnimationStateData>(skel->pose().dataPtr()));
    state.setAnimation(0, "animation", false);
    // At 0.75 s the attachment timeline has the hand slot on fist, between its keys at 0.5 and
    // 1.5.
    state.update(0.75f);
    state.apply(*skel);
    skel->updateWorldTransform();
    EXPECT_EQ(asked["fist"], 1);
    EXPECT_EQ(made["hand"]->parent(), nullptr) << "out of the drawing and of the bounds";
    EXPECT_NE(made["fist"]->parent(), nullptr);
}

TEST(Skeleton, DebugDrawsTheBones) {
    Harness h;
    ASSERT_TRUE(h.ok());
    auto skel = std::make_shared<Skeleton>(load(twoBones()));
    skel->group()->x = 400;
    skel->group()->y = 240;
    h.engine().stage().insert(skel->group());
    skel->updateWorldTransform();
    // arm runs from (7, 30) along (1, 0) for 8 units: on screen y = 240 - 30.
    EXPECT_LT(h.pixelAt(411, 210).r, 0.1f);
    skel->debug = true;
    skel->updateWorldTransform();
    EXPECT_GT(h.pixelAt(411, 210).r, 0.8f);
}
