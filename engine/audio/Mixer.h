#pragma once
#include <filesystem>
#include <map>
#include <vector>

namespace eng {

enum class StreamId : int { None = 0 };
enum class SoundId : int { None = 0 };

// The audio mixer. Channels are numbered as the game sees them: channel 1 is the music
// stream, channels 2 and up carry the short sounds. Each channel has a volume (0..1), and
// a master volume scales them all.
//
// Without an audio device (or when the audio driver fails to start) the mixer logs one
// line and turns every call into a no-op: nothing loads, nothing sounds, volumes are still
// remembered, so the game runs on unchanged.
class Mixer {
  public:
    static constexpr int kMusicChannel = 1;
    static constexpr int kSoundChannels = 16;

    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // True when an audio device is open.
    bool available() const { return open_; }
    // The last channel number (channels run from 1 to this).
    int channelCount() const { return 1 + kSoundChannels; }

    // Music streams (".mp3", ".ogg", ...): opened once, kept until the mixer goes.
    // A missing or undecodable file gives StreamId::None and one logged line.
    StreamId openStream(const std::filesystem::path& file);
    // Plays the stream from its beginning on channel 1, replacing what played there.
    // loops: -1 repeats until stopped, 0 plays once, n plays n more times.
    bool playStream(StreamId stream, int loops);
    // Back to the beginning if the stream is the one on channel 1; a stream that is not
    // playing starts from its beginning anyway at its next play.
    void rewindStream(StreamId stream);

    // Short sounds, decoded into memory. None and one logged line on failure.
    SoundId loadSound(const std::filesystem::path& file);
    // Plays on a free channel (never channel 1) and returns its number, 0 when none is
    // free or nothing can sound.
    int playSound(SoundId sound, int loops = 0);
    // Stops the sound wherever it plays and releases it.
    void disposeSound(SoundId sound);

    void stop(int channel);
    void stopAll();
    bool isPlaying(int channel) const;

    void setVolume(int channel, float volume);
    float volume(int channel) const;
    void setMasterVolume(float volume);
    float masterVolume() const { return master_; }

  private:
    bool validChannel(int channel) const { return channel >= 1 && channel <= channelCount(); }
    void applyVolume(int channel);

    bool open_ = false;
    float master_ = 1.0f;
    std::vector<float> volumes_;  // index = channel number
    std::map<int, void*> streams_;
    std::map<int, void*> sounds_;
    int nextId_ = 1;
    void* current_ = nullptr;  // the stream last started on channel 1
};

}  // namespace eng
