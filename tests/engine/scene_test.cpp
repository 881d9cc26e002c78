/*
 * Drives scene switches through a real engine and checks the order of lifecycle events, the
 * lifetime of scenes and views, and where views sit on the stage. Recorders write into one log
 * shared through the fixture, so entries of the outgoing and the incoming scene interleave just as
 * they happened. A test clears that log before the switch it wants to examine. The recorders' hook
 * lets a test act from inside an event.
 */
#include <gtest/gtest.h>

#include "engine/headless/Harness.h"
#include "tests/engine/EngineTestUtil.h"

using namespace eng;
using namespace enginetest;

namespace {

using Log = std::vector<std::string>;

// The constructor's counter shows how often the factory ran, apart from how often the scene was
// visited.
struct Recorder : Scene {
    Recorder(std::string n, Log& l, int& made) : name(std::move(n)), log(l) { ++made; }
    void note(const SceneEvent& e) {
        log.push_back(name + "." + e.name + (e.phase.empty() ? "" : "." + e.phase));
    }
    void create(const SceneEvent& e) override {
        note(e);
        createParams = e.params;
        // Weak handles, so that recording a view does not keep it alive and expiry can be tested.
        views.push_back(view);
        if (onCreate) onCreate();
    }
    void show(const SceneEvent& e) override {
        note(e);
        showParams = e.params;
    }
    void hide(const SceneEvent& e) override { note(e); }
    void destroy(const SceneEvent& e) override { note(e); }

    std::string name;
    Log& log;
    nlohmann::json createParams, showParams;
    std::vector<std::weak_ptr<Group>> views;
    std::function<void()> onCreate;
};

struct SceneTest : ::testing::Test {
    void SetUp() override {
        h = std::make_unique<Harness>(config());
        ASSERT_TRUE(h->ok());
        for (const char* n : {"a", "b"})
            scenes().registerScene(n, [this, n] {
                auto s = std::make_unique<Recorder>(n, log, made[n]);
                return s;
            });
    }
    SceneManager& scenes() { return h->engine().scenes(); }
    // The cast holds because the names passed here are registered with a factory that makes a
    // Recorder. The result is dereferenced unchecked, so go to a scene before asking for it.
    Recorder& rec(const char* n) { return *static_cast<Recorder*>(scenes().scene(n)); }

    std::unique_ptr<Harness> h;
    Log log;
    std::map<std::string, int> made;
};

}  // namespace

TEST_F(SceneTest, OutgoingHideWillRunsBeforeIncomingCreate) {
    scenes().gotoScene("a");
    EXPECT_EQ(log, (Log{"a.create", "a.show.will", "a.show.did"}));
    log.clear();
    scenes().gotoScene("b", {{"fromlevel", "key_back"}});
    EXPECT_EQ(log, (Log{"a.hide.will", "b.create", "b.show.will", "a.hide.did", "a.destroy",
                        "b.show.did"}));
    EXPECT_EQ(scenes().currentSceneName(), "b");
    EXPECT_EQ(rec("b").createParams["fromlevel"], "key_back");
    EXPECT_EQ(rec("b").showParams["fromlevel"], "key_back");
}

TEST_F(SceneTest, SceneMadeOnceViewRebuiltOnEveryVisit) {
    scenes().gotoScene("a");
    auto firstView = rec("a").view;
    scenes().gotoScene("b");
    EXPECT_EQ(rec("a").view, nullptr);
    EXPECT_EQ(firstView->parent(), nullptr);
    // The test's own handle has to go first, or the weak one below could not expire.
    firstView.reset();
    EXPECT_TRUE(rec("a").views[0].expired());  // nothing else holds the discarded view
    scenes().gotoScene("a", {{"goto", "b"}});
    EXPECT_EQ(made["a"], 1);
    EXPECT_EQ(made["b"], 1);
    ASSERT_EQ(rec("a").views.size(), 2u);
    EXPECT_EQ(rec("a").createParams["goto"], "b");
    // Going to the scene on show changes nothing.
    log.clear();
    scenes().gotoScene("a");
    EXPECT_TRUE(log.empty());
}

TEST_F(SceneTest, ViewsLiveInTheSceneLayerBelowOverlays) {
    Engine& e = h->engine();
    EXPECT_EQ(e.stage().child(0).get(), &e.sceneLayer());
    EXPECT_EQ(e.stage().child(1).get(), &e.overlayLayer());
    scenes().gotoScene("a");
    EXPECT_EQ(rec("a").view->parent(), &e.sceneLayer());
    // The count is one again after the next switch, so the outgoing view must have left the layer.
    EXPECT_EQ(e.sceneLayer().numChildren(), 1);
    scenes().gotoScene("b");
    EXPECT_EQ(e.sceneLayer().numChildren(), 1);
}

TEST_F(SceneTest, GotoFromInsideAnEventRunsAfterTheSwitch) {
    scenes().gotoScene("a");
    rec("a").onCreate = nullptr;
    scenes().gotoScene("b");
    // Set only now because b has to exist first. Scene a has no hook, so the chain ends there.
    rec("b").onCreate = [this] { scenes().gotoScene("a", {{"n", 2}}); };
    log.clear();
    scenes().gotoScene("a");
    scenes().gotoScene("b");  // b's create asks for a again, after b is fully shown
    // Three whole switches of six entries each. Had the nested request run at once, a's entries
    // would stand between b.create and b.show.will.
    EXPECT_EQ(log, (Log{"b.hide.will", "a.create", "a.show.will", "b.hide.did", "b.destroy",
                        "a.show.did", "a.hide.will", "b.create", "b.show.will", "a.hide.did",
                        "a.destroy", "b.show.did", "b.hide.will", "a.create", "a.show.will",
                        "b.hide.did", "b.destroy", "a.show.did"}));
    EXPECT_EQ(scenes().currentSceneName(), "a");
    EXPECT_EQ(rec("a").createParams["n"], 2);
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndIgnored) {
    LogCapture cap;
    scenes().gotoScene("a");
    scenes().gotoScene("nowhere");
    EXPECT_EQ(scenes().currentSceneName(), "a");
    EXPECT_TRUE(cap.mentions("nowhere"));
    // A known name whose factory yields null must also leave the current scene in place.
    scenes().registerScene("empty", [] { return std::unique_ptr<Scene>(); });
    scenes().gotoScene("empty");
    EXPECT_EQ(scenes().currentSceneName(), "a");
}
