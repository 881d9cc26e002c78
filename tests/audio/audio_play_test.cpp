// The generated music and drops decode and play through the engine's mixer on SDL's dummy
// driver, in both encodings: what the game opens at start-up and on every picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/audio/Mixer.h"

namespace {

const std::filesystem::path kRes = std::filesystem::path(ZOLVY_TEST_RES) / "res";

class GeneratedAudio : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(mixer.available()) << "the dummy audio driver did not open";
    }
    eng::Mixer mixer;
};

TEST_P(GeneratedAudio, ThemesPlayOnTheMusicChannelAndDropsOnAnother) {
    const std::string ext = GetParam();
    for (const char* theme : {"main_theme", "harvest_theme", "congratulation_theme"}) {
        SCOPED_TRACE(theme);
        auto stream = mixer.openStream(kRes / (std::string(theme) + ext));
        ASSERT_NE(stream, eng::StreamId::None);
        ASSERT_TRUE(mixer.playStream(stream, theme[0] == 'c' ? 0 : -1));
        EXPECT_TRUE(mixer.isPlaying(eng::Mixer::kMusicChannel));
        mixer.stop(eng::Mixer::kMusicChannel);
    }
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        auto drop = mixer.loadSound(kRes / "snd" / ("drop" + std::to_string(i) + ext));
        ASSERT_NE(drop, eng::SoundId::None);
        int channel = mixer.playSound(drop);
        EXPECT_GT(channel, eng::Mixer::kMusicChannel);
        mixer.disposeSound(drop);
    }
}

INSTANTIATE_TEST_SUITE_P(Encodings, GeneratedAudio, ::testing::Values(".mp3", ".ogg"));

}  // namespace
