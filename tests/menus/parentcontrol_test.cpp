/*
 * Drives the parental gate through touches on the running main screen and checks what it lays out,
 * when it closes and which callback it runs. A test opens the gate with operands and an operator
 * of its choosing by putting a scripted random source into GB.rng, then taps keys or takes another
 * way out. The two callbacks leave counters and flags in the fixture, which the test reads
 * afterwards. The panel's back-key handler is installed before the gate opens, so that its return
 * can be checked. The layout tests and the table of ways out end a gate that is still open with
 * fail().
 */
#include <deque>

#include "game/menus/mainscreen.h"
#include "game/menus/parentcontrol.h"
#include "menus_fixture.h"
#include "shown.h"

namespace menustest {
namespace {

// Draws given in advance: the two operands, then the fraction that picks the operator.
struct Scripted : Random {
    std::deque<int> ints;
    double fraction = 0;
    int between(int lo, int) override {
        // Once the script has run out, the low bound is returned, so a further draw still gets a
        // value in its range. Scripted values are not checked against the bounds.
        if (ints.empty()) return lo;
        int v = ints.front();
        ints.pop_front();
        return v;
    }
    double unit() override { return fraction; }
};

class Gate : public MenusFixture {
  protected:
    void SetUp() override {
        MenusFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be tested here
        // before the harness is used.
        if (IsSkipped()) return;
        harness->wait(900);  // the main screen has faded in
    }

    // Opens a gate with a task of our choosing, over a back-key handler of a panel.
    std::shared_ptr<ParentGate> open(int a, int b, bool mul) {
        auto draws = std::make_unique<Scripted>();
        // Taken from the front: a is the left operand and b the right, as the order p4, operator,
        // p6 for open(4, 6) shows.
        draws->ints = {a, b};
        draws->fraction = mul ? 0.9 : 0.2;
        // The task is drawn when the gate opens, so the script must be in place before init.
        GB.rng = std::move(draws);
        GB.onKeyBack = panelHandler;
        GB.parentcontrol.init(
            [this] {
                ++successes;
                // Sampled inside the callback, because after the tap the order of restoring,
                // calling back and removing the overlay can no longer be seen.
                restoredAtCallback = handlerIsThePanels();
                overlayUpAtCallback = overlayShown();
            },
            [this] {
                ++failures;
                restoredAtCallback = handlerIsThePanels();
                overlayUpAtCallback = overlayShown();
            });
        return GB.parentcontrol.current();
    }
    // A single child does not count as an overlay; the gate shows as one more.
    bool overlayShown() { return engine().overlayLayer().numChildren() > 1; }
    // The middle of the keypad's key for a digit, in content units.
    void key(const ParentGate& g, int digit) {
        // The keys lie in the order 1 to 9, then 0: digit 7 is child 6 and digit 0 is child 9.
        auto k = g.keypad->children().at(std::size_t(digit == 0 ? 9 : digit - 1));
        auto b = k->contentBounds();
        harness->tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    }
    bool handlerIsThePanels() {
        // Two std::function objects cannot be compared, so the stored pointer is. target() gives
        // null when the function is empty or holds another type, such as a lambda, hence the check
        // before the dereference.
        auto* fn = GB.onKeyBack.target<void (*)()>();
        return fn && *fn == &Gate::panelsBackKey;
    }

    // Static, so that its address is a plain void (*)(), the type handlerIsThePanels() asks for.
    static void panelsBackKey() {}
    std::function<void()> panelHandler = &Gate::panelsBackKey;
    int successes = 0, failures = 0;
    bool restoredAtCallback = false, overlayUpAtCallback = false;
};

// A two-digit answer is judged key by key: for 10, a first 0 refuses at once, while a first 1
// waits and the second key decides. An answer below ten is settled by its single key.
TEST_F(Gate, AnswersOfOneAndTwoDigits) {
    enum Outcome { Opens, Refuses };
    struct Case {
        const char* what;
        int a, b;
        bool mul;
        std::vector<int> keys;
        Outcome outcome;
    };
    const Case cases[] = {
        {"10 as 5 + 5, keys 1 0", 5, 5, false, {1, 0}, Opens},
        {"10 as 2 x 5, keys 1 0", 2, 5, true, {1, 0}, Opens},
        {"10, key 0 first fails at once", 5, 5, false, {0}, Refuses},
        {"10, keys 1 1 fail at the second", 2, 5, true, {1, 1}, Refuses},
        {"81 as 9 x 9, keys 8 1", 9, 9, true, {8, 1}, Opens},
        {"18 as 9 + 9, keys 1 9", 9, 9, false, {1, 9}, Refuses},
        {"1 as 1 x 1, key 1", 1, 1, true, {1}, Opens},
        {"1 as 1 x 1, key 0", 1, 1, true, {0}, Refuses},
        {"7 as 3 + 4 never waits for a second key", 3, 4, false, {7}, Opens},
        {"7, key 8", 3, 4, false, {8}, Refuses},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        successes = failures = 0;
        auto g = open(c.a, c.b, c.mul);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->op, c.mul ? "mul" : "plus");
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            // Checked before each key, so a gate that closed one key too early is not mistaken for
            // one that closed on the last.
            ASSERT_TRUE(GB.parentcontrol.isOpen()) << "closed before key " << i + 1;
            key(*g, c.keys[i]);
        }
        EXPECT_FALSE(GB.parentcontrol.isOpen());
        EXPECT_FALSE(overlayShown());
        EXPECT_EQ(successes, c.outcome == Opens ? 1 : 0);
        EXPECT_EQ(failures, c.outcome == Refuses ? 1 : 0);
        // The panel's handler is back before either callback runs, and the overlay is
        // still up while it runs.
        EXPECT_TRUE(restoredAtCallback);
        EXPECT_TRUE(overlayUpAtCallback);
        EXPECT_TRUE(handlerIsThePanels());
        harness->wait(1100);
    }
}

TEST_F(Gate, TheFirstDigitShowsInTheBoxAndTheSecondBesideIt) {
    auto g = open(9, 9, true);
    const int before = g->row->numChildren();
    key(*g, 8);
    ASSERT_EQ(g->row->numChildren(), before + 1);
    auto digit = g->row->children().back();
    EXPECT_FLOAT_EQ(digit->x, g->boxLeft + 15);
    EXPECT_FLOAT_EQ(digit->y, 0);
    // The first digit is held in the tens place: key 8 of the answer 81 stands as 80.
    EXPECT_EQ(g->entered, 80);
}

TEST_F(Gate, WaysOutWithoutAnAnswer) {
    struct Case {
        const char* what;
        std::function<void(ParentGate&)> act;
        bool closes;
    };
    const Case cases[] = {
        {"the back key", [this](ParentGate&) { back(); }, true},
        {"the back button",
         [this](ParentGate& g) {
             auto b = g.back->contentBounds();
             harness->tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
         },
         true},
        // Outside the gate's board, over the main screen's settings button: nothing.
        {"a touch on the dimmer", [this](ParentGate&) { harness->tap(110, 420); }, false},
        {"two fingers on the dimmer",
         [this](ParentGate&) {
             harness->touch("began", 110, 420, 1);
             harness->touch("began", 700, 400, 2);
             harness->touch("ended", 110, 420, 1);
             harness->touch("ended", 700, 400, 2);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        successes = failures = 0;
        auto g = open(2, 3, false);
        c.act(*g);
        EXPECT_EQ(GB.parentcontrol.isOpen(), !c.closes);
        EXPECT_EQ(failures, c.closes ? 1 : 0);
        EXPECT_EQ(successes, 0);
        // The settings panel would open if a touch went through the dimmer to the button beneath.
        auto* screen = dynamic_cast<mainscreen*>(scene());
        EXPECT_FALSE(screen->settings.isOpen());
        if (c.closes) {
            EXPECT_TRUE(handlerIsThePanels());
        } else {
            // Ends the gate before the next case opens one. The failure this counts is cleared at
            // the top of the loop.
            g->fail();
        }
        harness->wait(1100);
    }
}

// The answer is 7, so the first release succeeds; the 8 released with it must neither fail the
// gate nor count as a press.
TEST_F(Gate, TwoKeysReleasedInOneFrameCountOnce) {
    auto g = open(3, 4, false);
    auto centre = [&](int digit) {
        auto b = g->keypad->children().at(std::size_t(digit - 1))->contentBounds();
        return std::make_pair((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    };
    auto [x7, y7] = centre(7);
    auto [x8, y8] = centre(8);
    harness->touch("began", x7, y7, 1);
    harness->touch("began", x8, y8, 2);
    // Both releases are handed to the engine before the one frame below runs, so that it handles
    // them together.
    engine().injectTouch("ended", x7, y7, 1);
    engine().injectTouch("ended", x8, y8, 2);
    harness->frames(1);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(g->pressed, 1);
}

TEST_F(Gate, LaidOutAsDrawnAndInEnglishWithoutItsLanguage) {
    struct Case {
        const char* lang;
        const char* shownIn;
    };
    FrameNames names(fs::path(ZOLVY_TEST_RES) / "res");
    for (Case c : {Case{"ja", "ja"}, Case{"xx", "en"}}) {
        SCOPED_TRACE(c.lang);
        GB.GD.settings["lang"] = c.lang;
        auto g = open(4, 6, false);
        EXPECT_EQ(g->lang, c.shownIn);
        auto heading = names.find(*g->content, std::string("parents_") + c.shownIn);
        auto access = names.find(*g->content, std::string("access_") + c.shownIn);
        ASSERT_TRUE(heading && access);
        // In the content group's own units: each text's top centre on the centre line.
        EXPECT_FLOAT_EQ(g->background->x, -21.5f);
        EXPECT_FLOAT_EQ(g->background->y, -39);
        // The back button's corner lies 20 units in from the background's on both axes: -21.5 + 20
        // and -39 + 20.
        auto backTopLeft = names.in(*g->content).at(1);
        EXPECT_FLOAT_EQ(backTopLeft.x, -1.5f);
        EXPECT_FLOAT_EQ(backTopLeft.y, -19);
        EXPECT_FLOAT_EQ(heading->x, 400);
        EXPECT_FLOAT_EQ(heading->y, -9);
        // With the anchor at the middle, x = 400 is the heading's centre. The row and keypad are
        // checked by left edge plus half their width instead.
        EXPECT_FLOAT_EQ(heading->anchorX, 0.5f);
        EXPECT_FLOAT_EQ(access->y, 81);
        EXPECT_FLOAT_EQ(g->row->y, 181);
        EXPECT_FLOAT_EQ(g->keypad->y, 301);
        EXPECT_FLOAT_EQ(g->row->x + g->row->width() / 2, 400);
        EXPECT_FLOAT_EQ(g->keypad->x + g->keypad->width() / 2, 400);
        // The row: 4, the operator, 6, equals and the answer box, left to right.
        std::vector<std::string> row;
        for (const auto& s : names.in(*g->row)) row.push_back(s.name);
        EXPECT_EQ(row, (std::vector<std::string>{"p4", "plus", "p6", "equal", "parental_rect"}));
        auto rowShown = names.in(*g->row);
        EXPECT_FLOAT_EQ(rowShown[1].x, rowShown[0].x + g->row->children()[0]->width() + 10);
        EXPECT_FLOAT_EQ(rowShown[1].y, 10);
        EXPECT_FLOAT_EQ(rowShown[3].y, 20);
        EXPECT_FLOAT_EQ(rowShown[4].y, -20);
        // The keypad: 1 to 5 above, 6 to 9 and 0 below.
        auto keys = names.in(*g->keypad);
        ASSERT_EQ(keys.size(), 10u);
        for (int i = 1; i <= 10; ++i) {
            // i % 10 names the tenth key nb_0. Key 7 is the second of the lower row: x = (7 - 6) *
            // 90 = 90, y = 86.
            EXPECT_EQ(keys[std::size_t(i - 1)].name, "nb_" + std::to_string(i % 10));
            EXPECT_FLOAT_EQ(keys[std::size_t(i - 1)].x,
                            float(i <= 5 ? (i - 1) * 90 : (i - 6) * 90));
            EXPECT_FLOAT_EQ(keys[std::size_t(i - 1)].y, i <= 5 ? 0.f : 86.f);
        }
        g->fail();
    }
}

// At 0.625 of its drawn size and centred, whatever the window's shape; the dimmer covers
// every visible unit.
class GateWindows : public Gate, public ::testing::WithParamInterface<std::pair<int, int>> {
  protected:
    void SetUp() override {
        // The size has to be set before Gate::SetUp, which brings up the main screen in that
        // window.
        window.windowWidth = GetParam().first;
        window.windowHeight = GetParam().second;
        Gate::SetUp();
    }
};

TEST_P(GateWindows, ScaledAndCentred) {
    auto g = open(1, 2, false);
    EXPECT_FLOAT_EQ(g->content->xScale, 0.625f);
    EXPECT_FLOAT_EQ(g->content->yScale, 0.625f);
    auto b = g->background->contentBounds();
    EXPECT_NEAR((b.xMin + b.xMax) / 2, 400, 0.01);
    EXPECT_NEAR((b.yMin + b.yMax) / 2, 240, 0.01);
    // 843 is the background's drawn width, so it spans 526.875 units on screen.
    EXPECT_NEAR(b.xMax - b.xMin, 843 * 0.625, 0.01);
    // Compared with the engine's visible area and offsets, not with 800 by 480, since a window of
    // another shape can show units beyond those.
    auto d = g->dimmer->contentBounds();
    EXPECT_NEAR(d.xMin, engine().xOffset(), 0.01);
    EXPECT_NEAR(d.yMin, engine().yOffset(), 0.01);
    EXPECT_NEAR(d.xMax - d.xMin, engine().visibleWidth(), 0.01);
    EXPECT_NEAR(d.yMax - d.yMin, engine().visibleHeight(), 0.01);
    g->fail();
}

// The drawn shape, a wider one, the drawn shape at twice the size, and a taller one.
INSTANTIATE_TEST_SUITE_P(Shapes, GateWindows,
                         ::testing::Values(std::make_pair(800, 480), std::make_pair(1280, 600),
                                           std::make_pair(1600, 960), std::make_pair(800, 640)));

}  // namespace
}  // namespace menustest
