// Writes a score as a Standard MIDI File (format 1).
#pragma once

#include <cstdint>
#include <vector>

#include "score.hpp"

namespace zolvy::audio {

// `tail_seconds` of silence after the last bar lets the synthesiser ring out, so a loop's
// release and reverb can be folded back onto its start.
std::vector<std::uint8_t> writeSmf(const Score& score, double tail_seconds);

}  // namespace zolvy::audio
