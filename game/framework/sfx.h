#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/audio/Mixer.h"

// How play starts a stream.
struct MusicOptions {
    int channel = eng::Mixer::kMusicChannel;
    int loops = 0;  // -1: until stopped; 0: once
    float volume = 1.0f;
};

// The sound module: the three music themes on channel 1, one at a time, and the audio
// steps of a scene's clean-up.
class sfx {
  public:
    eng::StreamId main_theme = eng::StreamId::None;
    eng::StreamId harvest_theme = eng::StreamId::None;
    eng::StreamId congrat_theme = eng::StreamId::None;
    // Short sounds held by the module, by name; removeAllSounds releases them.
    std::map<std::string, eng::SoundId> sounds;

    // Opens the three streams and sets the master volume to 1.
    void load();
    // Starts stream unless the music is off (false) or it is the one started last.
    bool play(eng::StreamId stream, const MusicOptions& options = {});
    void stop(int channel);
    // Stops every channel but keep.
    void stopAllChannels(int keep);
    void removeAllSounds();

    // The file extension of the game's audio on this platform.
    static std::string extension(const std::string& platformName);

  private:
    std::optional<eng::StreamId> current_;
};
