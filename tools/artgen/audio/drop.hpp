// The water-drop "bloop": a sine whose pitch springs upwards while it dies away.
#pragma once

#include "wav.hpp"

namespace zolvy::audio {

struct DropVoice {
    double start_hz;  // pitch at the touch of the drop
    double end_hz;    // pitch it springs up to
    double glide_s;   // time constant of the glide
    double decay_s;   // time constant of the fade
    double length_s;
    double plip;  // level of the small second drop that follows
};

// Voices 1 to 3; each is a slightly different drop.
DropVoice dropVoice(int number);
Audio synthDrop(const DropVoice& voice, int rate = 44100);

}  // namespace zolvy::audio
