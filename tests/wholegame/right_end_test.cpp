#include "game/right/rightend.h"
#include "tests/wholegame/right_fixture.h"

using namespace levelstest;

namespace {

using RightEnds = RightOnColourArt;

// Each picture's end: exactly its images of the table go (l02 its picture), everything
// else stays, and the animation starts in its group, above what stays and once only.
TEST_F(RightEnds, EveryPictureHidesItsImagesAndAnimatesAboveTheRest) {
    for (int n = 1; n <= rightlevels::kCount; ++n) {
        const LevelData d = levelData(n);
        SCOPED_TRACE(d.level);
        open(d.sceneName());
        auto& back = backGroup();
        const auto& end = rightend::of(n);
        auto hidden = [&](const std::string& name) {
            return std::find(end.hidden.begin(), end.hidden.end(), name) != end.hidden.end();
        };
        // The images by name, as the scene placed them.
        std::vector<std::pair<std::string, std::shared_ptr<eng::DisplayObject>>> placed{
            {"paint", back.child(1)}};
        std::shared_ptr<eng::Group> teapot;
        for (int i = 2; i < back.numChildren(); ++i) {
            auto c = back.child(i);
            if (auto g = std::dynamic_pointer_cast<eng::Group>(c)) {
                teapot = g;
                c = g->child(0);
            }
            for (const auto& o : d.objects)
                if (c->x == o.x && c->y == o.y) placed.push_back({o.name, c});
        }
        ASSERT_EQ(placed.size(), d.objects.size() + 1);
        const size_t frames = GB.enterframe_listeners->size();
        const int before = back.numChildren();

        paint().callback(2);  // the painting's end
        EXPECT_EQ(storedFile()["completed_levels"]["right"][d.level], 2);
        for (const auto& [name, img] : placed) EXPECT_EQ(img->alpha, hidden(name) ? 0 : 1) << name;
        EXPECT_EQ(GB.enterframe_listeners->size(), frames + 1);
        if (end.teapot) {
            ASSERT_TRUE(teapot);
            EXPECT_EQ(back.numChildren(), before);
            // Teapot, fountain, animation; and the cup still above the whole group.
            ASSERT_EQ(teapot->numChildren(), 3);
            EXPECT_EQ(back.indexOf(teapot.get()), back.numChildren() - 2);
        } else {
            EXPECT_EQ(back.numChildren(), before + 1);
        }
        if (n == 1) {
            // Of the two attachments only the one a descriptor knows is drawn.
            harness->frames(3);
            auto anim = std::dynamic_pointer_cast<eng::Group>(back.child(back.numChildren() - 1));
            ASSERT_TRUE(anim);
            int drawn = 0;  // the skeleton keeps a group per slot
            for (const auto& slot : anim->children())
                if (auto g = std::dynamic_pointer_cast<eng::Group>(slot)) drawn += g->numChildren();
            EXPECT_EQ(drawn, 1);
        }
        gotoSceneFaded("levelsscreen_right");
        harness->wait(900);
        EXPECT_EQ(GB.enterframe_listeners->size(), 0u) << "the animation goes with the scene";
    }
}

TEST_F(RightEnds, TeapotPoursBetweenItsEventsAndTheBoardTakesTheWaterAway) {
    open("right.l10");
    repairAll();
    if (HasFatalFailure()) return;
    eng::ParticleSystem& ps = *GB.particles;
    ASSERT_TRUE(ps.emitter("L101") && ps.emitter("L102"));
    EXPECT_FALSE(ps.emitter("L101")->running());
    auto poured = [&] {
        int n = 0;
        for (std::size_t s = 0; s < ps.maxParticles(); ++s)
            if (auto* p = ps.particleAt(s); p && (p->emitter() == "L101" || p->emitter() == "L102"))
                ++n;
        return n;
    };
    EXPECT_EQ(poured(), 0);
    harness->wait(1000 + 100);  // "startwater" at a quarter of a second, played at a quarter
    EXPECT_TRUE(ps.emitter("L101")->running());
    EXPECT_TRUE(ps.emitter("L102")->running());
    EXPECT_GT(poured(), 0);
    harness->wait(2000);  // "stopwater" at three quarters
    EXPECT_FALSE(ps.emitter("L101")->running());
    EXPECT_FALSE(ps.emitter("L102")->running());

    // Pouring again when the board comes: the board takes the water away, the animation's
    // frame function stays, and a later event makes nothing.
    rightend::onFountainEvent("startwater");
    fillPots();
    EXPECT_EQ(ps.emitter("L101"), nullptr);
    EXPECT_EQ(poured(), 0);
    // The board's own frame function, and the animation's.
    const auto& frames = *GB.enterframe_listeners;
    EXPECT_EQ(frames.size(), 2u);
    EXPECT_NE(std::find(frames.begin(), frames.end(), paint().congrat_onEnterFrameCallback),
              frames.end());
    rightend::onFountainEvent("startwater");
    rightend::onFountainEvent("stopwater");
    EXPECT_EQ(ps.emitter("L101"), nullptr);
    EXPECT_EQ(ps.emitter("L102"), nullptr);
}

}  // namespace
