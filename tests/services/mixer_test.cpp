/*
 * Checks the Mixer against SDL's dummy audio driver, so playback runs without sound hardware. The
 * fixture selects the driver through an environment variable, builds the mixer and then writes
 * test files into a temporary directory. Tests open streams or load sounds, play them and ask
 * which channels are busy: channel 1 carries the stream, and sounds take channels from 2 up. One
 * test names a driver that does not exist, to see the mixer run without audio.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

using eng::Mixer;
using eng::SoundId;
using eng::StreamId;
using testing::HasSubstr;

namespace {

// A quiet mono 16-bit WAV, long enough to be still sounding when a test looks.
void writeWav(const std::filesystem::path& path, int seconds) {
    const std::uint32_t rate = 22050;
    // Two bytes a sample: 20 seconds make 22,050 * 2 * 20 = 882,000 bytes. The RIFF size counts
    // everything after its own field, hence 36 more, 882,036.
    const std::uint32_t dataBytes = rate * 2 * static_cast<std::uint32_t>(seconds);
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    // Samples run from 0 to 63 out of a possible 32,767, which keeps the tone faint.
    for (std::uint32_t i = 0; i < dataBytes / 2; ++i) u16(static_cast<std::uint16_t>(i % 64));
}

size_t lines(const std::string& s) {
    return static_cast<size_t>(std::count(s.begin(), s.end(), '\n'));
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
  public:
    ScopedEnv(const char* key, const char* value) : key_(key) {
        // The old value is copied before setenv, which may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv(key)) old_ = old;
        setenv(key, value, 1);
    }
    ~ScopedEnv() {
        // A variable that was not set before is removed again, since an empty value is not the
        // same as none.
        if (old_) {
            setenv(key_.c_str(), old_->c_str(), 1);
        } else {
            unsetenv(key_.c_str());
        }
    }

  private:
    std::string key_;
    std::optional<std::string> old_;
};

class MixerOnDummyDriver : public testing::Test {
  protected:
    void SetUp() override {
        writeWav(dir.path() / "drop.wav", 20);
        writeWav(dir.path() / "theme.wav", 20);
        std::ofstream(dir.path() / "broken.mp3") << "this is not audio";
        ASSERT_TRUE(mixer.available());
    }
    TempDir dir;
    // Must stand before the mixer, which has settled on its driver once it is constructed.
    // Destruction runs the other way: the mixer goes first, then the old value returns.
    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    Mixer mixer;
};

}  // namespace

TEST_F(MixerOnDummyDriver, MusicPlaysOnChannelOneAndSoundsNeverDo) {
    StreamId theme = mixer.openStream(dir.path() / "theme.wav");
    SoundId drop = mixer.loadSound(dir.path() / "drop.wav");
    ASSERT_NE(theme, StreamId::None);
    ASSERT_NE(drop, SoundId::None);

    EXPECT_FALSE(mixer.isPlaying(1));
    ASSERT_TRUE(mixer.playStream(theme, -1));
    EXPECT_TRUE(mixer.isPlaying(1));

    std::set<int> used;
    // Each call has to find another channel; the set would stay smaller than kSoundChannels if one
    // were handed out twice. The 20-second file keeps them all busy through the loop, so the call
    // after it finds none free and gets 0.
    for (int i = 0; i < Mixer::kSoundChannels; ++i) {
        int channel = mixer.playSound(drop);
        EXPECT_GE(channel, 2);
        EXPECT_LE(channel, mixer.channelCount());
        EXPECT_TRUE(mixer.isPlaying(channel));
        used.insert(channel);
    }
    EXPECT_EQ(used.size(), static_cast<size_t>(Mixer::kSoundChannels));
    EXPECT_EQ(mixer.playSound(drop), 0);  // every sound channel busy: skipped
    EXPECT_TRUE(mixer.isPlaying(1));

    // What the game does between scenes: everything but the music stops.
    for (int c = 2; c <= mixer.channelCount(); ++c) mixer.stop(c);
    for (int c = 2; c <= mixer.channelCount(); ++c) EXPECT_FALSE(mixer.isPlaying(c)) << c;
    EXPECT_TRUE(mixer.isPlaying(1));

    mixer.stop(1);
    EXPECT_FALSE(mixer.isPlaying(1));
}

TEST_F(MixerOnDummyDriver, StopAllAndDisposeSilenceTheirChannels) {
    StreamId theme = mixer.openStream(dir.path() / "theme.wav");
    SoundId drop = mixer.loadSound(dir.path() / "drop.wav");
    // A second handle on the same file: disposing one must not stop the channel that plays the
    // other.
    SoundId splash = mixer.loadSound(dir.path() / "drop.wav");
    mixer.playStream(theme, 0);
    int a = mixer.playSound(drop);
    int b = mixer.playSound(splash, -1);
    ASSERT_NE(a, b);

    mixer.disposeSound(drop);
    EXPECT_FALSE(mixer.isPlaying(a));
    EXPECT_TRUE(mixer.isPlaying(b));
    EXPECT_EQ(mixer.playSound(drop), 0);  // gone for good
    mixer.disposeSound(drop);             // twice is harmless

    mixer.stopAll();
    EXPECT_FALSE(mixer.isPlaying(1));
    EXPECT_FALSE(mixer.isPlaying(b));

    // Playing again after a stop starts from the beginning and sounds.
    mixer.rewindStream(theme);
    EXPECT_TRUE(mixer.playStream(theme, -1));
    EXPECT_TRUE(mixer.isPlaying(1));
}

TEST_F(MixerOnDummyDriver, VolumesPerChannelAndMaster) {
    EXPECT_FLOAT_EQ(mixer.masterVolume(), 1.0f);
    for (int c = 1; c <= mixer.channelCount(); ++c) EXPECT_FLOAT_EQ(mixer.volume(c), 1.0f);
    mixer.setVolume(1, 0.25f);
    // Values out of range are clamped: 2.0 is kept as 1.0 and -1.0 as 0.0.
    mixer.setVolume(3, 2.0f);
    mixer.setVolume(4, -1.0f);
    mixer.setVolume(0, 0.5f);    // no such channel: ignored
    mixer.setVolume(999, 0.5f);  // likewise
    mixer.setMasterVolume(0.5f);
    // The master volume is kept apart: channel 1 still reads 0.25, not 0.125. A channel that does
    // not exist reads 0.
    EXPECT_FLOAT_EQ(mixer.volume(1), 0.25f);
    EXPECT_FLOAT_EQ(mixer.volume(3), 1.0f);
    EXPECT_FLOAT_EQ(mixer.volume(4), 0.0f);
    EXPECT_FLOAT_EQ(mixer.volume(0), 0.0f);
    EXPECT_FLOAT_EQ(mixer.masterVolume(), 0.5f);
}

TEST_F(MixerOnDummyDriver, MissingOrBrokenFilesGiveNoHandleAndOneLine) {
    struct Case {
        const char* file;
        bool stream;
    };
    for (Case c : {Case{"missing.mp3", true}, Case{"broken.mp3", true}, Case{"missing.wav", false},
                   Case{"broken.mp3", false}}) {
        testing::internal::CaptureStderr();
        // A file that cannot be decoded has to be noticed on opening, not on playing, and the one
        // log line must name it.
        bool none = c.stream ? mixer.openStream(dir.path() / c.file) == StreamId::None
                             : mixer.loadSound(dir.path() / c.file) == SoundId::None;
        std::string log = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(none) << c.file;
        EXPECT_EQ(lines(log), 1u) << log;
        EXPECT_THAT(log, HasSubstr(c.file));
    }
    EXPECT_FALSE(mixer.playStream(StreamId::None, -1));
    EXPECT_EQ(mixer.playSound(SoundId::None), 0);
    EXPECT_FALSE(mixer.isPlaying(1));
}

TEST(MixerWithoutAudio, EverythingIsANoOpAfterOneLine) {
    TempDir dir;
    writeWav(dir.path() / "drop.wav", 1);
    ScopedEnv driver("SDL_AUDIODRIVER", "zolvy-no-such-driver");

    // Capture starts before the mixer exists, so the single line allowed covers its constructor
    // and the calls after it.
    testing::internal::CaptureStderr();
    std::string log;
    {
        Mixer mixer;
        EXPECT_FALSE(mixer.available());
        // The file is a valid WAV, so only the absent audio device can make these calls fail.
        StreamId theme = mixer.openStream(dir.path() / "drop.wav");
        SoundId drop = mixer.loadSound(dir.path() / "drop.wav");
        EXPECT_FALSE(mixer.playStream(theme, -1));
        EXPECT_EQ(mixer.playSound(drop), 0);
        mixer.rewindStream(theme);
        mixer.stop(1);
        mixer.stopAll();
        mixer.disposeSound(drop);
        for (int c = 1; c <= mixer.channelCount(); ++c) EXPECT_FALSE(mixer.isPlaying(c));
        mixer.setVolume(1, 0.5f);
        EXPECT_FLOAT_EQ(mixer.volume(1), 0.5f);  // still remembered
        log = testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(lines(log), 1u) << log;
    EXPECT_THAT(log, HasSubstr("no audio"));
}

// The game's music ships as ".mp3" (".ogg" where a platform wants it): both must decode.
TEST_F(MixerOnDummyDriver, Mp3AndOggStreamsPlay) {
    std::string wav = (dir.path() / "theme.wav").string();
    std::string mp3 = (dir.path() / "theme.mp3").string();
    std::string ogg = (dir.path() / "theme.ogg").string();
    if (!runQuietly({"lame", "--quiet", wav, mp3}) ||
        !runQuietly({"oggenc", "-Q", "-o", ogg, wav})) {
        GTEST_SKIP() << "lame or oggenc missing";
    }
    for (const std::string& file : {mp3, ogg}) {
        StreamId stream = mixer.openStream(file);
        ASSERT_NE(stream, StreamId::None) << file;
        EXPECT_TRUE(mixer.playStream(stream, 0)) << file;
        EXPECT_TRUE(mixer.isPlaying(1)) << file;
        // Channel 1 has to be free again, or the check for the ogg file could pass on the mp3
        // still playing.
        mixer.stop(1);
    }
}
