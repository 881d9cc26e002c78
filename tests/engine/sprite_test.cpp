/*
 * Plays sprite sequences by stepping the headless engine through time, and checks frames, phases
 * and the refusal of bad input. Three frame numbers are in play: the position within a sequence,
 * the number on the sheet, and the loop variable that builds the sheet. The first two start at 1,
 * the last at 0. Sizes tell which sheet frame is drawn, while frame() gives the position.
 */
#include <gtest/gtest.h>

#include "engine/headless/Harness.h"
#include "tests/engine/EngineTestUtil.h"

using namespace eng;
using namespace enginetest;

namespace {

// A sheet of six frames of different widths, so the shown frame can be read off the size.
struct SpriteTest : ::testing::Test {
    void SetUp() override {
        dir = tempDir();
        ASSERT_TRUE(writeSolidPng(dir / "sheet.png", 120, 20, {1, 1, 1, 1}));
        h = std::make_unique<Harness>(config());
        std::vector<FrameRect> frames;
        // Frames start 20 apart but are 10 to 15 wide: frame 3 (i = 2) starts at 40 and is 12
        // wide.
        for (int i = 0; i < 6; ++i) frames.push_back({20 * i, 0, 10 + i, 20});
        sheet = h->engine().newImageSheet((dir / "sheet.png").string(), frames, 120, 20);
        ASSERT_TRUE(sheet);
    }
    // Width 10 is frame 1 and width 15 is frame 6. This holds only for an unresized sprite on this
    // sheet.
    int shownFrame(const Sprite& s) const { return int(s.width()) - 9; }  // sheet frame number

    std::filesystem::path dir;
    std::unique_ptr<Harness> h;
    std::shared_ptr<ImageSheet> sheet;
};

}  // namespace

TEST_F(SpriteTest, StepsThroughASequenceAndEndsAfterItsLoops) {
    // Frames 2..5 over 400 ms, twice: 100 ms a frame at 30 fps.
    auto s = h->engine().newSprite(sheet, {{"walk", 2, 4, {}, 400, 2}});
    ASSERT_TRUE(s);
    std::vector<std::string> phases;
    s->listener = [&](const SpriteEvent& e) {
        EXPECT_EQ(e.target, s.get());
        phases.push_back(e.phase);
    };
    h->engine().sceneLayer().insert(s);
    s->setSequence("walk");
    EXPECT_EQ(shownFrame(*s), 2);
    s->play();
    h->frames(1);  // starts here
    EXPECT_EQ(s->frame(), 1);
    // At 100 ms a frame, 167 ms falls in the second position, which is sheet frame 3 as the
    // sequence starts at 2.
    h->wait(150);  // 167 ms in
    EXPECT_EQ(s->frame(), 2);
    EXPECT_EQ(shownFrame(*s), 3);
    h->wait(300);  // 467 ms: second pass, first frame
    EXPECT_EQ(s->frame(), 1);
    EXPECT_EQ(phases, (std::vector<std::string>{"began", "loop"}));
    h->wait(400);  // past 800 ms: ended on the last frame
    EXPECT_EQ(phases, (std::vector<std::string>{"began", "loop", "ended"}));
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(shownFrame(*s), 5);
    // Once ended, further time must bring no more events.
    h->wait(500);
    EXPECT_EQ(phases.size(), 3u);
}

TEST_F(SpriteTest, FrameListsPauseAndUnknownSequences) {
    // An explicit list overrides start and count: blink has three positions of 100 ms each, and
    // its loop count of 0 means endless.
    auto s = h->engine().newSprite(
        sheet, {{"idle", 1, 1, {}, 1000, 0}, {"blink", 1, 1, {6, 1, 6}, 300, 0}});
    ASSERT_TRUE(s);
    LogCapture cap;
    s->setSequence("nope");
    EXPECT_TRUE(cap.mentions("nope"));
    EXPECT_EQ(s->sequence(), "idle");
    s->setSequence("blink");
    s->play();
    h->frames(1);
    EXPECT_EQ(shownFrame(*s), 6);
    h->wait(150);
    EXPECT_EQ(shownFrame(*s), 1);
    s->pause();
    h->wait(1000);
    EXPECT_EQ(shownFrame(*s), 1);  // held while paused
    s->play();
    h->wait(120);  // resumes where it paused: third frame
    EXPECT_EQ(shownFrame(*s), 6);
    // Positions 1 and 3 both show sheet frame 6, so the size alone could not tell a resume from a
    // restart.
    EXPECT_EQ(s->frame(), 3);
    h->wait(100);  // endless: wraps round
    EXPECT_EQ(shownFrame(*s), 6);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(SpriteTest, BadSheetsAndFramesAreRefused) {
    LogCapture cap;
    EXPECT_EQ(h->engine().newSprite(nullptr, {}), nullptr);
    // Starting at 5 with a count of 4 would need frames up to 8, but the sheet has 6.
    EXPECT_EQ(h->engine().newSprite(sheet, {{"x", 5, 4, {}, 100, 0}}), nullptr);
    // Frame numbers in a list start at 1 too, so 0 is out of range.
    EXPECT_EQ(h->engine().newSprite(sheet, {{"x", 1, 1, {0}, 100, 0}}), nullptr);
    EXPECT_EQ(h->engine().newImageFromSheet(sheet, 7), nullptr);
    EXPECT_EQ(h->engine().newImageFromSheet(sheet, 0), nullptr);
    auto img = h->engine().newImageFromSheet(sheet, 3);
    ASSERT_TRUE(img);
    EXPECT_FLOAT_EQ(img->width(), 12);  // shown at the frame's size
    EXPECT_EQ(img->source().x, 40);
    EXPECT_GE(cap.errors.size(), 5u);
}

TEST_F(SpriteTest, LargerTextureMapsOntoTheSheetRectangles) {
    ASSERT_TRUE(writeSolidPng(dir / "big.png", 240, 40, {1, 1, 1, 1}));
    // The rectangles are given for a 120x20 sheet and the texture is twice that, so x 20 and width
    // 10 become 40 and 20 in the source, while the size on the stage stays 10.
    auto big = h->engine().newImageSheet((dir / "big.png").string(), {{20, 0, 10, 20}}, 120, 20);
    ASSERT_TRUE(big);
    auto img = h->engine().newImageFromSheet(big, 1);
    EXPECT_FLOAT_EQ(img->width(), 10);
    EXPECT_EQ(img->source().x, 40);
    EXPECT_EQ(img->source().width, 20);
}
