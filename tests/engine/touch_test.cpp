/*
 * Sends touches, mouse, finger and key events into a headless engine and checks which listeners
 * hear them, in what order and with what coordinates. Objects inserted later lie on top and are
 * asked first; a listener that returns true ends the walk, one that returns false lets it go on to
 * what lies below. The fixture's listeners append "name:phase" to one log, so its order is the
 * order of delivery. Injected and pushed events are followed by a frame before the results are
 * read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/headless/Harness.h"
#include "tests/engine/EngineTestUtil.h"

using namespace eng;
using namespace enginetest;

namespace {

// A stage with named rectangles whose listeners note what reached them.
struct TouchTest : ::testing::Test {
    void SetUp() override {
        // With the anchor at the top left, x and y name a rectangle's corner and the hit areas can
        // be read off the numbers. The default is static and outlives the engine, so TearDown has
        // to put it back for other tests.
        DisplayObject::setDefaultAnchor(0, 0);
        h = std::make_unique<Harness>(config());
        ASSERT_TRUE(h->ok());
    }
    void TearDown() override {
        h.reset();
        DisplayObject::setDefaultAnchor(0.5f, 0.5f);
    }
    // Inserts on top of what the parent already holds, so the order of the calls is the stacking
    // order.
    std::shared_ptr<Rect> add(Group& parent, const std::string& name, float x, float y, float w,
                              float hgt, bool takes = true) {
        auto r = h->engine().newRect(x, y, w, hgt);
        r->name = name;
        parent.insert(r);
        listen(r, takes);
        return r;
    }
    void listen(const std::shared_ptr<DisplayObject>& o, bool takes) {
        DisplayObject* raw = o.get();  // not the shared handle: that would keep it alive
        o->addTouchListener([this, raw, takes](TouchEvent& e) {
            EXPECT_EQ(e.target, raw);
            log.push_back(raw->name + ":" + e.phase);
            // A copy, because tests read the coordinates after the dispatch is over.
            last = e;
            return takes;
        });
    }
    // This is the scene layer, not the engine's root stage, so child counts leave the engine's own
    // layers out.
    Group& stage() { return h->engine().sceneLayer(); }

    std::unique_ptr<Harness> h;
    std::vector<std::string> log;
    TouchEvent last;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(TouchTest, TopMostFirstAndTrueStops) {
    add(stage(), "bottom", 0, 0, 200, 200);
    add(stage(), "middle", 0, 0, 200, 200, false);
    stage().insert(h->engine().newRect(0, 0, 200, 200));  // no listener: transparent
    h->touch("began", 50, 50);
    EXPECT_EQ(log, (Log{"middle:began", "bottom:began"}));
    log.clear();
    // Nobody took focus at the press, so the release is placed by its own position and does not
    // return to the pressed objects.
    h->touch("ended", 300, 300);  // off everything
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchTest, HiddenAndTransparentObjectsTakeNothing) {
    add(stage(), "under", 0, 0, 100, 100);
    auto g = h->engine().newGroup();
    stage().insert(g);
    auto top = add(*g, "top", 0, 0, 100, 100);
    struct Case {
        const char* what;
        std::function<void()> set;
        Log want;
    };
    // Zero alpha blocks touches, on the object or on its group, yet 0.01 does not: the test is for
    // exactly invisible, not for faint.
    const Case cases[] = {
        {"shown", [&] {}, {"top:began"}},
        {"alpha 0", [&] { top->alpha = 0; }, {"under:began"}},
        {"group alpha 0", [&] { g->alpha = 0; }, {"under:began"}},
        {"hidden", [&] { top->isVisible = false; }, {"under:began"}},
        {"group hidden", [&] { g->isVisible = false; }, {"under:began"}},
        {"nearly transparent", [&] { top->alpha = 0.01f; }, {"top:began"}},
    };
    for (const auto& c : cases) {
        // Undo the previous case first, since the cases share the same two objects.
        top->alpha = 1;
        top->isVisible = true;
        g->alpha = 1;
        g->isVisible = true;
        c.set();
        log.clear();
        h->touch("began", 50, 50);
        // Ends the touch at a point off all the objects, so that the next case starts with a new
        // press.
        h->touch("cancelled", 500, 500);
        EXPECT_EQ(log.front(), c.want.front()) << c.what;
    }
}

TEST_F(TouchTest, MaskShapesTheTouchArea) {
    auto dir = tempDir();
    // Left half white, right half black, with a grey band just under the threshold.
    ASSERT_TRUE(writePng(dir / "half.png", 20, 10, [](int x, int) {
        // Columns 0 to 9 are white, 10 and 11 grey at 0.45, the rest black. Stretched over the 200
        // wide piece, a column covers 10 units.
        float v = x < 10 ? 1.0f : (x < 12 ? 0.45f : 0.0f);
        return Color{v, v, v, 1};
    }));
    auto under = add(stage(), "under", 0, 0, 400, 400);
    auto piece = add(stage(), "piece", 100, 100, 200, 100);
    auto mask = h->engine().newMask((dir / "half.png").string());
    ASSERT_TRUE(mask);
    piece->setMask(mask);
    struct Case {
        float x, y;
        const char* first;
    };
    // The piece starts at x 100, so 150 falls in column 5, 215 in column 11 and 295 in column 19.
    const Case cases[] = {{150, 150, "piece:began"},  // white
                          {295, 150, "under:began"},  // black
                          {215, 150, "under:began"},  // grey, under half opaque
                          {50, 50, "under:began"}};   // outside the rectangle
    for (const auto& c : cases) {
        log.clear();
        h->touch("began", c.x, c.y);
        h->touch("cancelled", c.x, c.y);
        ASSERT_FALSE(log.empty());
        // Only the first entry counts: where the mask lets the touch through, it must reach the
        // object underneath.
        EXPECT_EQ(log.front(), c.first) << c.x << "," << c.y;
    }
    // The mask follows the object when it is scaled and rotated: turned half a circle about
    // its centre, the white half is now on the right.
    piece->anchorX = piece->anchorY = 0.5f;
    // The piece covers 100 to 300 by 100 to 200, so with a centred anchor this position leaves it
    // where it was and only the turn changes the result.
    piece->x = 200;
    piece->y = 150;
    piece->rotation = 180;
    log.clear();
    // Half a turn about x 200 takes 280 back to 120, which is column 2 and white. Unturned, it
    // would be column 18 and black.
    h->touch("began", 280, 150);
    EXPECT_EQ(log.front(), "piece:began");
}

TEST_F(TouchTest, GroupIsHitThroughItsChildrenAfterThem) {
    auto g = h->engine().newGroup();
    g->name = "group";
    stage().insert(g);
    listen(g, false);
    // The child covers 10 to 60 in both directions and declines the touch, so the group gets its
    // turn after it.
    add(*g, "child", 10, 10, 50, 50, false);
    h->touch("began", 20, 20);
    EXPECT_EQ(log, (Log{"child:began", "group:began"}));
    log.clear();
    h->touch("began", 100, 100);  // between children: not on the group
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchTest, FocusKeepsASlidingPressOnItsObject) {
    auto other = add(stage(), "other", 300, 0, 100, 100);
    auto button = h->engine().newRect(0, 0, 100, 100);
    button->name = "button";
    stage().insert(button);
    // Listens without the fixture's helper because it has to take focus at the press and give it
    // up at the release. Focus is set for the event's own touch id.
    button->addTouchListener([&](TouchEvent& e) {
        log.push_back("button:" + e.phase);
        last = e;
        if (e.phase == "began") h->engine().setFocus(button.get(), e.id);
        if (e.phase == "ended") h->engine().setFocus(nullptr, e.id);
        return true;
    });
    // The second point is over neither object and the third is over the other one, so without
    // focus the button would lose both moves and the release.
    h->drag({{50, 50}, {200, 50}, {350, 50}});
    EXPECT_EQ(log, (Log{"button:began", "button:moved", "button:moved", "button:ended"}));
    EXPECT_FLOAT_EQ(last.x, 350);
    // The start stays at the press point however far the touch slides.
    EXPECT_FLOAT_EQ(last.xStart, 50);
    EXPECT_FLOAT_EQ(last.yStart, 50);
    EXPECT_EQ(h->engine().focus(0), nullptr);
    // Released: the next press on the other object reaches it.
    log.clear();
    h->tap(350, 50);
    EXPECT_EQ(log, (Log{"other:began", "other:ended"}));
    (void)other;
}

TEST_F(TouchTest, FocusIsPerTouchAndSurvivesRemoval) {
    auto a = add(stage(), "a", 0, 0, 100, 100);
    auto b = add(stage(), "b", 200, 0, 100, 100);
    h->engine().injectTouch("began", 50, 50, 1);
    h->engine().injectTouch("began", 250, 50, 2);
    h->frames(1);
    // Only touch 1 is focused. Touch 2 is still placed by its position, which happens to be on b.
    h->engine().setFocus(a.get(), 1);
    log.clear();
    h->engine().injectTouch("moved", 250, 50, 1);  // over b, but focused on a
    h->engine().injectTouch("moved", 260, 50, 2);
    h->frames(1);
    EXPECT_EQ(log, (Log{"a:moved", "b:moved"}));
    // The focused object is dropped by the game: the touch then goes nowhere harmful.
    a->removeSelf();
    a.reset();
    log.clear();
    // With its focused object gone, touch 1 falls back to a normal hit test, and x 250 lies on b.
    h->engine().injectTouch("ended", 250, 50, 1);
    h->frames(1);
    EXPECT_EQ(log, (Log{"b:ended"}));
}

TEST_F(TouchTest, ListenerMayRemoveItsObject) {
    auto a = add(stage(), "a", 0, 0, 100, 100);
    auto b = add(stage(), "b", 0, 0, 100, 100, false);
    b->addTouchListener([&](TouchEvent&) {
        // Drops the group's handle and then the test's while the object's own listener is running,
        // so the dispatch must keep the object alive until the call returns. It must also go on to
        // a afterwards.
        b->removeSelf();
        b.reset();
        return false;
    });
    h->touch("began", 50, 50);
    EXPECT_EQ(log, (Log{"b:began", "a:began"}));
    EXPECT_EQ(stage().numChildren(), 1);
}

TEST_F(TouchTest, ObjectsTakenOffTheStageDuringDispatchGetNothing) {
    // As when a button's listener changes the scene but lets the touch go on.
    auto kept = add(stage(), "kept", 0, 0, 100, 100, false);
    auto scene = h->engine().newGroup();
    stage().insert(scene);
    auto below = add(*scene, "below", 0, 0, 100, 100);
    auto top = add(*scene, "top", 0, 0, 100, 100, false);
    // This second listener removes the whole group in the middle of the walk. The object below it
    // was under the touch too, and since it takes touches, hearing this one would also have kept
    // it from "kept".
    top->addTouchListener([&](TouchEvent&) {
        scene->removeSelf();
        return false;
    });
    h->touch("began", 50, 50);
    EXPECT_EQ(log, (Log{"top:began", "kept:began"}));
}

TEST_F(TouchTest, MouseEventsBecomeTouchesInContentUnits) {
    // A 1600x960 window: twice the content size.
    h.reset();
    // The fixture's harness is destroyed before this one is built, so the two engines never exist
    // side by side.
    h = std::make_unique<Harness>(config(1600, 960));
    add(stage(), "r", 100, 100, 50, 50);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 250;
    e.button.y = 250;
    SDL_PushEvent(&e);
    h->frames(1);
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 260;
    e.motion.y = 252;
    SDL_PushEvent(&e);
    // The event is a union, so clear what the motion fields left before filling in the button
    // fields.
    e = {};
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 260;
    e.button.y = 252;
    SDL_PushEvent(&e);
    h->frames(1);
    EXPECT_EQ(log, (Log{"r:began", "r:moved", "r:ended"}));
    // Window pixels are halved: 260 and 252 become 130 and 126, and the press at 250 gives a start
    // of 125.
    EXPECT_FLOAT_EQ(last.x, 130);
    EXPECT_FLOAT_EQ(last.y, 126);
    EXPECT_FLOAT_EQ(last.xStart, 125);
}

// Mouse and finger motion reach the objects like touches do: at most one "moved" per touch a
// frame, at its latest point, never merged across a press or a release.
TEST_F(TouchTest, MotionIsOneMoveATouchAFrameAtItsLatestPoint) {
    // Fills the whole content area, so no event misses it, and declines touches in its first
    // listener so that the second one is reached.
    auto r = add(stage(), "r", 0, 0, 800, 480, false);
    std::vector<TouchEvent> seen;
    r->addTouchListener([&](TouchEvent& t) {
        seen.push_back(t);
        return true;
    });
    auto mouse = [](Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    };
    auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        // SDL gives finger positions as fractions of the window, so content units are divided by
        // the content size.
        e.tfinger.x = x / 800;
        e.tfinger.y = y / 480;
        SDL_PushEvent(&e);
    };
    // A press, a burst of motion, a release and a new press with its own motion, all in
    // one frame; two fingers sliding at once, their motions interleaved.
    mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    for (int i = 1; i <= 20; ++i) mouse(SDL_MOUSEMOTION, 10 + i, 10);
    mouse(SDL_MOUSEBUTTONUP, 30, 10);
    mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    for (int i = 1; i <= 5; ++i) mouse(SDL_MOUSEMOTION, 100, 100 + i);
    // The fingers' ids differ from each other, and their motions alternate below, so merging only
    // neighbouring events in the queue would not be enough.
    finger(SDL_FINGERDOWN, 7, 400, 200);
    finger(SDL_FINGERDOWN, 8, 600, 200);
    for (int i = 1; i <= 10; ++i) {
        finger(SDL_FINGERMOTION, 7, 400.0f + float(i), 200);
        finger(SDL_FINGERMOTION, 8, 600.0f - float(i), 200);
    }
    h->frames(1);
    struct Want {
        const char* phase;
        float x, y;
    };
    // The 20 motions of the first press shrink to one at x 30, and the 5 of the second to one at y
    // 105. The release between them keeps the two bursts apart.
    std::vector<std::pair<int, Want>> want = {
        {0, {"began", 10, 10}},   {0, {"moved", 30, 10}},   {0, {"ended", 30, 10}},
        {0, {"began", 100, 100}}, {0, {"moved", 100, 105}},
    };
    std::vector<std::pair<int, TouchEvent>> got;
    for (const auto& t : seen) got.emplace_back(t.id, t);
    // Five mouse events and two for each of the two fingers make nine.
    ASSERT_EQ(got.size(), want.size() + 4) << "each finger: began and one moved";
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].second.phase, want[i].second.phase) << i;
        EXPECT_FLOAT_EQ(got[i].second.x, want[i].second.x) << i;
        EXPECT_FLOAT_EQ(got[i].second.y, want[i].second.y) << i;
    }
    // Grouped by the id the engine reports, without assuming that it equals SDL's finger id or
    // that the fingers arrive in a set order.
    std::map<int, std::vector<std::string>> perFinger;
    std::map<int, float> lastX;
    for (std::size_t i = want.size(); i < got.size(); ++i) {
        perFinger[got[i].first].push_back(got[i].second.phase);
        lastX[got[i].first] = got[i].second.x;
    }
    ASSERT_EQ(perFinger.size(), 2u);
    for (const auto& [id, phases] : perFinger) EXPECT_EQ(phases, (Log{"began", "moved"})) << id;
    std::vector<float> xs;
    for (const auto& [id, x] : lastX) xs.push_back(x);
    // Sorted because the order of the ids says nothing about which finger is which: one slid from
    // 400 to 410, the other from 600 to 590.
    std::sort(xs.begin(), xs.end());
    EXPECT_NEAR(xs[0], 410, 0.01);
    EXPECT_NEAR(xs[1], 590, 0.01);
    // The next frame's motion is its own.
    seen.clear();
    // The second mouse press was never released, so this motion still belongs to a touch and
    // yields a move.
    mouse(SDL_MOUSEMOTION, 120, 120);
    h->frames(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].phase, "moved");
}

TEST_F(TouchTest, BackKeyReachesTheListener) {
    std::vector<std::string> keys;
    bool take = true;
    h->engine().setKeyListener([&](const KeyEvent& k) {
        keys.push_back(k.keyName + ":" + k.phase);
        return take;
    });
    h->keyBack();
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    // Backspace and Escape both reach the listener as "back". The loose key down and key up here
    // make the second pair in the expected list, and the letter between them adds nothing.
    e.key.keysym.sym = SDLK_BACKSPACE;
    SDL_PushEvent(&e);
    e.key.keysym.sym = SDLK_a;  // not a back key
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
    h->frames(1);
    EXPECT_EQ(keys, (Log{"back:down", "back:up", "back:down", "back:up"}));
    // The listener returned true, so the key was used up and the app stays open.
    EXPECT_FALSE(h->engine().quitRequested());
    take = false;  // left to the platform: the app closes, as a phone's back button would
    // The listener captured the flag by reference, so it now declines the key.
    h->keyBack();
    EXPECT_TRUE(h->engine().quitRequested());
}
