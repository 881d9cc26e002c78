// Seeded random play over every screen: taps, overlapping touches of several fingers,
// drags and back keys, on the virtual clock. Any crash, sanitizer report or stuck screen
// fails the seed; the seed and the step reproduce it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "engine/display/Group.h"
#include "wholegame/levels_fixture.h"

namespace {

using levelstest::LevelsGame;

class Monkey : public LevelsGame, public ::testing::WithParamInterface<unsigned> {
  protected:
    void SetUp() override {
        LevelsGame::SetUp();
        rng.seed(GetParam());
    }

    float uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    // Centres of what can be seen: most touches go where something is, so buttons, pots,
    // pieces and tiles are hit far more often than by chance.
    void collectTargets(const eng::DisplayObject& o, std::vector<eng::Point>& out) {
        if (!o.isVisible || o.alpha <= 0) return;
        if (const auto* g = dynamic_cast<const eng::Group*>(&o)) {
            for (const auto& c : g->children()) collectTargets(*c, out);
            return;
        }
        auto b = o.contentBounds();
        if (b.xMax - b.xMin < 4 || b.yMax - b.yMin < 4) return;
        out.push_back({uniform(b.xMin, b.xMax), uniform(b.yMin, b.yMax)});
    }
    // Only where a finger or the mouse can be: inside the window.
    eng::Point inWindow(eng::Point p) {
        const float x0 = float(getXOffset()), y0 = float(getYOffset());
        return {std::clamp(p.x, x0, 800 - x0 - 0.01f), std::clamp(p.y, y0, 480 - y0 - 0.01f)};
    }
    eng::Point somewhere() {
        if (below(10) < 7) {
            std::vector<eng::Point> targets;
            collectTargets(harness->engine().stage(), targets);
            if (!targets.empty()) return inWindow(targets[size_t(below(int(targets.size())))]);
        }
        return inWindow({uniform(-40, 840), uniform(-40, 520)});
    }

    void touch(const char* phase, int id, eng::Point p) {
        trace = std::string(phase) + " #" + std::to_string(id) + " " + std::to_string(int(p.x)) +
                "," + std::to_string(int(p.y)) + " on " + current();
        harness->touch(phase, p.x, p.y, id);
        if (std::string(phase) == "began")
            down[id] = p;
        else if (std::string(phase) == "moved")
            down[id] = p;
        else
            down.erase(id);
    }

    // One random step: a finger goes down, moves, lifts or is cancelled; a quick tap, a
    // drag; the back key; or time passes.
    void step() {
        int kind = below(100);
        if (kind < 22) {
            int id = below(4);
            if (down.count(id))
                touch("moved", id, somewhere());
            else
                touch("began", id, somewhere());
        } else if (kind < 40 && !down.empty()) {
            auto it = std::next(down.begin(), below(int(down.size())));
            eng::Point p = it->second;
            touch("moved", it->first, inWindow({p.x + uniform(-60, 60), p.y + uniform(-60, 60)}));
        } else if (kind < 55 && !down.empty()) {
            auto it = std::next(down.begin(), below(int(down.size())));
            touch(below(8) == 0 ? "cancelled" : "ended", it->first, it->second);
        } else if (kind < 75) {
            int id = below(4);
            if (down.count(id)) return;
            eng::Point p = somewhere();
            touch("began", id, p);
            harness->frames(below(3));
            touch("ended", id, p);
        } else if (kind < 88) {
            int id = below(4);
            if (down.count(id)) return;
            eng::Point p = somewhere(), q = somewhere();
            touch("began", id, p);
            for (int i = 1, n = 2 + below(6); i <= n; ++i) {
                float t = float(i) / float(n);
                touch("moved", id, {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t});
                harness->frames(1);
            }
            touch("ended", id, q);
        } else if (kind < 91) {
            trace = "back key on " + current();
            harness->keyBack();
        } else {
            harness->frames(1 + below(12));
        }
        harness->frames(1);
    }

    void burst(int steps) {
        for (int i = 0; i < steps && !HasFatalFailure(); ++i) {
            step();
            ASSERT_FALSE(current().empty()) << "no scene after " << trace;
        }
        // Every finger lifts; nothing may stay held after that.
        while (!down.empty()) touch("ended", down.begin()->first, down.begin()->second);
        harness->wait(300);
    }

    // The game still answers: a few back keys lead home from wherever the monkey left it.
    // (From the board the first one means "repeat", and the picture comes back first.)
    void expectNotStuck() {
        std::string path = current();
        for (int i = 0; i < 10 && current() != "mainscreen"; ++i) {
            harness->keyBack();
            harness->wait(2500);
            path += " > " + current();
        }
        EXPECT_EQ(current(), "mainscreen") << "stuck after " << trace << ": " << path;
    }

    // A picture afresh: by way of its grid, since a scene is never asked for itself.
    void restart(const std::string& picture) {
        visit("levelsscreen_color", 0);
        visit(picture, 0);
        if (HasFatalFailure()) return;
        ASSERT_NE(level(), nullptr);
        ASSERT_TRUE(level()->paint_helper);
    }

    // Goes to a scene the way a screen would. A change the monkey started just before (the
    // door's zoom ends in its own fade) may still win the race, so ask again.
    void visit(const std::string& scene, int steps) {
        if (HasFatalFailure()) return;
        for (int i = 0; i < 3 && current() != scene; ++i) {
            gotoSceneFaded(scene);
            harness->wait(1700);
        }
        ASSERT_EQ(current(), scene) << "after " << trace;
        burst(steps);
    }

    std::mt19937 rng;
    std::map<int, eng::Point> down;
    std::string trace = "the start";
};

TEST_P(Monkey, EveryScreen) {
    burst(250);  // the main screen
    expectNotStuck();
    visit("packsscreen", 250);
    for (const char* pack : {"color", "right", "simple", "symmetry"})
        visit(std::string("levelsscreen_") + pack, 150);
    expectNotStuck();

    // A picture at play, its bubble stage and its board.
    const std::string picture = "color.l0" + std::to_string(1 + below(3));
    visit(picture, 500);
    restart(picture);
    if (HasFatalFailure()) return;
    colourAll();
    harness->wait(1500);
    burst(400);
    restart(picture);
    if (HasFatalFailure()) return;
    playToBoard();
    if (HasFatalFailure()) return;
    burst(300);
    expectNotStuck();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Range(1u, 6u));

}  // namespace
