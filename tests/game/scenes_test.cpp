/*
 * Drives scene changes, the black fade, the back key and the clean-up between scenes through the
 * real engine, with small probe scenes in place of pictures and level screens. The fixture
 * registers a factory for each name; every build of a probe adds to the counts and parameters kept
 * in the fixture, which the tests read after letting harness time pass. The waits hang on a fade
 * of about 800 ms: a change asked for now has not happened at 700 ms and has at 850.
 */
#include <map>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "game/framework/transitionscreen.h"
#include "game_fixture.h"

namespace {

// A scene as every screen of the game is built: sets prevscreen, starts a timer, a frame
// function and a descriptor in its create, fades out, and cleans up in its hide.
struct ProbeScene : eng::Scene {
    std::optional<std::string> prev;
    // Points into the fixture, as params does, so the records add up over all probes built and
    // outlast each scene.
    std::map<std::string, int>* creates;
    std::string name;
    std::vector<nlohmann::json>* params;
    void create(const eng::SceneEvent& e) override {
        ++(*creates)[name];
        params->push_back(e.params);
        GB.prevscreen = prev;
        timer_add(5000, [] {});
        enterframe_add(makeFrameFn([](const FrameEvent&) {}));
        atlas_add("res.fix.list_b");
        screenFadeOut();
    }
    void show(const eng::SceneEvent& e) override {
        if (e.phase == "did") screenFadeOut();
    }
    void hide(const eng::SceneEvent& e) override {
        // This has to run before the incoming scene's create: clean_scene empties the shared lists
        // whole, so later it would also take the new scene's timer, frame function and atlas.
        if (e.phase == "will") clean_scene();
    }
};

class Scenes : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        probe("color.l01", "levelsscreen_color");
        probe("levelsscreen_color", "packsscreen");
    }
    void probe(const std::string& name, std::optional<std::string> prev) {
        // The factory runs at each build, long after probe has returned, so it holds its own
        // copies of name and prev.
        engine().scenes().registerScene(name, [this, name, prev] {
            auto s = std::make_unique<ProbeScene>();
            s->prev = prev;
            s->creates = &creates;
            s->name = name;
            s->params = &params;
            return s;
        });
    }
    // 1 is fully black, 0 leaves the scene in full view.
    float fadeAlpha() { return GB.fade_rect->alpha; }
    // Goes to a picture the way the game does and waits until it is in view.
    void openPicture() {
        gotoSceneFaded("color.l01");
        // Long enough for both halves, about 800 ms to black and as much again to clear.
        harness->wait(1700);
        // A failed ASSERT leaves only this helper; the calling test would still go on.
        ASSERT_EQ(current(), "color.l01");
    }

    std::map<std::string, int> creates;
    std::vector<nlohmann::json> params;
};

TEST_F(Scenes, RunStartsBlackAndTheMainScreenFadesIn) {
    EXPECT_EQ(current(), "mainscreen");
    harness->frames(1);
    auto c = harness->pixelAt(400, 240);
    EXPECT_LT(c.r + c.g + c.b, 0.2f);
    harness->wait(850);
    EXPECT_FLOAT_EQ(fadeAlpha(), 0);
    c = harness->pixelAt(400, 240);
    EXPECT_GT(c.b, 0.5f);
    EXPECT_FALSE(GB.prevscreen);
}

TEST_F(Scenes, FadeRectangleTakesNoTouches) {
    // No time has passed since start-up, so the rectangle is still opaque and lies over the one
    // inserted below.
    ASSERT_FLOAT_EQ(fadeAlpha(), 1);
    auto under = engine().newRect(0, 0, 800, 480);
    int touches = 0;
    under->addTouchListener([&](eng::TouchEvent&) {
        ++touches;
        return true;
    });
    engine().sceneLayer().insert(under);
    harness->tap(100, 100);
    EXPECT_EQ(touches, 2);  // began and ended, through the opaque rectangle
}

TEST_F(Scenes, BackKeyOnTheMainScreenIsNotTaken) {
    EXPECT_FALSE(onBackKey({"back", "up"}));
    EXPECT_EQ(current(), "mainscreen");
}

TEST_F(Scenes, KeysThatAreNotBackUpAreNotTaken) {
    openPicture();
    EXPECT_FALSE(onBackKey({"back", "down"}));
    EXPECT_FALSE(onBackKey({"a", "up"}));
    // Longer than a fade, so a change wrongly begun by either key would show by now.
    harness->wait(1000);
    EXPECT_EQ(current(), "color.l01");
}

TEST_F(Scenes, BackKeyFadesToThePreviousScreen) {
    openPicture();
    EXPECT_TRUE(onBackKey({"back", "up"}));
    harness->wait(700);
    EXPECT_EQ(current(), "color.l01");
    EXPECT_GT(fadeAlpha(), 0.8f);
    harness->wait(150);
    EXPECT_EQ(current(), "levelsscreen_color");
    // The last recorded parameters are those of the screen just built, so this shows what the back
    // key handed it.
    EXPECT_EQ(params.back(), nlohmann::json({{"fromlevel", "key_back"}}));
    // The new screen's create has already put its own predecessor in place of the picture's.
    EXPECT_EQ(GB.prevscreen, "packsscreen");
}

TEST_F(Scenes, TwoBackKeysWithin800msMakeOneChangeAfterTheSecond) {
    openPicture();
    back();
    harness->wait(400);
    back();
    // The second press starts the wait anew: the change falls due at about 400 + 800 = 1200 ms, so
    // at 1100 the picture still stands and at 1250 it is gone.
    harness->wait(700);  // 1100 ms after the first press
    EXPECT_EQ(current(), "color.l01");
    harness->wait(150);
    EXPECT_EQ(current(), "levelsscreen_color");
    harness->wait(2000);
    // Counting builds shows what the current name can't: a late second change to the same screen
    // would make this 2.
    EXPECT_EQ(creates["levelsscreen_color"], 1);
}

TEST_F(Scenes, OpenPanelTakesTheBackKey) {
    openPicture();
    int closed = 0;
    // While this handler is set, the key goes to it alone and no fade begins.
    GB.onKeyBack = [&] { ++closed; };
    back();
    harness->wait(1000);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(current(), "color.l01");
}

TEST_F(Scenes, TransitionScreenHoldsBlackThenRebuildsThePicture) {
    openPicture();
    gotoSceneFaded(transitionscreen::kName, {{"goto", "color.l01"}});
    harness->wait(850);
    EXPECT_EQ(current(), "transitionscreen");
    EXPECT_EQ(GB.prevscreen, "levelsscreen_color");  // kept from the picture
    EXPECT_FLOAT_EQ(fadeAlpha(), 1);
    harness->wait(800);
    EXPECT_EQ(current(), "color.l01");
    // One build from openPicture and one from the transition: the picture is made anew, not shown
    // again.
    EXPECT_EQ(creates["color.l01"], 2);
}

TEST_F(Scenes, BackKeyDuringTheTransitionHoldGoesToTheLevelScreen) {
    openPicture();
    gotoSceneFaded(transitionscreen::kName, {{"goto", "color.l01"}});
    harness->wait(850);
    ASSERT_EQ(current(), "transitionscreen");
    harness->wait(300);
    // About 1150 ms after the request, still inside the hold. The key can find its way because the
    // transition screen left prevscreen as the picture had set it.
    back();
    harness->wait(900);
    EXPECT_EQ(current(), "levelsscreen_color");
    harness->wait(1000);
    // Had the hold's own move to the picture survived the key press, there would be a second build
    // by now.
    EXPECT_EQ(creates["color.l01"], 1);
}

TEST_F(Scenes, AfterAChangeTheListsHoldOnlyTheIncomingScenes) {
    openPicture();
    timer_add(100000, [] {});  // left over by the picture
    enterframe_add(makeFrameFn([](const FrameEvent&) {}));
    // One timer from the probe's create, whose 5000 ms are not over, and the one added above.
    ASSERT_EQ(GB.timers.size(), 2u);
    gotoSceneFaded("levelsscreen_color");
    harness->wait(850);
    EXPECT_EQ(GB.timers.size(), 1u);
    EXPECT_EQ(GB.enterframe_listeners->size(), 1u);
    EXPECT_EQ(GB.atlases, std::vector<std::string>{"res.fix.list_b"});
}

TEST_F(Scenes, CleanSceneCancelsTimersFramesAtlasesAndFades) {
    harness->wait(100);
    bool fired = false, faded = false;
    timer_add(500, [&] { fired = true; });
    int frames = 0;
    enterframe_add(makeFrameFn([&](const FrameEvent&) { ++frames; }));
    atlas_add("res.fix.sheet_a");
    GB.particles->createEmitter("fountain", 400, 240, 0, true);
    GB.particles->createParticleType("drop", eng::ParticleTypeProps{});
    GB.ih.baseDir = "/tmp/elsewhere";
    screenFadeIn([&] { faded = true; });
    clean_scene();
    EXPECT_FALSE(GB.particles->emitter("fountain"));
    EXPECT_FALSE(GB.particles->particleType("drop"));
    EXPECT_EQ(GB.ih.baseDir, "");  // the resource folder again
    // Outlasts both the 500 ms timer and the fade, so anything not cancelled would have fired.
    harness->wait(1000);
    EXPECT_FALSE(fired);
    EXPECT_FALSE(faded);
    EXPECT_EQ(frames, 0);
    EXPECT_TRUE(GB.timers.empty());
    EXPECT_TRUE(GB.atlases.empty());
    EXPECT_TRUE(GB.loadedModules.empty());
}

TEST_F(Scenes, NewFadeCancelsTheRunningOneWithoutItsCompletion) {
    int first = 0, second = 0;
    screenFadeIn([&] { ++first; });
    harness->wait(400);
    screenFadeOut([&] { ++second; });
    // Also runs past the moment when the first fade would have ended, so its completion had the
    // chance to come and did not.
    harness->wait(850);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(fadeAlpha(), 0);
}

}  // namespace
