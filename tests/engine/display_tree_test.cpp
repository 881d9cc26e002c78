/*
 * Tests the display tree without a window or an engine: child order, moving between parents,
 * sizes, coordinate conversion and animatable properties. Objects are built directly, put into
 * groups and then asked for their state. Most positions here assume a top-left anchor, which the
 * Anchored fixture sets as the process-wide default before a test and resets afterwards. The
 * rect() and names() helpers let whole child orders be compared as short lists of letters.
 */
#include <gtest/gtest.h>

#include "engine/display/Group.h"
#include "engine/display/Rect.h"
#include "tests/engine/EngineTestUtil.h"

using namespace eng;

namespace {

// The anchor comes from the default in force at this moment, so under Anchored x and y are the
// top-left corner.
std::shared_ptr<Rect> rect(float x, float y, float w, float h, const char* name) {
    auto r = std::make_shared<Rect>(w, h);
    r->x = x;
    r->y = y;
    r->name = name;
    return r;
}

// Lists children from the bottom of the stack to the top, index 0 being the bottom.
std::vector<std::string> names(const Group& g) {
    std::vector<std::string> out;
    for (int i = 0; i < g.numChildren(); ++i) out.push_back(g.child(i)->name);
    return out;
}

struct Anchored : ::testing::Test {
    void SetUp() override { DisplayObject::setDefaultAnchor(0, 0); }
    // TearDown runs even when an ASSERT ends the test early, so the default cannot leak into the
    // next test.
    void TearDown() override { DisplayObject::setDefaultAnchor(0.5f, 0.5f); }
};

}  // namespace

TEST_F(Anchored, InsertOrderIndexFrontBackAndRemove) {
    auto g = std::make_shared<Group>();
    auto a = rect(0, 0, 1, 1, "a"), b = rect(0, 0, 1, 1, "b"), c = rect(0, 0, 1, 1, "c");
    g->insert(a);
    g->insert(b);
    g->insert(0, c);
    EXPECT_EQ(names(*g), (std::vector<std::string>{"c", "a", "b"}));
    g->insert(99, rect(0, 0, 1, 1, "d"));  // clamped to the top
    g->insert(-5, rect(0, 0, 1, 1, "e"));  // and to the bottom
    EXPECT_EQ(names(*g), (std::vector<std::string>{"e", "c", "a", "b", "d"}));
    // From e c a b d, moving c to the front gives e a b d c, and moving b to the back then gives b
    // e a d c.
    c->toFront();
    b->toBack();
    EXPECT_EQ(names(*g), (std::vector<std::string>{"b", "e", "a", "d", "c"}));
    a->removeSelf();
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(names(*g), (std::vector<std::string>{"b", "e", "d", "c"}));
    // A detached handle stays usable; detaching twice or moving a loose object does nothing.
    a->removeSelf();
    a->toFront();
    a->x = 5;
    // Indexes outside the children give nullptr, past the end as well as below zero.
    EXPECT_EQ(g->child(9), nullptr);
    EXPECT_EQ(g->child(-1), nullptr);
}

TEST_F(Anchored, InsertReparentsAndRefusesCycles) {
    auto outer = std::make_shared<Group>(), inner = std::make_shared<Group>();
    auto r = rect(0, 0, 1, 1, "r");
    outer->insert(inner);
    outer->insert(r);
    // Inserting into a new parent takes the object out of the old one, so outer drops from two
    // children to one and r is never in both.
    inner->insert(r);
    EXPECT_EQ(outer->numChildren(), 1);
    EXPECT_EQ(r->parent(), inner.get());
    // If this were accepted, following parents upwards would never end. The refused call must
    // leave both groups as they were.
    inner->insert(outer);  // outer holds inner: refused
    EXPECT_EQ(outer->parent(), nullptr);
    EXPECT_EQ(inner->numChildren(), 1);
    inner->insert(inner);
    EXPECT_EQ(inner->numChildren(), 1);
}

TEST_F(Anchored, ChildOutlivesDestroyedParent) {
    auto r = rect(0, 0, 1, 1, "r");
    {
        auto g = std::make_shared<Group>();
        g->insert(r);
    }
    // The test's own handle keeps r alive after the group is gone, so the group has to clear the
    // parent pointer or it would dangle.
    EXPECT_EQ(r->parent(), nullptr);
}

TEST_F(Anchored, GroupSizeIsItsChildrensBox) {
    auto g = std::make_shared<Group>();
    EXPECT_EQ(g->width(), 0);
    g->insert(rect(10, 20, 30, 40, "a"));
    g->insert(rect(-5, 0, 10, 10, "b"));
    // The children span x from -5 to 40 and y from 0 to 60, which gives 45 by 60. The box need not
    // start at the group's origin.
    EXPECT_FLOAT_EQ(g->width(), 45);
    EXPECT_FLOAT_EQ(g->height(), 60);
    g->xScale = 2;  // scale is outside the own size
    EXPECT_FLOAT_EQ(g->width(), 45);
}

TEST(DisplayTree, DefaultAnchorIsTakenAtConstruction) {
    DisplayObject::setDefaultAnchor(0.5f, 0.5f);
    auto centred = std::make_shared<Rect>(100, 50);
    DisplayObject::setDefaultAnchor(0, 0);
    auto corner = std::make_shared<Rect>(100, 50);
    DisplayObject::setDefaultAnchor(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(centred->anchorX, 0.5f);
    EXPECT_FLOAT_EQ(corner->anchorX, 0);
    // With the centre at 0,0 a 100 by 50 rectangle runs from -50 to 50 and from -25 to 25. Later
    // changes of the default have not moved it.
    auto b = centred->contentBounds();
    EXPECT_FLOAT_EQ(b.xMin, -50);
    EXPECT_FLOAT_EQ(b.yMax, 25);
}

// Bounds and coordinate conversion through nested rotated and scaled groups.
TEST_F(Anchored, NestedTransformsMapBothWays) {
    auto outer = std::make_shared<Group>();
    outer->x = 100;
    outer->y = 50;
    outer->xScale = outer->yScale = 2;
    auto inner = std::make_shared<Group>();
    inner->x = 10;
    inner->rotation = 90;  // clockwise: local +x points down the screen
    outer->insert(inner);
    auto r = rect(0, 0, 20, 10, "r");
    r->anchorX = 0.5f;
    r->anchorY = 0.5f;
    inner->insert(r);

    // Centre of r: inner origin = (100 + 2*10, 50) = (120, 50).
    Point c = r->localToContent(10, 5);
    EXPECT_NEAR(c.x, 120, 1e-3);
    EXPECT_NEAR(c.y, 50, 1e-3);
    // r's local +x (towards its right edge) goes down on screen, doubled.
    Point right = r->localToContent(20, 5);
    // The point lies 10 units right of the centre; the quarter turn sends that downwards and the
    // outer scale doubles it, so y is 50 + 20 = 70.
    EXPECT_NEAR(right.x, 120, 1e-3);
    EXPECT_NEAR(right.y, 70, 1e-3);
    // Turned by 90 degrees, the 20 by 10 rectangle is 10 wide and 20 high, and doubled it is 20 by
    // 40 around 120,50.
    auto b = r->contentBounds();
    EXPECT_NEAR(b.xMin, 110, 1e-3);
    EXPECT_NEAR(b.xMax, 130, 1e-3);
    EXPECT_NEAR(b.yMin, 30, 1e-3);
    EXPECT_NEAR(b.yMax, 70, 1e-3);
    Point back = r->contentToLocal(right.x, right.y);
    EXPECT_NEAR(back.x, 20, 1e-3);
    EXPECT_NEAR(back.y, 5, 1e-3);
    // A zero scale does not divide by zero.
    outer->xScale = 0;
    Point far = r->contentToLocal(0, 0);
    // The same point was the rectangle's centre before; squeezed to no width, the rectangle can't
    // be hit even there.
    EXPECT_FALSE(r->hitTest(120, 50));
    (void)far;
}

TEST_F(Anchored, AnimatablePropertiesReachTheObject) {
    auto r = rect(0, 0, 10, 20, "r");
    // Pairs a property with the public field it must write, through a member pointer, so that
    // setProp, the field and getProp are all checked against one value.
    struct Case {
        Prop p;
        float v;
        float DisplayObject::*field;
    };
    const Case cases[] = {{Prop::X, 3, &DisplayObject::x},
                          {Prop::Y, 4, &DisplayObject::y},
                          {Prop::XScale, 1.5f, &DisplayObject::xScale},
                          {Prop::YScale, 0.5f, &DisplayObject::yScale},
                          {Prop::Rotation, 45, &DisplayObject::rotation},
                          {Prop::Alpha, 0.25f, &DisplayObject::alpha}};
    for (const auto& c : cases) {
        r->setProp(c.p, c.v);
        EXPECT_FLOAT_EQ((*r).*(c.field), c.v);
        EXPECT_FLOAT_EQ(r->getProp(c.p), c.v);
    }
    // Width and height are read through methods, so they are checked outside the table of fields.
    r->setProp(Prop::Width, 33);
    r->setProp(Prop::Height, 44);
    EXPECT_FLOAT_EQ(r->width(), 33);
    EXPECT_FLOAT_EQ(r->getProp(Prop::Height), 44);
    r->setProp(Prop::Alpha, 1.7f);  // an elastic overshoot must not make alpha exceed 1
    EXPECT_FLOAT_EQ(r->alpha, 1);
    // Alpha is held at the lower end too: an undershoot to -0.2 is stored as 0.
    r->setProp(Prop::Alpha, -0.2f);
    EXPECT_FLOAT_EQ(r->alpha, 0);
}
