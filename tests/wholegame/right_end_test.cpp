#include "game/right/rightend.h"
#include "tests/wholegame/right_fixture.h"

using namespace levelstest;

namespace {

TEST_F(RightGame, EveryPictureHidesItsImagesAndAnimatesAboveTheRest) {
    for (int n = 1; n <= rightlevels::kCount; ++n) {
        SCOPED_TRACE(n);
        open(rightlevels::level(n).sceneName());
        checkEnd(n);
    }
}

TEST_F(RightGame, TeapotPoursBetweenItsEventsAndTheBoardTakesTheWaterAway) {
    open("right.l10");
    checkFountain();
}

// The same over the test data's small skeleton, where an attachment no descriptor knows is
// left out and the rest drawn.
using RightEnds = RightOnColourArt;

TEST_F(RightEnds, EveryPictureHidesItsImagesAndAnimatesAboveTheRest) {
    for (int n = 1; n <= rightlevels::kCount; ++n) {
        SCOPED_TRACE(n);
        open(levelData(n).sceneName());
        if (n == 1) {
            paint().callback(1);
            harness->frames(3);
            auto& back = backGroup();
            auto anim = std::dynamic_pointer_cast<eng::Group>(back.child(back.numChildren() - 1));
            ASSERT_TRUE(anim);
            int drawn = 0;  // the skeleton keeps a group per slot
            for (const auto& slot : anim->children())
                if (auto g = std::dynamic_pointer_cast<eng::Group>(slot)) drawn += g->numChildren();
            EXPECT_EQ(drawn, 1);
            open(levelData(n).sceneName());
        }
        checkEnd(n);
    }
}

TEST_F(RightEnds, TeapotPoursBetweenItsEventsAndTheBoardTakesTheWaterAway) {
    open("right.l10");
    checkFountain();
}

}  // namespace
