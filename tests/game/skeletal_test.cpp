/*
 * Runs skeletal animations from a small test skeleton and follows their clock, drawing, events and
 * failures. Each test fills the parameters from the fixture, hands them to setAnimation and lets
 * frames pass; the result gives the skeleton, its state and the live parameters, which can still
 * be changed while it runs. The update is a frame function in the shared list, so it goes on until
 * it is removed.
 */
#include "game_fixture.h"

namespace {

class Skeletal : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Lets the opening fade finish first.
        harness->wait(900);
        group = engine().newGroup();
        engine().overlayLayer().insert(group);
        sheets = GB.ih.collectSheets("res.fix", {"sheet_a"});
    }
    AnimationParams params(float x = 400, float y = 240) {
        AnimationParams p;
        p.path = "res/fix/skel.json";
        // A bare pointer: the fixture's group has to live as long as the animation uses it.
        p.group = group.get();
        p.sheet = sheets[0].sheet;
        p.sheet_info = sheets[0].sheet_info;
        p.x = x;
        p.y = y;
        return p;
    }
    static constexpr double kFrame = 1.0 / 30;
    std::shared_ptr<eng::Group> group;
    SheetList sheets;
};

TEST_F(Skeletal, FirstTwoFramesAdvanceNothingThenSpeedDividesTheStep) {
    auto p = params();
    p.speed = 2;
    auto r = GB.ih.setAnimation(p);
    ASSERT_TRUE(r.state);
    harness->frames(2);
    EXPECT_FLOAT_EQ(r.state->time(), 0);
    // The third frame is the first to count: 1/30 s divided by speed 2 moves the animation by 1/60
    // s.
    harness->frames(1);
    EXPECT_NEAR(r.state->time(), kFrame / 2, 1e-4);
    // Authored to last 3 s, it takes 6 s at speed 2.
    int completed = 0;
    r.params->onComplete = [&] { ++completed; };
    // With the three frames above, 5.9 s have passed. Less the two idle frames and halved, that is
    // about 2.92 s of the 3; the next 300 ms bring it to about 3.07.
    harness->wait(5800);
    EXPECT_EQ(completed, 0);
    harness->wait(300);
    EXPECT_EQ(completed, 1);
    // The frame function runs on after the end; the pose stays.
    harness->wait(500);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(GB.enterframe_listeners->size(), 1u);
}

TEST_F(Skeletal, ImagesComeFromTheSheetAndMissingOnesAreLeftOut) {
    // The missing image's name is reported only through the debug output.
    GB.GD.settings["debug"] = true;
    auto r = GB.ih.setAnimation(params());
    harness->frames(1);
    // "star" is drawn; "nothing" has no frame: its name is reported and it is left out.
    EXPECT_EQ(std::count(console.begin(), console.end(), "nothing"), 1);
    EXPECT_GT(r.skeleton->group()->width(), 0);
}

TEST_F(Skeletal, PauseAndCullingAreMadeUpInOneStep) {
    auto r = GB.ih.setAnimation(params());
    harness->frames(3);
    const float before = r.state->time();
    r.params->stopped = true;
    harness->wait(2000);
    EXPECT_FLOAT_EQ(r.state->time(), before);
    r.params->stopped = false;
    harness->frames(1);
    // Stopping holds the pose but not the clock: the first frame after it adds the 2 s of pause
    // and its own 1/30 s. The tolerance is less than one frame, so a lost frame would fail.
    EXPECT_NEAR(r.state->time(), before + 2.0 + kFrame, 0.02);
}

TEST_F(Skeletal, OutsideTheGrownAreaNeverAdvancesUnlessOffscreen) {
    auto far = GB.ih.setAnimation(params(1000, 240));
    auto p = params(1000, 240);
    p.offscreen = true;
    auto wolf = GB.ih.setAnimation(p);
    harness->wait(1000);
    EXPECT_FLOAT_EQ(far.state->time(), 0);
    EXPECT_EQ(far.skeleton->group()->numChildren() > 0 && far.skeleton->group()->width() > 0,
              false);
    // One second less the two idle frames is about 0.93 s.
    EXPECT_GT(wolf.state->time(), 0.9f);
}

TEST_F(Skeletal, EventsReachTheCallerAndRemovalStopsIt) {
    auto p = params();
    std::vector<std::string> events;
    p.onEvent = [&](const eng::Event& e) { events.push_back(e.name); };
    auto r = GB.ih.setAnimation(p);
    harness->wait(1200);
    EXPECT_EQ(events, std::vector<std::string>{"ping"});
    // The returned handle is the frame function itself; once it is out of the list nothing moves
    // the state.
    enterframe_remove(r.update_animations);
    const float t = r.state->time();
    harness->wait(500);
    EXPECT_FLOAT_EQ(r.state->time(), t);
}

TEST_F(Skeletal, MissingParamsAndBadFiles) {
    AnimationParams p = params();
    p.sheet.reset();
    try {
        GB.ih.setAnimation(p);
        FAIL();
    } catch (const ParamError& e) {
        EXPECT_STREQ(e.what(), "No param sheet!");
    }
    p = params();
    p.path = "res/fix/broken.json";
    EXPECT_FALSE(GB.ih.setAnimation(p).skeleton);
    p = params();
    p.animation = "dance";
    EXPECT_FALSE(GB.ih.setAnimation(p).skeleton);
    // Neither the throw nor the two empty results may leave a frame function behind.
    EXPECT_TRUE(GB.enterframe_listeners->empty());
}

TEST_F(Skeletal, DebugBoxesOutlineTheSkeleton) {
    GB.GD.settings["debug_boxes"] = true;
    auto r = GB.ih.setAnimation(params());
    harness->frames(2);
    // The skeleton's group and one outline beside it, replaced every frame.
    EXPECT_EQ(group->numChildren(), 2);
    EXPECT_TRUE(r.skeleton->debug);
    harness->frames(3);
    // Still two after more frames: the old outline goes when the new one comes, so they don't pile
    // up.
    EXPECT_EQ(group->numChildren(), 2);
}

}  // namespace
