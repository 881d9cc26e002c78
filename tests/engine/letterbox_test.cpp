/*
 * Checks how 800 x 480 content is fitted into windows of other shapes, and which image file is
 * picked at each scale. Every case starts its own Harness, because the window size is given in its
 * config. Offsets and sizes are in content units, not window pixels.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/headless/Harness.h"
#include "tests/engine/EngineTestUtil.h"

using namespace eng;
using namespace enginetest;

TEST(Letterbox, OffsetsForThreeWindowShapes) {
    struct Case {
        int w, h;
        float xOff, yOff, visW, visH;
        double scale;
    };
    // The scale is the smaller of w / 800 and h / 480. For 1250 x 600 that is 1.25, not 1.5625;
    // the window then shows 1250 / 1.25 = 1000 units, and half of the extra 200 lies left of 0,
    // hence -100.
    const Case cases[] = {
        {800, 480, 0, 0, 800, 480, 1},          // the content's own 5:3
        {1250, 600, -100, 0, 1000, 480, 1.25},  // wide: margins left and right
        {1000, 800, 0, -80, 800, 640, 1.25},    // tall: margins above and below
    };
    for (const auto& c : cases) {
        Harness h(config(c.w, c.h));
        ASSERT_TRUE(h.ok());
        Engine& e = h.engine();
        EXPECT_FLOAT_EQ(e.xOffset(), c.xOff) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(e.yOffset(), c.yOff) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(e.visibleWidth(), c.visW);
        EXPECT_FLOAT_EQ(e.visibleHeight(), c.visH);
        EXPECT_DOUBLE_EQ(e.scaleFactor(), c.scale);
    }
}

// The margins really show: content drawn at the visible edge lands on the window's edge.
TEST(Letterbox, VisibleCornerIsTheWindowCorner) {
    DisplayObject::setDefaultAnchor(0, 0);
    Harness h(config(1280, 600));
    Engine& e = h.engine();
    // At scale 1.25 the window is 1024 units wide, so xOffset is -112 and the square lies wholly
    // in the left margin.
    auto r = e.newRect(e.xOffset(), e.yOffset(), 20, 20);
    r->setFillColor(1, 0, 0);
    e.sceneLayer().insert(r);
    EXPECT_TRUE(near(h.pixelAt(e.xOffset() + 2, 2), {1, 0, 0}));
    EXPECT_TRUE(near(h.pixelAt(e.xOffset() + 30, 2), {0, 0, 0}));
    DisplayObject::setDefaultAnchor(0.5f, 0.5f);
}

TEST(Letterbox, HighResolutionFilesFromScaleOneAndAHalf) {
    auto dir = tempDir();
    // The plain and @2x files differ in size, so the texture's width tells which one was loaded.
    ASSERT_TRUE(writeSolidPng(dir / "pic.png", 10, 10, {1, 0, 0, 1}));
    ASSERT_TRUE(writeSolidPng(dir / "pic@2x.png", 20, 20, {0, 0, 1, 1}));
    ASSERT_TRUE(writeSolidPng(dir / "only.png", 10, 10, {0, 1, 0, 1}));
    ASSERT_TRUE(writeSolidPng(dir / "torn.png", 10, 10, {0, 1, 0, 1}));
    std::ofstream(dir / "torn@2x.png") << "not a png";
    struct Case {
        int w, h;
        int picWidth;
    };
    // Scales 1, 1.375 and 1.5: the middle one still takes the plain file, while 1.5 itself already
    // takes @2x.
    for (const Case& c : {Case{800, 480, 10}, Case{1100, 660, 10}, Case{1200, 720, 20}}) {
        Harness h(config(c.w, c.h));
        auto img = h.engine().newImage((dir / "pic.png").string(), 10, 10);
        ASSERT_TRUE(img);
        EXPECT_EQ(img->texture()->width(), c.picWidth) << c.w;
        EXPECT_FLOAT_EQ(img->width(), 10);  // shown at the same content size
        auto only = h.engine().newImage((dir / "only.png").string(), 10, 10);
        ASSERT_TRUE(only);  // no @2x file: the plain one
        EXPECT_EQ(only->texture()->width(), 10);
        auto torn = h.engine().newImage((dir / "torn.png").string(), 10, 10);
        ASSERT_TRUE(torn) << c.w;  // a damaged @2x file: the plain one still shows
        EXPECT_EQ(torn->texture()->width(), 10);
    }
}
