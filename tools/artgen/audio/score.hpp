// A music score of our own text format, parsed into timed note events.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zolvy::audio {

constexpr int kTicksPerQuarter = 480;

struct NoteEvent {
    std::int64_t start = 0;  // ticks
    std::int64_t length = 0;
    int key = 60;
    int velocity = 90;
};

struct Track {
    std::string name;
    int channel = 1;  // 1..16, 10 = drums
    int program = 0;  // General MIDI program, 0-based
    int volume = 100;
    int pan = 64;
    int reverb = 40;
    int chorus = 0;
    std::vector<NoteEvent> notes;
};

struct Score {
    double tempo = 120.0;  // quarter notes per minute
    int beats_per_bar = 4;
    int beat_unit = 4;
    bool loop = false;
    std::int64_t length = 0;  // ticks, a whole number of bars
    std::vector<Track> tracks;

    std::int64_t barTicks() const {
        return std::int64_t{kTicksPerQuarter} * 4 * beats_per_bar / beat_unit;
    }
    double seconds() const { return static_cast<double>(length) / kTicksPerQuarter * 60.0 / tempo; }
};

// Throws std::runtime_error naming the track and token on any fault (bad note, a bar that
// does not add up, tracks of different lengths).
Score parseScore(const std::string& json_text);
Score loadScore(const std::filesystem::path& path);

}  // namespace zolvy::audio
