// The generated music and sounds: every file the game opens exists in both encodings, and
// their lengths are what the game relies on (loops exactly on their bar line, short drops).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), {});
}

std::uint32_t be32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

struct Length {
    std::uint64_t samples = 0;
    std::uint32_t rate = 0;
};

// Sample count from the encoder's Info/Xing frame: frames x 1152 less its delay and padding.
std::optional<Length> mp3Length(const Bytes& d) {
    std::size_t p = 0;
    if (d.size() > 10 && std::memcmp(d.data(), "ID3", 3) == 0)
        p = 10 + ((d[6] << 21) | (d[7] << 14) | (d[8] << 7) | d[9]);
    if (p + 4 > d.size() || d[p] != 0xff || (d[p + 1] & 0xe0) != 0xe0) return std::nullopt;
    static const std::uint32_t kRates[] = {44100, 48000, 32000};
    const int rate_index = (d[p + 2] >> 2) & 3;
    if (rate_index == 3) return std::nullopt;
    for (std::size_t i = p + 4; i + 144 < d.size() && i < p + 64; ++i) {
        if (std::memcmp(&d[i], "Info", 4) != 0 && std::memcmp(&d[i], "Xing", 4) != 0) continue;
        if ((be32(&d[i + 4]) & 0x0f) != 0x0f) return std::nullopt;
        const std::uint64_t frames = be32(&d[i + 8]);
        const std::uint8_t* dp = &d[i + 120 + 21];
        const unsigned delay = (dp[0] << 4) | (dp[1] >> 4);
        const unsigned padding = ((dp[1] & 0x0f) << 8) | dp[2];
        return Length{frames * 1152 - delay - padding, kRates[rate_index]};
    }
    return std::nullopt;
}

// Sample count from the last Ogg page's granule position, rate from the Vorbis header.
std::optional<Length> oggLength(const Bytes& d) {
    if (d.size() < 58 || std::memcmp(d.data(), "OggS", 4) != 0) return std::nullopt;
    const std::size_t first_packet = 27 + d[26];
    if (first_packet + 16 > d.size() || std::memcmp(&d[first_packet], "\x01vorbis", 7) != 0)
        return std::nullopt;
    const std::uint8_t* r = &d[first_packet + 12];
    Length len;
    len.rate = r[0] | (r[1] << 8) | (r[2] << 16) | (std::uint32_t{r[3]} << 24);
    for (std::size_t p = d.size() - 27; p > 0; --p) {
        if (std::memcmp(&d[p], "OggS", 4) != 0) continue;
        for (int b = 7; b >= 0; --b) len.samples = (len.samples << 8) | d[p + 6 + b];
        return len;
    }
    return std::nullopt;
}

struct Case {
    const char* stem;
    double min_seconds;
    double max_seconds;
};

constexpr Case kCases[] = {
    // The loops must last exactly their bars (one minute) so they wrap without a gap.
    {"res/main_theme", 60.0, 60.0},
    {"res/harvest_theme", 60.0, 60.0},
    {"res/congratulation_theme", 3.0, 10.0},
    {"res/snd/drop1", 0.1, 0.5},
    {"res/snd/drop2", 0.1, 0.5},
    {"res/snd/drop3", 0.1, 0.5},
};

TEST(AudioFiles, EveryStreamAndSoundHasItsLengthInBothEncodings) {
    const std::filesystem::path res = ZOLVY_TEST_RES;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.stem);
        const auto mp3 = mp3Length(readFile(res / (std::string(c.stem) + ".mp3")));
        const auto ogg = oggLength(readFile(res / (std::string(c.stem) + ".ogg")));
        ASSERT_TRUE(mp3.has_value()) << "missing or unreadable .mp3";
        ASSERT_TRUE(ogg.has_value()) << "missing or unreadable .ogg";
        EXPECT_EQ(mp3->rate, 44100u);
        EXPECT_EQ(ogg->rate, 44100u);
        // Both encodings come from one master, sample for sample.
        EXPECT_EQ(mp3->samples, ogg->samples);
        const double seconds = static_cast<double>(ogg->samples) / ogg->rate;
        EXPECT_GE(seconds, c.min_seconds - 1e-9);
        EXPECT_LE(seconds, c.max_seconds + 1e-9);
    }
}

}  // namespace
