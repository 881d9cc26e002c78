// A covered picture drawn by the engine on the generated art: the touch masks under the covers
// must not change a single pixel, or the cut lines show light cracks.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/painting/color_fixture.h"

using namespace painttest;

namespace {

struct Frame {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
};

struct Case {
    const char* level;
    int scale;
};

struct Seams : ColorLevel, ::testing::WithParamInterface<Case> {
    void SetUp() override {
        engineConfig.windowWidth = 800 * GetParam().scale;
        engineConfig.windowHeight = 480 * GetParam().scale;
        ColorLevel::SetUp();
    }
    Frame draw() {
        Frame f;
        h->engine().render(false);
        EXPECT_TRUE(h->engine().readPixels(f.rgba, f.w, f.h));
        return f;
    }
    // The touch masks, found as the engine holds them: the objects with a mask and a handler.
    std::vector<std::shared_ptr<eng::DisplayObject>> touchMasks() {
        std::vector<std::shared_ptr<eng::DisplayObject>> out;
        for (const auto& c : inst->front_group->children())
            if (c->mask() && c->hasTouchListeners()) out.push_back(c);
        return out;
    }
};

TEST_P(Seams, MasksUnderTheCoversLightenNoPixel) {
    start(GetParam().level);
    ASSERT_FALSE(HasFatalFailure());
    h->frames(1);
    const auto masksNow = touchMasks();
    ASSERT_EQ(int(masksNow.size()), inst->left_pieces_count);
    // The renderer skips a mask under its opaque cover; draw them anyway, so that the masks
    // themselves are what is checked.
    for (const auto& m : masksNow) m->hiddenUnderNext = false;
    const Frame with = draw();
    ASSERT_EQ(with.w, 800 * GetParam().scale);
    for (const auto& m : masksNow) m->isVisible = false;
    const Frame without = draw();
    ASSERT_EQ(with.rgba.size(), without.rgba.size());
    int lighter = 0, firstAt = -1;
    for (size_t i = 0; i < with.rgba.size(); ++i)
        if (i % 4 != 3 && with.rgba[i] > without.rgba[i]) {
            if (firstAt < 0) firstAt = int(i / 4);
            ++lighter;
        }
    EXPECT_EQ(lighter, 0) << "first at pixel (" << firstAt % with.w << ", " << firstAt / with.w
                          << ")";
}

INSTANTIATE_TEST_SUITE_P(Pictures, Seams,
                         ::testing::Values(Case{"l01", 1}, Case{"l01", 2}, Case{"l07", 2}),
                         [](const ::testing::TestParamInfo<Case>& p) {
                             return std::string(p.param.level) + "_x" +
                                    std::to_string(p.param.scale);
                         });

}  // namespace
