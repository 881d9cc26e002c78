/*
 * Checks emission, motion, fading, slot reuse and error handling of the particle system by
 * numbers, with a clock moved by hand and no display. Nothing happens between updates: a test sets
 * the time, calls update() and then reads counts or particles. Many cases share a fixture with one
 * type on one emitter, whose listener counts births, and step it through time in frames. Others
 * build their own system where the table size, the emission shape or a second emitter matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/time/Clock.h"

using namespace eng;

namespace {

// The clock is declared before the system that is built on it, and so outlives it. The listener
// set in make() captures this object, which must therefore not be copied or moved afterwards.
struct Fx {
    VirtualClock clock;
    ParticleSystem ps{clock, 200};
    int emitted = 0;

    // One plain type on one emitter that counts its emissions.
    void make(float rate, float duration, float delay, bool looping, float life = 100000) {
        // The default life of 100 s outlasts the times used here, so unless a test sets a shorter
        // one no particle dies of age and disturbs a count.
        ParticleTypeProps t;
        t.lifeTime = life;
        ps.createParticleType("T", t);
        ps.createEmitter("E", 100, 100, 0, looping);
        ps.attachParticleType("E", "T", rate, duration, delay);
        ps.setEmitterListener("E", [this](float, float) { ++emitted; });
    }
    // Advances frame by frame (30 a second) up to `ms`.
    void runTo(double ms) {
        // Times must not go backwards from one call to the next. The tiny allowance stops rounding
        // in the summed 33.3 ms steps from adding one more, almost empty frame.
        while (clock.nowMs() + 1e-9 < ms) {
            clock.set(std::min(ms, clock.nowMs() + 1000.0 / 30));
            ps.update();
        }
        // Lands exactly on the asked time and updates once more. This is also what makes runTo(0)
        // work, as the loop above doesn't run then.
        clock.set(ms);
        ps.update();
    }
    // Gives the particle in the lowest used slot, which isn't necessarily the oldest, or null when
    // none is live.
    Particle* first() {
        for (std::size_t i = 0; i < ps.maxParticles(); ++i)
            if (auto* p = ps.particleAt(i)) return p;
        return nullptr;
    }
};

}  // namespace

TEST(Particles, EmissionFollowsRateDurationAndDelay) {
    struct Case {
        const char* what;
        float rate, duration, delay;
        bool looping;
        std::vector<std::pair<double, int>> countAt;
    };
    // Births start at the run's first instant and the run's end is exclusive: 10 a second for 1000
    // ms gives births at 0, 100 to 900 and no eleventh at 1000. The looping row has births at 0
    // and 500, then its next run adds 1000 and 1500, and 2000 makes five. Times within a row must
    // ascend.
    const Case cases[] = {
        {"stream", 10, 1000, 0, false, {{0, 1}, {450, 5}, {1000, 10}, {5000, 10}}},
        {"delayed", 1, 99999, 500, true, {{0, 0}, {499, 0}, {500, 1}, {2500, 3}}},
        {"burst", 20, 0, 0, false, {{0, 20}, {3000, 20}}},
        {"delayed burst", 5, 0, 1500, false, {{1400, 0}, {1500, 5}, {9000, 5}}},
        {"looping run restarts", 2, 1000, 0, true, {{400, 1}, {999, 2}, {1000, 3}, {2000, 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fx fx;
        fx.make(c.rate, c.duration, c.delay, c.looping);
        fx.ps.startEmitter("E");
        for (auto [t, n] : c.countAt) {
            // The count is cumulative over one emitter's life, so each row continues from its
            // previous time rather than starting afresh.
            fx.runTo(t);
            EXPECT_EQ(fx.emitted, n) << "at " << t << " ms";
        }
    }
}

TEST(Particles, StartStopAndLooping) {
    Fx fx;
    fx.make(20, 0, 0, false);
    fx.ps.update();
    EXPECT_EQ(fx.emitted, 0) << "nothing before the start";
    fx.ps.startEmitter("E");
    fx.runTo(100);
    EXPECT_FALSE(fx.ps.emitter("E")->running()) << "a finished one-shot stops";
    // The second start needs no new attachment, so 20 + 20 births are expected.
    fx.ps.startEmitter("E");  // firing again bursts again
    fx.runTo(200);
    EXPECT_EQ(fx.emitted, 40);

    Fx loop;
    loop.make(10, 1000, 0, true);
    loop.ps.startEmitter("E");
    loop.runTo(500);
    loop.ps.stopEmitter("E");
    // Remembered at the stop instead of being written as a number, since the check is only that
    // nothing is added later.
    const int atStop = loop.emitted;
    loop.runTo(3000);
    EXPECT_EQ(loop.emitted, atStop);
    EXPECT_GT(loop.ps.liveCount(), 0u) << "stopping keeps the live particles";

    Fx off;
    off.make(2, 1000, 0, true);
    off.ps.startEmitter("E");
    off.runTo(500);
    // By now births at 0 and 500 ms have used up this run. Without the switch the next one would
    // begin at 1000 ms and raise the count.
    off.ps.setEmitterLooping("E", false);
    off.runTo(4000);
    EXPECT_EQ(off.emitted, 2) << "looping switched off ends with the current run";
}

TEST(Particles, DetachAndReattachAsBurst) {
    Fx fx;
    fx.make(1, 99999, 0, true);
    fx.ps.startEmitter("E");
    fx.runTo(1500);
    EXPECT_EQ(fx.emitted, 2);
    // The emitter is still running but has nothing attached, so the 1.5 s that follow must add no
    // births.
    fx.ps.detachParticleType("E", "T");
    fx.runTo(3000);
    EXPECT_EQ(fx.emitted, 2);
    fx.ps.setEmitterLooping("E", false);
    fx.ps.attachParticleType("E", "T", 40, 4000, 0);
    fx.ps.startEmitter("E");
    // The new run counts from the restart at 3000 ms: 40 a second for 4 s is 160. The extra 500 ms
    // would expose a run that failed to end.
    fx.runTo(3000 + 4000 + 500);
    EXPECT_EQ(fx.emitted, 2 + 160);
}

// Follows one particle through growing, holding and fading, and compares it with values worked out
// by hand. Fade and scale speeds are per second, while their delays are in milliseconds from
// birth.
TEST(Particles, FadeScaleAndMotionOverALife) {
    Fx fx;
    ParticleTypeProps t;
    t.lifeTime = 5000;
    t.startAlpha = 0;
    t.fadeInSpeed = 2;
    t.fadeOutSpeed = -2;
    t.fadeOutDelay = 1000;
    t.startScale = 0.5f;
    t.scaleInSpeed = 1;
    t.maxScale = 1;
    t.scaleOutSpeed = -0.25f;
    t.scaleOutDelay = 800;
    t.startSpeed = 100;
    t.weight = 0.5f;  // 500 units/s²
    t.imageWidth = t.imageHeight = 10;
    fx.ps.createParticleType("T", t);
    fx.ps.createEmitter("E", 0, 0, 90, false);  // heading right
    fx.ps.attachParticleType("E", "T", 1, 0, 0);
    fx.ps.startEmitter("E");
    // Gives birth to the particle at clock time 0, so from here on its age equals the clock.
    fx.ps.update();
    struct Expect {
        double t;
        float alpha, scale, x, y;
    };
    // Alpha is 2t up to 1, then falls by 2 a second after 1000 ms. Scale is 0.5 + t up to 1, then
    // loses 0.25 a second after 800 ms: at 1250 ms that is 1 - 0.25 * 0.45 = 0.8875. x is 100t and
    // y is 250t².
    const Expect expect[] = {
        {250, 0.5f, 0.75f, 25, 15.625f},
        {500, 1, 1, 50, 62.5f},  // scale stops at its maximum
        {800, 1, 1, 80, 160},
        {1000, 1, 0.95f, 100, 250},
        {1250, 0.5f, 0.8875f, 125, 390.625f},
    };
    for (const auto& e : expect) {
        fx.runTo(e.t);
        Particle* p = fx.first();
        ASSERT_NE(p, nullptr) << e.t;
        EXPECT_NEAR(p->alpha(), e.alpha, 1e-3) << e.t;
        EXPECT_NEAR(p->scale(), e.scale, 1e-3) << e.t;
        EXPECT_NEAR(p->x, e.x, 1e-2) << e.t;
        // Adding speed times frame time once a frame would be about 8 units off after 1 s, so this
        // tolerance calls for a place that doesn't depend on the frame rate.
        EXPECT_NEAR(p->y, e.y, 1e-1) << e.t;
        EXPECT_NEAR(p->height(), 10 * e.scale, 1e-2) << e.t;
    }
    // Alpha reaches 0 at 1500 ms, far short of the 5000 ms life.
    fx.runTo(1501);
    EXPECT_EQ(fx.first(), nullptr) << "faded out to nothing, so retired before its life ends";
}

TEST(Particles, LifeEndsAndOutsideScreenKills) {
    Fx fx;
    fx.make(1, 0, 0, false, 1000);
    fx.ps.startEmitter("E");
    fx.runTo(990);
    EXPECT_NE(fx.first(), nullptr);
    // The life limit is inclusive: a particle is already gone at an age of exactly 1000 ms.
    fx.runTo(1000);
    EXPECT_EQ(fx.first(), nullptr);

    // Edits the registered type in place, so the next particle from the same attachment is born
    // with the new values. The long life leaves only the screen rule to remove it.
    fx.ps.particleType("T")->props.killOutsideScreen = true;
    fx.ps.particleType("T")->props.weight = 1;
    fx.ps.particleType("T")->props.lifeTime = 100000;
    fx.ps.setScreenRect(0, 0, 800, 480);
    fx.ps.startEmitter("E");
    fx.runTo(1500);
    ASSERT_NE(fx.first(), nullptr);
    fx.runTo(1800);  // 320 units down from y 100: inside
    ASSERT_NE(fx.first(), nullptr);
    fx.runTo(2000);  // 500 down: y 600, wholly below the screen
    EXPECT_EQ(fx.first(), nullptr);
}

TEST(Particles, RetiringFreesTheSlotAtOnce) {
    Fx fx;
    fx.make(5, 0, 0, false);
    fx.ps.startEmitter("E");
    fx.ps.update();
    ASSERT_EQ(fx.ps.liveCount(), 5u);
    // Five births into an empty table take slots 0 to 4, so slot 2 is certain to be filled.
    Particle* p = fx.ps.particleAt(2);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->emitter(), "E");
    EXPECT_EQ(p->type(), "T");
    p->data = 42;
    p->retire();
    EXPECT_EQ(fx.ps.particleAt(2), nullptr);
    // The slot still belongs to the system, so p may be read after retiring. Its user data must be
    // cleared, or the next particle in that slot would inherit it.
    EXPECT_FALSE(p->data.has_value());
    EXPECT_EQ(fx.ps.liveCount(), 4u);
    fx.ps.particleAt(4)->retire();
    // Attaching the same type again adds a second attachment beside the first, so the restart
    // yields 5 + 1 births.
    fx.ps.attachParticleType("E", "T", 1, 0, 0);
    fx.ps.startEmitter("E");
    fx.ps.update();  // 6 new ones: slots 2 and 4 first, then 5..8
    for (std::size_t s = 0; s < 9; ++s) EXPECT_NE(fx.ps.particleAt(s), nullptr) << s;
    EXPECT_EQ(fx.ps.particleAt(9), nullptr);
}

TEST(Particles, ListenerReportsBirthPositionsOnTheShape) {
    struct Case {
        EmissionShape shape;
        float radius;
        float direction;
    };
    for (const Case c : {Case{EmissionShape::Point, 0, 0}, Case{EmissionShape::Line, 10, 0},
                         Case{EmissionShape::Line, 10, 90}, Case{EmissionShape::Ring, 5, 0},
                         Case{EmissionShape::Disc, 50, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.shape));
        VirtualClock clock;
        ParticleSystem ps(clock, 100);
        ParticleTypeProps t;
        t.emissionShape = c.shape;
        t.emissionRadius = c.radius;
        t.startSpeed = 100;
        ps.createParticleType("T", t);
        ps.createEmitter("E", 30, 426, c.direction, false);
        ps.attachParticleType("E", "T", 50, 0, 0);
        std::vector<std::pair<float, float>> at;
        ps.setEmitterListener("E", [&](float x, float y) { at.emplace_back(x, y); });
        ps.startEmitter("E");
        // The clock hasn't moved, so each particle has age 0 and still stands on its birthplace
        // despite its speed of 100.
        ps.update();
        ASSERT_EQ(at.size(), 50u);
        float spread = 0;
        for (std::size_t i = 0; i < at.size(); ++i) {
            const float dx = at[i].first - 30, dy = at[i].second - 426;
            const float d = std::hypot(dx, dy);
            // Keeps the farthest birth; a shape that put everything at the centre would pass the
            // upper limits but fail the spread check further down.
            spread = std::max(spread, d);
            switch (c.shape) {
                case EmissionShape::Point:
                    EXPECT_EQ(d, 0);
                    break;
                case EmissionShape::Line:
                    // across the direction: horizontal for "up", vertical for "right"
                    EXPECT_NEAR(c.direction == 0 ? dy : dx, 0, 1e-3);
                    EXPECT_LE(d, c.radius + 1e-3);
                    break;
                case EmissionShape::Ring:
                    EXPECT_NEAR(d, c.radius, 1e-3);
                    break;
                case EmissionShape::Disc:
                    EXPECT_LE(d, c.radius + 1e-3);
                    break;
            }
            // The table was empty, so the birth reported as number i sits in slot i.
            Particle* p = ps.particleAt(i);
            ASSERT_NE(p, nullptr);
            EXPECT_FLOAT_EQ(p->x, at[i].first) << "the listener sees the particle's own place";
        }
        if (c.shape != EmissionShape::Point) {
            EXPECT_GT(spread, c.radius * 0.5f);
        }
        if (c.shape == EmissionShape::Ring) {
            // 10 ms at 100 units a second is 1 unit, taking the distance from 5 to 6. Only a
            // heading straight out gives that; one along the ring would reach about 5.1.
            clock.advance(10);
            ps.update();
            for (std::size_t i = 0; i < at.size(); ++i) {
                EXPECT_NEAR(std::hypot(ps.particleAt(i)->x - 30, ps.particleAt(i)->y - 426), 6,
                            1e-3)
                    << "ring particles fly straight outwards";
            }
        }
    }
}

TEST(Particles, RunTimeChangesAndTables) {
    Fx fx;
    auto* t = fx.ps.createParticleType("Stars", nlohmann::json{{"image", "star.png"},
                                                               {"imageWidth", 37},
                                                               {"imageHeight", 38},
                                                               {"startSpeed", 250},
                                                               {"directionSpread", 360},
                                                               {"fadeOutSpeed", -1},
                                                               {"fadeOutDelay", 2000},
                                                               {"blend", "normal"},
                                                               {"killOutsideScreen", true},
                                                               {"lifeTime", 2000}});
    ASSERT_NE(t, nullptr);
    // A single name in the table becomes a list of one.
    EXPECT_EQ(t->props.images, std::vector<std::string>{"star.png"});
    EXPECT_FLOAT_EQ(t->props.imageHeight, 38);
    EXPECT_TRUE(fx.ps.setTypeProperty("Stars", "startSpeed", 600));
    EXPECT_FLOAT_EQ(fx.ps.particleType("Stars")->props.startSpeed, 600);
    EXPECT_TRUE(fx.ps.setTypeProperty("Stars", "tint", {0.2, 0.4, 1}));
    EXPECT_FLOAT_EQ(fx.ps.particleType("Stars")->props.tintG, 0.4f);
    // Bad tables are refused with a logged message, never a crash.
    std::vector<std::string> logged;
    // The sink writes to a local vector by reference, so it has to be removed before the test
    // returns. That happens ahead of the ASSERT below, which could otherwise leave early with the
    // sink still set.
    setLogSink([&](const std::string&, const std::string& m) { logged.push_back(m); });
    EXPECT_FALSE(fx.ps.setTypeProperty("Stars", "speeed", 1));
    EXPECT_FALSE(fx.ps.setTypeProperty("Stars", "startSpeed", "fast"));
    EXPECT_FALSE(fx.ps.setTypeProperty("Nope", "startSpeed", 1));
    EXPECT_EQ(fx.ps.createParticleType("Bad", nlohmann::json{{"emissionShape", 7}}), nullptr);
    setLogSink(nullptr);
    // Each refused call logs exactly one message, in call order, which the indexes below depend
    // on.
    ASSERT_EQ(logged.size(), 4u);
    EXPECT_NE(logged[0].find("\"speeed\""), std::string::npos) << logged[0];
    EXPECT_NE(logged[2].find("\"Nope\""), std::string::npos) << logged[2];
    EXPECT_NE(logged[3].find("emissionShape"), std::string::npos) << logged[3];
    try {
        // The table parser itself throws on a bad value, whereas the system calls above answer
        // with false or null and a log line.
        ParticleTypeProps::fromJson({{"blend", "multiply"}});
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("blend"), std::string::npos);
    }
}

TEST(Particles, ClearRemovesEverythingAndLateCallsAreHarmless) {
    Fx fx;
    fx.make(10, 0, 0, true);
    fx.ps.startEmitter("E");
    fx.ps.update();
    ASSERT_EQ(fx.ps.liveCount(), 10u);
    // Clearing also drops the emitter and type definitions, not just the live particles, so the
    // names are unknown from here on.
    fx.ps.clear();
    EXPECT_EQ(fx.ps.liveCount(), 0u);
    EXPECT_EQ(fx.first(), nullptr);
    EXPECT_EQ(fx.ps.emitter("E"), nullptr);
    EXPECT_EQ(fx.ps.particleType("T"), nullptr);
    // An event that arrives after the clear (the teapot's "stopwater") does nothing.
    std::vector<std::string> logged;
    setLogSink([&](const std::string&, const std::string& m) { logged.push_back(m); });
    fx.ps.startEmitter("E");
    fx.ps.stopEmitter("E");
    fx.ps.attachParticleType("E", "T", 1, 0, 0);
    setLogSink(nullptr);
    // One message for each of the three late calls; none of them may throw or create anything.
    EXPECT_EQ(logged.size(), 3u);
    // Time has to pass with updates for a wrongly revived emitter to show itself.
    fx.runTo(2000);
    EXPECT_EQ(fx.ps.liveCount(), 0u);
    EXPECT_EQ(fx.ps.emitter("E"), nullptr) << "no emitter is made by a late call";
}

TEST(Particles, ListenerMayFireAnotherEmitterAndAFullTableThinsOut) {
    VirtualClock clock;
    // Only 50 slots, and lives of 100 s so that none is freed during the test.
    ParticleSystem ps(clock, 50);
    ParticleTypeProps longLived;
    longLived.lifeTime = 100000;
    ps.createParticleType("B", longLived);
    ps.createParticleType("S", longLived);
    ps.createEmitter("Bubbles", 30, 426, 0, true);
    ps.createEmitter("Sparks", 400, 300, 0, false);
    ps.attachParticleType("Bubbles", "B", 1, 99999, 0);
    ps.attachParticleType("Sparks", "S", 20, 0, 0);
    ps.setEmitterListener("Bubbles", [&](float x, float y) {
        ps.emitter("Sparks")->x = x;
        ps.emitter("Sparks")->y = y;
        // Starts another emitter from inside update(), while that is still working through the
        // first. The sparks take their slots right after the bubble that set them off.
        ps.startEmitter("Sparks");
    });
    ps.startEmitter("Bubbles");
    int sparks = 0;
    for (int f = 0; f < 150; ++f) {  // five seconds: five bubbles and five bursts asked for
        clock.advance(1000.0 / 30);
        ps.update();
    }
    for (std::size_t i = 0; i < ps.maxParticles(); ++i) {
        if (auto* p = ps.particleAt(i); p && p->emitter() == "Sparks") {
            ++sparks;
            // Shows that each burst used the moved position and not the emitter's original x of
            // 400.
            EXPECT_FLOAT_EQ(p->x, 30);
        }
    }
    // Bubble, burst, bubble, burst, bubble and the first 7 sparks of its burst fill the table.
    EXPECT_EQ(ps.liveCount(), 50u);
    // Three bubbles leave 47 of the 50 slots, so the third burst gets in only 7 of its 20 sparks
    // and the rest are dropped.
    EXPECT_EQ(sparks, 47);
}

TEST(Particles, ListenerMayReplaceOrDropItself) {
    // A one-shot listener hands over to another (or to none) from inside its own call; it
    // must still be whole while it finishes.
    for (bool dropIt : {false, true}) {
        SCOPED_TRACE(dropIt);
        Fx fx;
        fx.make(3, 0, 0, false);
        std::vector<std::string> heard;
        const std::string tag = "the first listener, long enough to live on the heap";
        // Takes the place of the counting listener from make(). The tag is captured by value, so
        // its text lives inside the very function that is being replaced.
        fx.ps.setEmitterListener("E", [&fx, &heard, dropIt, tag](float, float) {
            if (dropIt)
                fx.ps.setEmitterListener("E", nullptr);
            else
                fx.ps.setEmitterListener("E", [&heard](float, float) { heard.push_back("next"); });
            // Reads the capture after the swap. If setting a listener destroyed the running one at
            // once, this would use freed memory.
            heard.push_back(tag);
        });
        fx.ps.startEmitter("E");
        fx.ps.update();
        EXPECT_EQ(fx.ps.liveCount(), 3u);
        std::vector<std::string> want{tag};
        // Of three births the first is heard by the original listener and the other two by its
        // successor, so the change takes effect within the same update. When dropped, only the tag
        // remains.
        if (!dropIt) want.insert(want.end(), {"next", "next"});
        EXPECT_EQ(heard, want);
    }
}
