/*
 * Tests the music and sound effect rules against a real mixer, which may run on a dummy device.
 * The fixture takes the theme streams opened at start-up and writes a tone file for the effects;
 * the tests then ask GB.sfx to play or stop and look at the mixer to see what really happened.
 * Music is played on channel 1 throughout.
 */
#include <chrono>
#include <fstream>
#include <thread>

#include "engine/audio/Mixer.h"
#include "game_fixture.h"

namespace {

// A quiet tone as a WAV file.
void writeWav(const std::filesystem::path& file, double seconds) {
    const int rate = 22050;
    const int n = int(rate * seconds);
    std::ofstream f(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    // The size counts all that follows it: 36 bytes of header and two per sample. Three seconds
    // give 66150 samples, so 132300 bytes of data and 132336 here.
    u32(36 + n * 2);
    f.write("WAVEfmt ", 8);
    // A 16-byte format block: plain PCM, one channel, the sample rate, bytes per second, 2 bytes
    // per sample frame, 16 bits.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(n * 2);
    // A square wave of 50 samples a turn, 22050 / 50 = 441 Hz. The cast keeps the bit pattern of
    // -300.
    for (int i = 0; i < n; ++i) u16(std::uint16_t((i % 50 < 25) ? 300 : -300));
}

class Sound : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        mixer = GB.mixer;
        // Skipping in SetUp also keeps the test body from running.
        if (!mixer->available()) GTEST_SKIP() << "no audio device, not even the dummy one";
        writeWav(docs.path() / "long.wav", 3);
        // The fixture's themes, opened by the module at start-up.
        longStream = GB.sfx.main_theme;
        shortStream = GB.sfx.congrat_theme;
        ASSERT_NE(longStream, eng::StreamId::None);
        ASSERT_NE(GB.sfx.harvest_theme, eng::StreamId::None);
        ASSERT_NE(shortStream, eng::StreamId::None);
    }
    void sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
    eng::Mixer* mixer = nullptr;
    eng::StreamId longStream{}, shortStream{};
};

TEST_F(Sound, MusicOffStartsNothing) {
    GB.GD.settings["musicOn"] = false;
    EXPECT_FALSE(GB.sfx.play(longStream, {1, -1}));
    EXPECT_FALSE(mixer->isPlaying(1));
    GB.GD.settings["musicOn"] = true;
    // The refused request did not make it current: this one starts.
    EXPECT_TRUE(GB.sfx.play(longStream, {1, -1}));
    EXPECT_TRUE(mixer->isPlaying(1));
}

TEST_F(Sound, CurrentStreamIsNotStartedAgainUntilStopped) {
    GB.sfx.play(shortStream, {1, 0});
    // Gives the short theme up to a second of real time to end by itself.
    for (int i = 0; i < 100 && mixer->isPlaying(1); ++i) sleep(10);
    ASSERT_FALSE(mixer->isPlaying(1));
    GB.sfx.play(shortStream, {1, 0});
    // Though it has ended, the stream still counts as current, so the same request is ignored
    // until stop forgets it.
    EXPECT_FALSE(mixer->isPlaying(1));
    GB.sfx.stop(1);
    GB.sfx.play(longStream, {1, -1});
    EXPECT_TRUE(mixer->isPlaying(1));
    GB.sfx.stop(1);
    EXPECT_FALSE(mixer->isPlaying(1));
    GB.sfx.play(longStream, {1, -1, 0.5f});
    EXPECT_TRUE(mixer->isPlaying(1));
    EXPECT_FLOAT_EQ(mixer->volume(1), 0.5f);
}

TEST_F(Sound, CleanSceneSparesOnlyTheMusicChannel) {
    GB.sfx.play(longStream, {1, -1});
    eng::SoundId drop = mixer->loadSound(docs.path() / "long.wav");
    int channel = mixer->playSound(drop);
    // An effect must not land on the music channel, or the check below would prove nothing.
    ASSERT_GT(channel, 1);
    GB.sfx.sounds["drop"] = mixer->loadSound(docs.path() / "long.wav");
    // With debug on, the clean-up's messages reach the console, where their order is compared.
    GB.GD.settings["debug"] = true;
    clean_scene();
    EXPECT_TRUE(mixer->isPlaying(1));
    EXPECT_FALSE(mixer->isPlaying(channel));
    EXPECT_TRUE(GB.sfx.sounds.empty());
    EXPECT_EQ(console, (std::vector<std::string>{"cleaning up scene", "SFX: disposed drop"}));
    console.clear();
    GB.sfx.removeAllSounds();  // nothing loaded: nothing reported
    EXPECT_TRUE(console.empty());
}

TEST(SoundFiles, Extension) {
    EXPECT_EQ(sfx::extension("WinPhone"), ".ogg");
    EXPECT_EQ(sfx::extension("Linux"), ".mp3");
}

}  // namespace
