/*
 * Opens the music themes as streams and plays them through GB.mixer. The stream started last is
 * kept in current_, so asking for it again does not restart it. stopAllChannels and
 * removeAllSounds leave current_ alone, which lets the music carry on through a scene's clean-up.
 */
#include "game/framework/sfx.h"

#include "engine/io/Files.h"
#include "engine/platform/Platform.h"
#include "game/globals.h"

std::string sfx::extension(const std::string& platformName) {
    return platformName == "WinPhone" ? ".ogg" : ".mp3";
}

void sfx::load() {
    // Forgets the last stream, so a theme opened anew under the same id is started, not taken as
    // playing.
    current_.reset();
    if (!GB.mixer) return;
    const std::string ext = extension(GB.platform ? GB.platform->name() : "");
    auto open = [&](const std::string& stem) {
        if (!GB.files) return eng::StreamId::None;
        // A file that does not resolve leaves its theme at None; the others still open.
        auto path = GB.files->resources().resolve(stem + ext);
        return path ? GB.mixer->openStream(*path) : eng::StreamId::None;
    };
    main_theme = open("main_theme");
    harvest_theme = open("harvest_theme");
    congrat_theme = open("congratulation_theme");
    GB.mixer->setMasterVolume(1.0f);
}

bool sfx::play(eng::StreamId stream, const MusicOptions& options) {
    auto on = GB.GD.settings.find("musicOn");
    if (on != GB.GD.settings.end() && on->is_boolean() && !on->get<bool>()) return false;
    if (current_ && *current_ == stream) return true;
    if (GB.mixer) {
        GB.mixer->stop(options.channel);
        GB.mixer->setVolume(options.channel, options.volume);
        GB.mixer->rewindStream(stream);
        GB.mixer->playStream(stream, options.loops);
    }
    current_ = stream;
    return true;
}

void sfx::stop(int channel) {
    if (GB.mixer) GB.mixer->stop(channel);
    // The next play of the same theme then starts it from the beginning instead of returning
    // early.
    current_.reset();
}

void sfx::stopAllChannels(int keep) {
    if (!GB.mixer) return;
    for (int c = 1; c <= GB.mixer->channelCount(); ++c)
        if (c != keep) GB.mixer->stop(c);
}

void sfx::removeAllSounds() {
    for (const auto& [name, id] : sounds) {
        if (GB.mixer) GB.mixer->disposeSound(id);
        pr("SFX: disposed " + name);
    }
    sounds.clear();
}
