/*
 * Writes a score as the bytes of a Standard MIDI File, with numbers high byte first. Events are
 * gathered with absolute ticks in no special order; chunk sorts them, turns the ticks into gaps
 * and puts the byte count in front. A conductor track with tempo and metre leads, followed by one
 * chunk for each score track. Each chunk is given the same end tick, past the last bar by the
 * tail, so that notes can ring out.
 */
#include "smf.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace zolvy::audio {
namespace {

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}

// Seven bits go in each byte, collected lowest first and written in reverse, with the high bit set
// on all but the last. 480 = 3 * 128 + 96 becomes 0x83 0x60.
void putVarLen(std::vector<std::uint8_t>& out, std::uint32_t v) {
    std::uint8_t buf[5];
    int n = 0;
    buf[n++] = v & 0x7f;
    while (v >>= 7) buf[n++] = static_cast<std::uint8_t>((v & 0x7f) | 0x80);
    while (n) out.push_back(buf[--n]);
}

struct Ev {
    std::int64_t tick;
    int order;  // note-offs before note-ons at the same tick, set-up first
    std::vector<std::uint8_t> bytes;
};

std::vector<std::uint8_t> chunk(std::vector<Ev> evs, std::int64_t end_tick) {
    // When a key is struck again at the tick where it ends, the note-off must come first or it
    // would silence the new note.
    std::stable_sort(evs.begin(), evs.end(), [](const Ev& a, const Ev& b) {
        return std::tie(a.tick, a.order) < std::tie(b.tick, b.order);
    });
    std::vector<std::uint8_t> body;
    std::int64_t last = 0;
    for (const auto& e : evs) {
        putVarLen(body, static_cast<std::uint32_t>(e.tick - last));
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
        last = e.tick;
    }
    // Kept at zero or more, because a negative gap would turn into a huge unsigned one.
    putVarLen(body, static_cast<std::uint32_t>(std::max<std::int64_t>(0, end_tick - last)));
    body.insert(body.end(), {0xff, 0x2f, 0x00});
    std::vector<std::uint8_t> out = {'M', 'T', 'r', 'k'};
    put32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

}  // namespace

std::vector<std::uint8_t> writeSmf(const Score& score, double tail_seconds) {
    // A tail of 4 s at tempo 120 is 4 * 120 / 60 * 480 = 3840 ticks.
    const auto tail_ticks =
        static_cast<std::int64_t>(std::ceil(tail_seconds * score.tempo / 60.0 * kTicksPerQuarter));
    const std::int64_t end_tick = score.length + tail_ticks;

    std::vector<std::uint8_t> out = {'M', 'T', 'h', 'd'};
    put32(out, 6);
    // One more than the score's own tracks, for the conductor.
    const auto ntracks = static_cast<std::uint16_t>(score.tracks.size() + 1);
    out.insert(out.end(), {0, 1, static_cast<std::uint8_t>(ntracks >> 8),
                           static_cast<std::uint8_t>(ntracks & 0xff), kTicksPerQuarter >> 8,
                           kTicksPerQuarter & 0xff});

    // Conductor track: tempo and metre.
    const auto usec = static_cast<std::uint32_t>(std::lround(60'000'000.0 / score.tempo));
    // The file stores the beat unit as a power of two, so 8 is written as 3.
    int log2unit = 0;
    while ((1 << log2unit) < score.beat_unit) ++log2unit;
    std::vector<Ev> conductor = {
        {0,
         0,
         {0xff, 0x51, 0x03, static_cast<std::uint8_t>(usec >> 16),
          static_cast<std::uint8_t>(usec >> 8), static_cast<std::uint8_t>(usec)}},
        {0,
         0,
         {0xff, 0x58, 0x04, static_cast<std::uint8_t>(score.beats_per_bar),
          static_cast<std::uint8_t>(log2unit), 24, 8}}};
    auto c = chunk(conductor, end_tick);
    out.insert(out.end(), c.begin(), c.end());

    for (const auto& tr : score.tracks) {
        // Channels 1 to 16 become 0 to 15, which fit the low four bits of the status bytes.
        const auto ch = static_cast<std::uint8_t>(tr.channel - 1);
        auto cc = [&](int n, int v) {
            return Ev{0,
                      0,
                      {static_cast<std::uint8_t>(0xb0 | ch), static_cast<std::uint8_t>(n),
                       static_cast<std::uint8_t>(std::clamp(v, 0, 127))}};
        };
        std::vector<Ev> evs = {cc(7, tr.volume), cc(10, tr.pan), cc(91, tr.reverb),
                               cc(93, tr.chorus)};
        evs.push_back({0,
                       0,
                       {static_cast<std::uint8_t>(0xc0 | ch),
                        static_cast<std::uint8_t>(std::clamp(tr.program, 0, 127))}});
        for (const auto& n : tr.notes) {
            const auto key = static_cast<std::uint8_t>(n.key);
            evs.push_back({n.start,
                           2,
                           {static_cast<std::uint8_t>(0x90 | ch), key,
                            static_cast<std::uint8_t>(n.velocity)}});
            evs.push_back({n.start + n.length, 1, {static_cast<std::uint8_t>(0x80 | ch), key, 0}});
        }
        auto t = chunk(std::move(evs), end_tick);
        out.insert(out.end(), t.begin(), t.end());
    }
    return out;
}

}  // namespace zolvy::audio
