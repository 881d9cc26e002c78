#include "tests/wholegame/levels_fixture.h"

using namespace levelstest;

namespace {

// Leaving a picture while its last drop is still in a finger: the drop lands during the
// leaving fade, so its board is built over a scene that is on its way out.
class LeavingWithTheLastDrop : public LevelsGame {
  protected:
    // Pots to be filled until one drop is all they lack; then a bubble of that colour is
    // popped and its drop held by touch 0. The held drop, or null.
    std::shared_ptr<painthelper::Drop> holdTheLastDrop() {
        auto lacking = [this] {
            int n = 0;
            for (const auto& [key, pot] : paint().buttons) n += pot.scaleCoef;
            return n;
        };
        for (int frame = 0; frame < 8000 && lacking() > 0; ++frame) {
            harness->frames(1);
            eng::Particle* b = bubbleToFill();
            if (!b) continue;
            auto drop = std::any_cast<std::shared_ptr<painthelper::Drop>>(b->data);
            const eng::Image& pot = potOf(*b);
            harness->touch("began", b->x, b->y);
            if (lacking() == 1) return drop;
            harness->touch("moved", pot.x, pot.y);
            harness->touch("ended", pot.x, pot.y);
        }
        ADD_FAILURE() << "no bubble brought the last drop";
        return nullptr;
    }
};

TEST_F(LeavingWithTheLastDrop, TheBoardGoesWithThePictureAndTheBackKeyWorksOn) {
    struct Case {
        const char* how;
        bool key;  // the back key; otherwise the back button, tapped by a second finger
    };
    for (const Case c : {Case{"back key", true}, Case{"back button", false}}) {
        SCOPED_TRACE(c.how);
        open("color.l02");
        const auto keyBefore = bool(GB.onKeyBack);
        colourAll();
        auto drop = holdTheLastDrop();
        ASSERT_TRUE(drop);
        if (c.key) {
            harness->keyBack();
        } else {
            harness->touch("began", 6 + 25, 6 + 25, 5);
            harness->touch("ended", 6 + 25, 6 + 25, 5);
        }
        harness->wait(300);
        const auto& pot = paint().buttons.at(drop->color).img;
        harness->touch("moved", pot->x, pot->y);
        harness->touch("ended", pot->x, pot->y);
        std::weak_ptr<eng::Group> board = paint().congrat_group;
        ASSERT_FALSE(board.expired()) << "the drop did not land";
        harness->wait(700);
        ASSERT_EQ(current(), "levelsscreen_color");
        EXPECT_TRUE(board.expired() || !board.lock()->parent());
        EXPECT_EQ(bool(GB.onKeyBack), keyBefore);
        EXPECT_EQ(harness->engine().overlayLayer().numChildren(), 1) << "only the fade is left";
        // The back key is the grid's again: it leads on to the packs.
        harness->keyBack();
        harness->wait(900);
        EXPECT_EQ(current(), "packsscreen");
    }
}

}  // namespace
