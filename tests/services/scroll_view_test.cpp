#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/headless/Harness.h"
#include "engine/ui/ScrollView.h"

using eng::DisplayObject;
using eng::Harness;
using eng::ScrollView;
using eng::TouchEvent;
using testing::ElementsAre;

namespace {

// The level grid's layout: 16 tiles of 129 x 129 in four rows, padding 18 above, 25 below.
class ScrollViewTest : public testing::Test {
  protected:
    void SetUp() override {
        DisplayObject::setDefaultAnchor(0, 0);
        harness = std::make_unique<Harness>();
        ASSERT_TRUE(harness->ok());
        view = std::make_shared<ScrollView>(engine(), eng::ScrollViewOptions{800, 480, 18, 25});
        engine().sceneLayer().insert(view);
        const float xs[] = {118, 265, 412, 558}, ys[] = {10, 150, 300, 450};
        for (float y : ys) {
            for (float x : xs) view->content().insert(engine().newRect(x, y, 129, 129));
        }
    }
    void TearDown() override {
        view.reset();
        harness.reset();
        DisplayObject::setDefaultAnchor(0.5f, 0.5f);
    }
    eng::Engine& engine() { return harness->engine(); }

    // A button as the game makes them: holds the touch from its press and hands it to the
    // view once it has moved more than 5 units.
    std::shared_ptr<eng::Rect> addButton(float x, float y, std::vector<std::string>& heard) {
        auto tile = engine().newRect(x, y, 129, 129);
        DisplayObject* raw = tile.get();
        tile->addTouchListener([this, raw, &heard](TouchEvent& e) {
            heard.push_back(e.phase);
            if (e.phase == "began") engine().setFocus(raw, e.id);
            if (e.phase == "moved" && std::abs(e.y - e.yStart) > 5) view->takeFocus(e);
            return true;
        });
        view->content().insert(tile);
        return tile;
    }

    std::unique_ptr<Harness> harness;
    std::shared_ptr<ScrollView> view;
};

}  // namespace

TEST_F(ScrollViewTest, EndsFollowPaddingAndContentHeight) {
    EXPECT_FLOAT_EQ(view->topEnd(), 18);
    EXPECT_FLOAT_EQ(view->bottomEnd(), 480 - 25 - 579);
    EXPECT_FLOAT_EQ(view->scrollY(), 18);

    // Content shorter than the viewport: both ends are the top.
    ScrollView shortView(engine(), {800, 480, 18, 25});
    shortView.content().insert(engine().newRect(118, 10, 129, 129));
    EXPECT_FLOAT_EQ(shortView.bottomEnd(), 18);
}

TEST_F(ScrollViewTest, DragBetweenItemsScrollsAndStopsAtTheEnds) {
    // x 50 lies left of every tile: the drag starts on the view's empty space.
    harness->drag({{50, 300}, {50, 280}, {50, 250}});
    EXPECT_FLOAT_EQ(view->scrollY(), 18 - 50);
    EXPECT_FALSE(view->dragging());
    EXPECT_EQ(engine().focus(0), nullptr);

    harness->drag({{50, 400}, {50, 0}});  // far past the bottom end
    EXPECT_FLOAT_EQ(view->scrollY(), view->bottomEnd());
    harness->drag({{50, 0}, {50, 470}});  // far past the top end
    EXPECT_FLOAT_EQ(view->scrollY(), 18);
    harness->drag({{50, 100}, {90, 100}});  // sideways: nothing moves
    EXPECT_FLOAT_EQ(view->scrollY(), 18);
}

TEST_F(ScrollViewTest, AButtonHandsAMovingTouchToTheView) {
    std::vector<std::string> heard;
    addButton(20, 150, heard);  // a tile of its own, at content y 150 (shown at 168)

    harness->touch("began", 60, 200);
    harness->touch("moved", 60, 205);  // 5 units: the button keeps the press
    EXPECT_FLOAT_EQ(view->scrollY(), 18);
    harness->touch("moved", 60, 190);  // 10 units: handed over, no jump
    EXPECT_EQ(engine().focus(0), view.get());
    EXPECT_FLOAT_EQ(view->scrollY(), 18);
    harness->touch("moved", 60, 150);
    EXPECT_FLOAT_EQ(view->scrollY(), 18 - 40);
    harness->touch("ended", 60, 150);

    EXPECT_THAT(heard, ElementsAre("began", "moved", "moved"));  // no release after hand-over
    EXPECT_FALSE(view->dragging());
    EXPECT_EQ(engine().focus(0), nullptr);
}

TEST_F(ScrollViewTest, ScrollInGlidesOnTheVirtualClock) {
    // What the level grid does: to the bottom at once, then show and glide to the top.
    int firstDone = 0, secondDone = 0;
    view->alpha = 0;
    view->scrollToBottom(1, [&] {
        ++firstDone;
        view->alpha = 1;
        view->scrollToTop(1000, [&] { ++secondDone; });
    });
    harness->frames(1);
    EXPECT_EQ(firstDone, 1);
    EXPECT_FLOAT_EQ(view->scrollY(), view->bottomEnd());
    EXPECT_FLOAT_EQ(view->alpha, 1);

    harness->wait(500);
    EXPECT_GT(view->scrollY(), view->bottomEnd());
    EXPECT_LT(view->scrollY(), 18);
    EXPECT_EQ(secondDone, 0);
    harness->wait(600);
    EXPECT_FLOAT_EQ(view->scrollY(), 18);
    EXPECT_EQ(secondDone, 1);
    harness->wait(500);
    EXPECT_EQ(secondDone, 1);
}

TEST_F(ScrollViewTest, ADragStopsAGlide) {
    int done = 0;
    view->scrollToBottom(1000, [&] { ++done; });
    harness->wait(300);
    float caught = view->scrollY();
    harness->touch("began", 50, 300);
    harness->touch("moved", 50, 310);
    EXPECT_FLOAT_EQ(view->scrollY(), std::min(18.0f, caught + 10));
    harness->touch("ended", 50, 310);
    harness->wait(1000);
    EXPECT_EQ(done, 0);
    EXPECT_FLOAT_EQ(view->scrollY(), std::min(18.0f, caught + 10));
}

TEST_F(ScrollViewTest, AnInvisibleViewTakesNoTouches) {
    view->alpha = 0;
    harness->drag({{50, 300}, {50, 200}});
    EXPECT_FLOAT_EQ(view->scrollY(), 18);
}

TEST_F(ScrollViewTest, DrawingIsClippedToTheViewport) {
    auto small = std::make_shared<ScrollView>(engine(), eng::ScrollViewOptions{200, 100, 0, 0});
    small->x = 300;
    small->y = 200;
    auto red = engine().newRect(-100, -100, 500, 500);
    red->setFillColor(0.9f, 0.1f, 0.1f);
    small->content().insert(red);
    view->isVisible = false;
    engine().sceneLayer().insert(small);

    auto isRed = [](eng::Color c) { return c.r > 0.8f && c.g < 0.2f && c.b < 0.2f; };
    EXPECT_TRUE(isRed(harness->pixelAt(310, 210)));
    EXPECT_TRUE(isRed(harness->pixelAt(490, 290)));
    EXPECT_FALSE(isRed(harness->pixelAt(290, 250)));  // left of the viewport
    EXPECT_FALSE(isRed(harness->pixelAt(400, 310)));  // below it
    EXPECT_FALSE(isRed(harness->pixelAt(510, 210)));  // right of it
    // Whatever is drawn after the view is not clipped.
    auto after = engine().newRect(0, 0, 50, 50);
    after->setFillColor(0.9f, 0.1f, 0.1f);
    engine().sceneLayer().insert(after);
    EXPECT_TRUE(isRed(harness->pixelAt(25, 25)));
}
