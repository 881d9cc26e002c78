/*
 * Turns the JSON text of a score into timed note events. Each track's notes are first expanded
 * into a flat list of tokens, with phrases put in place, then read from left to right with a
 * running position in ticks. parseTrack hands its end position back as an extra last note, which
 * parseScore takes off again and uses to compare track lengths. The lookup helpers for notes and
 * durations return -1 on bad text, so that parseTrack can throw an error naming the track, bar and
 * token.
 */
#include "score.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace zolvy::audio {
namespace {

using Phrases = std::map<std::string, std::string>;

std::vector<std::string> splitTokens(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string tok;
    while (in >> tok) out.push_back(tok);
    return out;
}

// Replaces "@name" and "@name*N" by the phrase's tokens, recursively.
void expand(const std::string& text, const Phrases& phrases, int depth,
            std::vector<std::string>& out) {
    // Without this limit a phrase that contains itself would recurse until the stack ran out. The
    // notes themselves are depth 0, so phrases may nest 16 deep.
    if (depth > 16) throw std::runtime_error("phrases nest too deep (a phrase uses itself?)");
    for (const auto& tok : splitTokens(text)) {
        // Tokens split at white space are not empty, so the first character can be read.
        if (tok[0] != '@') {
            out.push_back(tok);
            continue;
        }
        std::string name = tok.substr(1);
        int times = 1;
        // For "@riff*3" the name becomes "riff" and its tokens go in three times; a count of zero
        // or less puts in nothing.
        if (auto star = name.find('*'); star != std::string::npos) {
            times = std::stoi(name.substr(star + 1));
            name = name.substr(0, star);
        }
        auto it = phrases.find(name);
        if (it == phrases.end()) throw std::runtime_error("unknown phrase @" + name);
        for (int i = 0; i < times; ++i) expand(it->second, phrases, depth + 1, out);
    }
}

int drumKey(const std::string& name) {
    static const std::map<std::string, int> kDrums = {
        {"k", 36},     {"kick", 36},     {"rim", 37},    {"s", 38},  {"snare", 38},
        {"clap", 39},  {"h", 42},        {"hat", 42},    {"ph", 44}, {"oh", 46},
        {"lt", 45},    {"mt", 47},       {"ht", 50},     {"cr", 49}, {"crash", 49},
        {"rd", 51},    {"ride", 51},     {"tamb", 54},   {"cb", 56}, {"cowbell", 56},
        {"bongo", 61}, {"conga", 63},    {"shaker", 70}, {"wb", 76}, {"woodblock", 76},
        {"tri", 81},   {"triangle", 81}, {"chimes", 84}};
    auto it = kDrums.find(name);
    return it == kDrums.end() ? -1 : it->second;
}

// "C4" is middle C (60); sharps '#', flats 'b'.
int pitchKey(const std::string& p) {
    static const int kBase[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    if (p.empty()) return -1;
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(p[0])));
    if (letter < 'A' || letter > 'G') return -1;
    int semis = kBase[letter - 'A'];
    std::size_t i = 1;
    while (i < p.size() && (p[i] == '#' || p[i] == 'b')) semis += p[i++] == '#' ? 1 : -1;
    if (i >= p.size()) return -1;
    std::size_t used = 0;
    int octave = 0;
    try {
        octave = std::stoi(p.substr(i), &used);
    } catch (const std::exception&) {
        return -1;
    }
    // Text left over after the octave, as in "C4x", makes the whole name invalid.
    if (i + used != p.size()) return -1;
    // Octave -1 starts at key 0. "Bb3" has 11 - 1 = 10 semitones, so its key is (3 + 1) * 12 + 10
    // = 58.
    int key = (octave + 1) * 12 + semis;
    return key >= 0 && key <= 127 ? key : -1;
}

std::int64_t durationTicks(const std::string& d) {
    if (d.empty()) return -1;
    std::size_t used = 0;
    int denom = 0;
    try {
        denom = std::stoi(d, &used);
    } catch (const std::exception&) {
        return -1;
    }
    // The number must divide the 1920 ticks of a whole note evenly: 16 gives 120 ticks, while 7 is
    // refused.
    if (denom <= 0 || (kTicksPerQuarter * 4) % denom != 0) return -1;
    std::int64_t t = kTicksPerQuarter * 4 / denom;
    // Each suffix works on the result so far: "4." is 480 * 3 / 2 = 720 ticks and "8t" is 240 * 2
    // / 3 = 160.
    for (std::size_t i = used; i < d.size(); ++i) {
        if (d[i] == '.') {
            t = t * 3 / 2;
        } else if (d[i] == 't') {
            t = t * 2 / 3;
        } else {
            return -1;
        }
    }
    return t;
}

Track parseTrack(const nlohmann::json& j, const Phrases& phrases, std::int64_t bar_ticks) {
    Track tr;
    tr.name = j.value("name", "track");
    tr.channel = j.value("channel", 1);
    tr.program = j.value("program", 0);
    tr.volume = j.value("volume", 100);
    tr.pan = j.value("pan", 64);
    tr.reverb = j.value("reverb", 40);
    tr.chorus = j.value("chorus", 0);
    const int base_velocity = j.value("velocity", 90);
    const double gate = j.value("gate", 0.92);
    const int transpose = j.value("transpose", 0);
    if (tr.channel < 1 || tr.channel > 16)
        throw std::runtime_error(tr.name + ": channel out of 1..16");
    const bool drums = tr.channel == 10;

    std::vector<std::string> tokens;
    expand(j.value("notes", ""), phrases, 0, tokens);

    std::int64_t pos = 0;
    // Carries over from token to token, rests included, until a token gives its own duration; a
    // track starts in quarters.
    std::int64_t dur = kTicksPerQuarter;
    int bar = 1;
    for (const auto& tok : tokens) {
        auto fail = [&](const std::string& why) {
            throw std::runtime_error(tr.name + ", bar " + std::to_string(bar) + ", token '" + tok +
                                     "': " + why);
        };
        if (tok == "|") {
            // A bar line takes no time. It checks that the notes so far fill whole bars, and sets
            // the bar number used in error messages.
            if (pos % bar_ticks != 0) fail("bar does not add up");
            bar = static_cast<int>(pos / bar_ticks) + 1;
            continue;
        }
        std::string body = tok;
        int velocity = base_velocity;
        // Marks add up and apply to the whole chord: ">>C4" on a base of 90 gives 126. The clamp
        // further down catches what goes past the range.
        while (!body.empty() && (body[0] == '>' || body[0] == '~')) {
            velocity += body[0] == '>' ? 18 : -22;
            body.erase(0, 1);
        }
        // The duration comes off before the chord is split, so in "C4+E4:8" it holds for both
        // notes.
        if (auto colon = body.find(':'); colon != std::string::npos) {
            dur = durationTicks(body.substr(colon + 1));
            if (dur <= 0) fail("bad duration");
            body = body.substr(0, colon);
        }
        if (body != "r") {
            std::istringstream parts(body);
            std::string p;
            while (std::getline(parts, p, '+')) {
                int key = drums ? drumKey(p) : pitchKey(p);
                // Drum names are tried first; a pitch name still reaches other keys, such as "C2"
                // for 36.
                if (key < 0 && drums) key = pitchKey(p);
                if (key < 0) fail("unknown note");
                // On the drum channel the key picks the instrument, so transposing would change
                // the drum.
                if (!drums) key += transpose;
                NoteEvent ev;
                ev.start = pos;
                // The gate shortens only the sound, not the step to the next note: a quarter at
                // 0.92 sounds for 441 ticks while pos moves on by 480. Drums get a fixed 60 ticks.
                ev.length = drums
                                ? kTicksPerQuarter / 8
                                : std::max<std::int64_t>(1, static_cast<std::int64_t>(dur * gate));
                ev.key = std::clamp(key, 0, 127);
                // At least 1, since MIDI reads a note-on with velocity 0 as a note-off.
                ev.velocity = std::clamp(velocity, 1, 127);
                tr.notes.push_back(ev);
            }
        }
        pos += dur;
    }
    if (pos % bar_ticks != 0) throw std::runtime_error(tr.name + ": ends inside a bar");
    tr.notes.shrink_to_fit();
    // Store the track's own length in the channel-independent way: the caller compares.
    tr.notes.push_back(NoteEvent{pos, 0, -1, 0});
    return tr;
}

}  // namespace

Score parseScore(const std::string& json_text) {
    const auto j = nlohmann::json::parse(json_text);
    Score s;
    s.tempo = j.value("tempo", 120.0);
    // Both the length in seconds and the MIDI tempo divide by this value.
    if (s.tempo <= 0) throw std::runtime_error("tempo must be positive");
    if (j.contains("meter")) {
        s.beats_per_bar = j["meter"].at(0).get<int>();
        s.beat_unit = j["meter"].at(1).get<int>();
    }
    s.loop = j.value("loop", false);
    Phrases phrases;
    if (j.contains("phrases"))
        for (const auto& [k, v] : j["phrases"].items()) phrases[k] = v.get<std::string>();
    for (const auto& tj : j.at("tracks")) {
        Track tr = parseTrack(tj, phrases, s.barTicks());
        // The end marker is there even for a track without notes, so back() is valid. It must be
        // removed before the track is kept, or its key of -1 would be written out as a note.
        const std::int64_t len = tr.notes.back().start;
        tr.notes.pop_back();
        if (s.length == 0) {
            s.length = len;
        } else if (len != s.length) {
            throw std::runtime_error(tr.name + ": length " + std::to_string(len / s.barTicks()) +
                                     " bars differs from " +
                                     std::to_string(s.length / s.barTicks()));
        }
        s.tracks.push_back(std::move(tr));
    }
    if (s.length == 0) throw std::runtime_error("score is empty");
    return s;
}

Score loadScore(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::stringstream ss;
    ss << in.rdbuf();
    return parseScore(ss.str());
}

}  // namespace zolvy::audio
