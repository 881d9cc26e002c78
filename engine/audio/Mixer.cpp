/*
 * Plays music and short sounds through SDL_mixer, handing out integer ids in place of its
 * pointers. Loading stores a pointer under a fresh id and playing looks it up again, so an unknown
 * or disposed id finds nothing. The constructor alone opens the device and sets open_, on which
 * playback depends. Volumes are kept per game channel and reach the library through applyVolume,
 * multiplied by the master.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/log/Log.h"

namespace eng {

namespace {

Mix_Music* asMusic(void* p) {
    return static_cast<Mix_Music*>(p);
}
Mix_Chunk* asChunk(void* p) {
    return static_cast<Mix_Chunk*>(p);
}

// Game channel 2 is the mixer's channel 0: music has a track of its own.
int toMix(int channel) {
    // Channels 2 to 17 become 0 to 15. Music must not come through here: 1 would give -1, which
    // SDL_mixer takes as every channel.
    return channel - 2;
}
int fromMix(int mixChannel) {
    return mixChannel + 2;
}

// The MP3 decoder prints its own notes about damaged files on stderr; while a file is
// decoded they go nowhere, so a bad file costs exactly our one line.
class QuietStderr {
  public:
    QuietStderr() {
        // Text already buffered belongs on the real stderr, so it is flushed before the switch.
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        // Flushed while descriptor 2 still points at /dev/null, or the decoder's buffered text
        // would come out after the restore.
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};

int toMixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

// One slot more than there are channels, so a channel number is the index and slot 0 stays unused.
Mixer::Mixer() : volumes_(static_cast<size_t>(channelCount()) + 1, 1.0f) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logError(std::string("audio: no audio, the game runs silent: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
        logError(std::string("audio: no audio, the game runs silent: ") + Mix_GetError());
        // Undone here because the destructor returns early while open_ is false.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kSoundChannels);
    open_ = true;
    for (int c = 1; c <= channelCount(); ++c) applyVolume(c);
}

Mixer::~Mixer() {
    if (!open_) return;
    // Playback is halted before the data it reads is freed, and that data is freed before the
    // device closes.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [id, m] : streams_) Mix_FreeMusic(asMusic(m));
    for (auto& [id, c] : sounds_) Mix_FreeChunk(asChunk(c));
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

StreamId Mixer::openStream(const std::filesystem::path& file) {
    if (!open_) return StreamId::None;
    Mix_Music* music = nullptr;
    {
        // The inner scope restores stderr before a failure is logged.
        QuietStderr quiet;
        music = Mix_LoadMUS(file.c_str());
    }
    if (!music) {
        logError("audio: cannot open music " + file.string() + ": " + Mix_GetError());
        return StreamId::None;
    }
    // Counting starts at 1, so no id equals None; streams and sounds share the counter.
    int id = nextId_++;
    streams_[id] = music;
    return static_cast<StreamId>(id);
}

bool Mixer::playStream(StreamId stream, int loops) {
    auto it = streams_.find(static_cast<int>(stream));
    if (!open_ || it == streams_.end()) return false;
    applyVolume(kMusicChannel);
    // SDL_mixer counts plays, not repeats: -1 stays "forever", n repeats are n + 1 plays.
    if (Mix_PlayMusic(asMusic(it->second), loops < 0 ? -1 : loops + 1) != 0) {
        logError(std::string("audio: cannot play music: ") + Mix_GetError());
        current_ = nullptr;
        return false;
    }
    current_ = it->second;
    return true;
}

void Mixer::rewindStream(StreamId stream) {
    auto it = streams_.find(static_cast<int>(stream));
    if (!open_ || it == streams_.end()) return;
    // current_ keeps its value after a stop, so the check that music is playing is needed too.
    if (it->second == current_ && Mix_PlayingMusic()) Mix_RewindMusic();
}

SoundId Mixer::loadSound(const std::filesystem::path& file) {
    if (!open_) return SoundId::None;
    Mix_Chunk* chunk = nullptr;
    {
        QuietStderr quiet;
        chunk = Mix_LoadWAV(file.c_str());
    }
    if (!chunk) {
        logError("audio: cannot load sound " + file.string() + ": " + Mix_GetError());
        return SoundId::None;
    }
    int id = nextId_++;
    sounds_[id] = chunk;
    return static_cast<SoundId>(id);
}

int Mixer::playSound(SoundId sound, int loops) {
    auto it = sounds_.find(static_cast<int>(sound));
    if (!open_ || it == sounds_.end()) return 0;
    // Here SDL_mixer does count repeats, so loops passes unchanged; -1 as the channel asks for the
    // first free one.
    int mixChannel = Mix_PlayChannel(-1, asChunk(it->second), loops);
    if (mixChannel < 0) return 0;  // every channel busy: the sound is skipped
    int channel = fromMix(mixChannel);
    // The channel is known only once the sound has started, so its volume is set afterwards.
    applyVolume(channel);
    return channel;
}

void Mixer::disposeSound(SoundId sound) {
    auto it = sounds_.find(static_cast<int>(sound));
    // Needs no open_ check: without a device sounds_ stays empty.
    if (it == sounds_.end()) return;
    Mix_FreeChunk(asChunk(it->second));  // halts the channels that play it
    sounds_.erase(it);
}

void Mixer::stop(int channel) {
    if (!open_ || !validChannel(channel)) return;
    if (channel == kMusicChannel) {
        Mix_HaltMusic();
    } else {
        Mix_HaltChannel(toMix(channel));
    }
}

void Mixer::stopAll() {
    if (!open_) return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
}

bool Mixer::isPlaying(int channel) const {
    if (!open_ || !validChannel(channel)) return false;
    if (channel == kMusicChannel) return Mix_PlayingMusic() != 0;
    return Mix_Playing(toMix(channel)) != 0;
}

void Mixer::setVolume(int channel, float volume) {
    if (!validChannel(channel)) return;
    volumes_[static_cast<size_t>(channel)] = std::clamp(volume, 0.0f, 1.0f);
    applyVolume(channel);
}

float Mixer::volume(int channel) const {
    return validChannel(channel) ? volumes_[static_cast<size_t>(channel)] : 0.0f;
}

void Mixer::setMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
    for (int c = 1; c <= channelCount(); ++c) applyVolume(c);
}

void Mixer::applyVolume(int channel) {
    if (!open_) return;
    // Channel volume 0.5 under a master of 0.5 gives 0.25, which is 32 of 128.
    int v = toMixVolume(volumes_[static_cast<size_t>(channel)] * master_);
    if (channel == kMusicChannel) {
        Mix_VolumeMusic(v);
    } else {
        Mix_Volume(toMix(channel), v);
    }
}

}  // namespace eng
