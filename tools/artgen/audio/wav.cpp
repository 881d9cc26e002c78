/*
 * Converts between WAVE bytes and float samples held in memory. The reader loads the whole file,
 * walks its chunks and decodes the first data chunk with the format remembered from an earlier fmt
 * chunk. The writer builds the complete file in one buffer before it opens the output. Both handle
 * integers byte by byte, lowest first, and report failure by throwing.
 */
#include "wav.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace zolvy::audio {
namespace {

std::uint32_t le32(const std::uint8_t* p) {
    // The top byte is widened before the shift because p[3] would otherwise promote to int, where
    // 0x80 << 24 does not fit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Keeps just the low `bytes` bytes of v, so a sign-extended 0xFFFF8001 with bytes = 2 appends 01
// 80.
void put(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace

Audio readWav(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::vector<std::uint8_t> d((std::istreambuf_iterator<char>(in)), {});
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) || std::memcmp(d.data() + 8, "WAVE", 4))
        throw std::runtime_error(path.string() + ": not a WAVE file");
    Audio a;
    int format = 0, bits = 0;
    bool have_fmt = false;
    for (std::size_t p = 12; p + 8 <= d.size();) {
        const std::uint32_t size = le32(&d[p + 4]);
        const std::size_t body = p + 8;
        // The body reads below rely on this check; the loop condition covers only the 8-byte chunk
        // header.
        if (body + size > d.size()) throw std::runtime_error(path.string() + ": truncated chunk");
        if (!std::memcmp(&d[p], "fmt ", 4) && size >= 16) {
            format = le16(&d[body]);
            a.channels = le16(&d[body + 2]);
            a.rate = static_cast<int>(le32(&d[body + 4]));
            bits = le16(&d[body + 14]);
            // 0xfffe is the extensible format, whose real code opens the sub-format field at
            // offset 24, hence the need for 26 bytes.
            if (format == 0xfffe && size >= 26) format = le16(&d[body + 24]);
            have_fmt = true;
        } else if (!std::memcmp(&d[p], "data", 4)) {
            if (!have_fmt || a.channels < 1)
                throw std::runtime_error(path.string() + ": data before fmt");
            if (format == 1 && bits == 16) {
                a.samples.resize(size / 2);
                for (std::size_t i = 0; i < a.samples.size(); ++i)
                    a.samples[i] = static_cast<std::int16_t>(le16(&d[body + 2 * i])) / 32768.0f;
            } else if (format == 3 && bits == 32) {
                a.samples.resize(size / 4);
                for (std::size_t i = 0; i < a.samples.size(); ++i) {
                    std::uint32_t u = le32(&d[body + 4 * i]);
                    std::memcpy(&a.samples[i], &u, 4);
                }
            } else {
                throw std::runtime_error(path.string() + ": only PCM16 and float32 are read");
            }
            return a;
        }
        // Chunks are padded to even length, and the pad byte is not counted in size: a 5-byte body
        // advances p by 8 + 6.
        p = body + size + (size & 1);
    }
    throw std::runtime_error(path.string() + ": no data chunk");
}

void writeWav16(const std::filesystem::path& path, const Audio& a) {
    std::vector<std::uint8_t> out;
    const auto data_bytes = static_cast<std::uint32_t>(a.samples.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // 36 is "WAVE" (4), the fmt chunk (8 + 16) and the data header (8); the first 8 bytes of the
    // file are not counted.
    put(out, 36 + data_bytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(out, 16, 4);
    put(out, 1, 2);
    put(out, static_cast<std::uint32_t>(a.channels), 2);
    put(out, static_cast<std::uint32_t>(a.rate), 4);
    put(out, static_cast<std::uint32_t>(a.rate * a.channels * 2), 4);
    put(out, static_cast<std::uint32_t>(a.channels * 2), 2);
    put(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put(out, data_bytes, 4);
    for (float s : a.samples) {
        // Clamping comes first so that loud samples saturate instead of wrapping in the 16-bit
        // cast. The scale gives -32767 to 32767, while readWav divides by 32768, so 1.0 reads back
        // as about 0.99997.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)), 2);
    }
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!f) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace zolvy::audio
