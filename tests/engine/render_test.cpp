#include <gtest/gtest.h>

#include "engine/headless/Harness.h"
#include "tests/engine/EngineTestUtil.h"

using namespace eng;
using namespace enginetest;

namespace {

// Pixels drawn by the headless renderer at chosen points. Only colours far apart are
// compared, so the check holds on the GL and the software renderer alike.
struct RenderTest : ::testing::TestWithParam<std::string> {
    void SetUp() override {
        DisplayObject::setDefaultAnchor(0, 0);
        dir = tempDir();
        auto cfg = config();
        cfg.renderer = GetParam();
        h = std::make_unique<Harness>(cfg);
        ASSERT_TRUE(h->ok());
        if (GetParam() == "software") {
            ASSERT_EQ(h->engine().rendererName(), "software");
        }
        // A white picture with a transparent right half.
        ASSERT_TRUE(writePng(dir / "half.png", 20, 20, [](int x, int) {
            return x < 10 ? Color{1, 1, 1, 1} : Color{1, 1, 1, 0};
        }));
        ASSERT_TRUE(writePng(dir / "dot.png", 32, 32, [](int x, int y) {
            float dx = float(x) - 15.5f, dy = float(y) - 15.5f;
            float v = dx * dx + dy * dy < 14 * 14 ? 1.0f : 0.0f;
            return Color{v, v, v, 1};
        }));
    }
    void TearDown() override {
        h.reset();
        DisplayObject::setDefaultAnchor(0.5f, 0.5f);
    }
    std::shared_ptr<Rect> rect(float x, float y, float w, float hh, Color c) {
        auto r = h->engine().newRect(x, y, w, hh);
        r->setFillColor(c.r, c.g, c.b, c.a);
        layer().insert(r);
        return r;
    }
    Group& layer() { return h->engine().sceneLayer(); }
    Color px(float x, float y) { return h->pixelAt(x, y); }

    std::filesystem::path dir;
    std::unique_ptr<Harness> h;
};

}  // namespace

TEST_P(RenderTest, RectsAlphaStrokeAndOrder) {
    rect(0, 0, 800, 480, {0, 0, 1, 1});
    auto r = rect(100, 100, 100, 100, {1, 0, 0, 1});
    r->strokeWidth = 10;
    r->strokeColor = {0, 1, 0, 1};
    auto ghost = rect(300, 100, 100, 100, {1, 1, 1, 0.5f});
    EXPECT_TRUE(near(px(150, 150), {1, 0, 0}));
    EXPECT_TRUE(near(px(101, 150), {0, 1, 0}));  // stroke inside the edge
    EXPECT_TRUE(near(px(97, 150), {0, 1, 0}));   // and outside it
    EXPECT_TRUE(near(px(92, 150), {0, 0, 1}));
    EXPECT_TRUE(near(px(350, 150), {0.5f, 0.5f, 1}));
    ghost->isVisible = false;
    EXPECT_TRUE(near(px(350, 150), {0, 0, 1}));
    r->toBack();  // now under the blue backdrop
    EXPECT_TRUE(near(px(150, 150), {0, 0, 1}));
}

TEST_P(RenderTest, NestedRotatedScaledGroups) {
    auto outer = h->engine().newGroup();
    outer->x = 400;
    outer->y = 240;
    outer->xScale = outer->yScale = 2;
    auto inner = h->engine().newGroup();
    inner->rotation = 90;
    outer->insert(inner);
    layer().insert(outer);
    auto r = h->engine().newRect(0, 0, 50, 10);
    r->setFillColor(1, 1, 0);
    inner->insert(r);
    // 50 x 10 turned to point down and doubled: x 380..400, y 240..340.
    EXPECT_TRUE(near(px(390, 330), {1, 1, 0}));
    EXPECT_TRUE(near(px(390, 235), {0, 0, 0}));
    EXPECT_TRUE(near(px(420, 260), {0, 0, 0}));
    outer->alpha = 0.5f;  // a group's alpha reaches its children
    EXPECT_TRUE(near(px(390, 330), {0.5f, 0.5f, 0}));
}

TEST_P(RenderTest, ImageTintBrightnessAndTransparency) {
    rect(0, 0, 800, 480, {0, 0, 0.4f, 1});
    auto img = h->engine().newImage((dir / "half.png").string(), 200, 200);
    ASSERT_TRUE(img);
    img->x = 100;
    img->y = 100;
    layer().insert(img);
    EXPECT_TRUE(near(px(150, 200), {1, 1, 1}));
    EXPECT_TRUE(near(px(250, 200), {0, 0, 0.4f}));  // transparent half
    img->setFillColor(1, 0.5f, 0);
    EXPECT_TRUE(near(px(150, 200), {1, 0.5f, 0}));
    img->setBrightness(0.4f);  // lifts the tinted picture
    EXPECT_TRUE(near(px(150, 200), {1, 0.7f, 0}));
    EXPECT_TRUE(near(px(250, 200), {0, 0, 0.4f}));  // not where the picture is clear
    img->clearEffect();
    EXPECT_TRUE(near(px(150, 200), {1, 0.5f, 0}));

    // A bright tint and a strong brightness: the picture's light area takes a lighter tint,
    // its dark lines stay dark instead of greying.
    auto lines = h->engine().newImage((dir / "dot.png").string(), 320, 320);
    ASSERT_TRUE(lines);
    lines->x = 400;
    lines->y = 80;
    layer().insert(lines);
    lines->setFillColor(0.2f, 0.4f, 0.6f);
    lines->setBrightness(0.6f);
    EXPECT_TRUE(near(px(560, 240), {0.32f, 0.64f, 0.96f}));
    EXPECT_TRUE(near(px(404, 84), {0, 0, 0}));
}

TEST_P(RenderTest, BlendModes) {
    rect(0, 0, 800, 480, {0.5f, 0.2f, 0, 1});
    auto add = rect(100, 100, 50, 50, {0.25f, 0.5f, 0.5f, 1});
    add->blendMode = BlendMode::Add;
    auto scr = rect(300, 100, 50, 50, {0.5f, 0.5f, 0.5f, 1});
    scr->blendMode = BlendMode::Screen;
    EXPECT_TRUE(near(px(120, 120), {0.75f, 0.7f, 0.5f}));
    Color s = px(320, 120);
    if (h->engine().renderContext().supportsScreenBlend())
        EXPECT_TRUE(near(s, {0.75f, 0.6f, 0.5f}));  // 1 - (1-a)(1-b)
    else
        EXPECT_TRUE(near(s, {1.0f, 0.7f, 0.5f}));  // the additive fallback

    // A screened picture leaves the background alone where it is clear, even though its
    // clear texels are white, and screens by its opacity where it is not.
    auto img = h->engine().newImage((dir / "half.png").string(), 200, 200);
    ASSERT_TRUE(img);
    img->x = 400;
    img->y = 200;
    img->alpha = 0.5f;
    img->blendMode = BlendMode::Screen;
    layer().insert(img);
    EXPECT_TRUE(near(px(550, 300), {0.5f, 0.2f, 0}));
    if (h->engine().renderContext().supportsScreenBlend()) {
        EXPECT_TRUE(near(px(450, 300), {0.75f, 0.6f, 0.5f}));
    }
}

TEST_P(RenderTest, MaskShapesRectsAndImages) {
    auto mask = h->engine().newMask((dir / "dot.png").string());
    ASSERT_TRUE(mask);
    auto r = rect(100, 100, 160, 160, {1, 0, 0, 1});
    r->setMask(mask);
    EXPECT_TRUE(near(px(180, 180), {1, 0, 0}));  // centre of the dot
    EXPECT_TRUE(near(px(105, 105), {0, 0, 0}));  // corner: masked away
    auto img = h->engine().newImage((dir / "half.png").string(), 160, 160);
    img->x = 400;
    img->y = 100;
    img->setMask(mask);
    layer().insert(img);
    EXPECT_TRUE(near(px(470, 180), {1, 1, 1}));
    EXPECT_TRUE(near(px(405, 105), {0, 0, 0}));
    EXPECT_TRUE(near(px(500, 180), {0, 0, 0}));  // the picture's own clear half stays clear
}

TEST_P(RenderTest, ScreenshotWritesAPng) {
    rect(0, 0, 400, 480, {0, 1, 0, 1});
    auto file = dir / "shot.png";
    ASSERT_TRUE(h->screenshot(file.string()));
    SDL_Surface* s = IMG_Load(file.string().c_str());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->w, 800);
    EXPECT_EQ(s->h, 480);
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    auto* p = static_cast<std::uint8_t*>(c->pixels);
    EXPECT_EQ(p[1], 255);          // green at the top-left
    EXPECT_EQ(p[600 * 4 + 1], 0);  // black at x = 600
    SDL_FreeSurface(c);
    SDL_FreeSurface(s);
    EXPECT_FALSE(h->screenshot((dir / "no/such/folder/x.png").string()));
}

TEST_P(RenderTest, TexturesAreSharedAndReleased) {
    LogCapture cap;
    auto a = h->engine().newImage((dir / "half.png").string(), 10, 10);
    auto b = h->engine().newImage((dir / "half.png").string(), 30, 30);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->texture(), b->texture());
    std::weak_ptr<Texture> w = a->texture();
    a.reset();
    b.reset();
    EXPECT_FALSE(w.expired());  // kept for the scene's next use
    h->engine().renderContext().releaseUnused();
    EXPECT_TRUE(w.expired());
    // Missing and damaged files give nothing, with a logged reason.
    std::FILE* f = std::fopen((dir / "bad.png").string().c_str(), "wb");
    std::fputs("\x89PNG not really", f);
    std::fclose(f);
    EXPECT_EQ(h->engine().newImage((dir / "missing.png").string(), 10, 10), nullptr);
    EXPECT_EQ(h->engine().newImage((dir / "bad.png").string(), 10, 10), nullptr);
    EXPECT_EQ(h->engine().newMask((dir / "bad.png").string()), nullptr);
    EXPECT_EQ(h->engine().newImageSheet((dir / "missing.png").string(), {{0, 0, 1, 1}}, 1, 1),
              nullptr);
    EXPECT_TRUE(cap.mentions("missing.png"));
    EXPECT_TRUE(cap.mentions("bad.png"));
}

// A clipping draw (what a scroll view does) shows only inside its box, nested boxes
// intersect, and the box is gone after the draw.
TEST_P(RenderTest, ClipBoxesNestAndEnd) {
    struct Clipped : Rect {
        using Rect::Rect;
        void draw(RenderContext& rc, const Affine& parentWorld, float parentAlpha) override {
            Point a = parentWorld.apply(100, 100), b = parentWorld.apply(300, 300);
            rc.pushClip(a.x, a.y, b.x, b.y);
            Point c = parentWorld.apply(150, 0), d = parentWorld.apply(800, 250);
            rc.pushClip(c.x, c.y, d.x, d.y);
            Rect::draw(rc, parentWorld, parentAlpha);
            rc.popClip();
            rc.popClip();
        }
    };
    auto r = std::make_shared<Clipped>(800, 480);
    r->setFillColor(1, 0, 0);
    layer().insert(r);
    rect(0, 400, 800, 80, {0, 1, 0, 1});  // drawn after the clipped one: not clipped
    EXPECT_TRUE(near(px(200, 200), {1, 0, 0}));
    EXPECT_TRUE(near(px(120, 200), {0, 0, 0}));  // inside the outer box only
    EXPECT_TRUE(near(px(200, 280), {0, 0, 0}));
    EXPECT_TRUE(near(px(400, 200), {0, 0, 0}));
    EXPECT_TRUE(near(px(10, 450), {0, 1, 0}));
}

INSTANTIATE_TEST_SUITE_P(Renderers, RenderTest, ::testing::Values("", "software"),
                         [](const auto& p) {
                             return p.param.empty() ? std::string("Best") : p.param;
                         });

// Mesa's software rasteriser is held to a few threads unless the user chose a number.
TEST(SoftwareRaster, ThreadsAreCappedUnlessChosenOutside) {
    for (const char* chosen : {static_cast<const char*>(nullptr), "7"}) {
        if (chosen)
            setenv("LP_NUM_THREADS", chosen, 1);
        else
            unsetenv("LP_NUM_THREADS");
        Harness h(config());
        const char* now = std::getenv("LP_NUM_THREADS");
        ASSERT_NE(now, nullptr);
        if (chosen) {
            EXPECT_STREQ(now, chosen);
        } else {
            EXPECT_GE(std::atoi(now), 1);
            EXPECT_LE(std::atoi(now), 4);
        }
    }
    unsetenv("LP_NUM_THREADS");
}
