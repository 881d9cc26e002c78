// Finishing a rendered theme: loop folding or tail trimming, then peak normalisation.
#pragma once

#include "wav.hpp"

namespace zolvy::audio {

constexpr double kPeakDb = -1.0;

// Cuts the render to exactly `loop_frames` and adds everything that rang on past the loop's
// end onto its start, as it sounds when the stream wraps: the loop joins without gap or click.
void foldLoop(Audio& audio, std::size_t loop_frames);

// Cuts a one-shot render after its last audible sample, with a short fade-out.
void trimTail(Audio& audio, std::size_t min_frames);

// Scales so that the highest peak sits at `peak_db` dBFS.
void normalise(Audio& audio, double peak_db = kPeakDb);

}  // namespace zolvy::audio
