// Reading and writing RIFF WAVE files: PCM16 or 32-bit float in, PCM16 out.
#pragma once

#include <filesystem>
#include <vector>

namespace zolvy::audio {

struct Audio {
    int rate = 44100;
    int channels = 2;
    std::vector<float> samples;  // interleaved, nominal range -1..1

    std::size_t frames() const { return channels ? samples.size() / channels : 0; }
};

Audio readWav(const std::filesystem::path& path);  // throws std::runtime_error
// Rounds to 16 bits without dither, so that the same input gives the same bytes.
void writeWav16(const std::filesystem::path& path, const Audio& audio);

}  // namespace zolvy::audio
