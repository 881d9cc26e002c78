/*
 * Turns an image file into an SDL surface, but walks the file's structure first. decodeImageFile
 * chooses the format by extension, and checkPng, checkJpeg or checkBmp reads the headers through
 * readAt and passes the claimed size to sizeOk. The decoder runs after those checks pass, on the
 * same stream, rewound. Each refusal leaves its reason in a string that ends up in the log.
 */
#include "engine/gfx/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>

#include "engine/log/Log.h"

namespace eng {

void SurfaceDeleter::operator()(SDL_Surface* s) const {
    SDL_FreeSurface(s);
}

namespace {

struct RwCloser {
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
using RwPtr = std::unique_ptr<SDL_RWops, RwCloser>;

// True when all n bytes were read; a short read counts as a failure, so callers never look at a
// half-filled buffer.
bool readAt(SDL_RWops* rw, Sint64 at, std::uint8_t* out, std::size_t n) {
    return SDL_RWseek(rw, at, RW_SEEK_SET) == at && SDL_RWread(rw, out, 1, n) == n;
}
std::uint32_t be32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}
std::uint32_t be16(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 8 | p[1];
}
// Put together unsigned, so the top byte is not shifted into a sign bit; the result may be
// negative, as BMP heights can be.
std::int32_t le32(const std::uint8_t* p) {
    return std::int32_t(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                        std::uint32_t(p[3]) << 24);
}

// Takes long long because a PNG side is an unsigned 32-bit number, which an int could not hold.
bool sizeOk(long long w, long long h, std::string& why) {
    if (w < 1 || h < 1) {
        why = "it has no pixels";
        return false;
    }
    if (w > kMaxImageSide || h > kMaxImageSide) {
        why = "it is " + std::to_string(w) + " x " + std::to_string(h) + ", larger than " +
              std::to_string(kMaxImageSide) + " on a side";
        return false;
    }
    return true;
}

bool checkPng(SDL_RWops* rw, Sint64 size, std::string& why) {
    static const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::uint8_t h[24];
    // 24 bytes reach through the signature (8), the first chunk's length and type (4 + 4), and its
    // width and height (4 + 4).
    if (!readAt(rw, 0, h, sizeof h) || !std::equal(sig, sig + 8, h) ||
        SDL_memcmp(h + 12, "IHDR", 4) != 0) {
        why = "it is not a PNG file";
        return false;
    }
    if (!sizeOk(be32(h + 16), be32(h + 20), why)) return false;
    // Every chunk must fit in the file: a length past its end makes the decoder wait for,
    // or allocate, data that is not there.
    Sint64 at = 8;
    for (;;) {
        std::uint8_t c[8];
        if (!readAt(rw, at, c, sizeof c)) {
            why = "it ends without its last chunk";
            return false;
        }
        Sint64 len = be32(c);
        // A chunk is 12 bytes around its data: length, type and checksum. The header chunk at 8
        // with 13 data bytes puts the next one at 33.
        if (len > 0x7fffffff || at + 12 + len > size) {
            why = "a chunk claims " + std::to_string(len) + " bytes past the end of the file";
            return false;
        }
        // Bytes after the end chunk are not looked at.
        if (SDL_memcmp(c + 4, "IEND", 4) == 0) return true;
        at += 12 + len;
    }
}

// Steps from marker to marker until a frame header gives the size; the entropy-coded data after it
// is not walked.
bool checkJpeg(SDL_RWops* rw, Sint64 size, std::string& why) {
    std::uint8_t m[4];
    if (!readAt(rw, 0, m, 2) || m[0] != 0xff || m[1] != 0xd8) {
        why = "it is not a JPEG file";
        return false;
    }
    Sint64 at = 2;
    for (;;) {
        if (!readAt(rw, at, m, 4) || m[0] != 0xff) {
            why = "its header is damaged";
            return false;
        }
        std::uint8_t type = m[1];
        if (type == 0xff) {  // fill byte
            ++at;
            continue;
        }
        // A segment's length counts its own two bytes but not the two of the marker, so less than
        // 2 is impossible and at + 2 + len is the next marker.
        Sint64 len = be16(m + 2);
        if (len < 2 || at + 2 + len > size) {
            why = "a segment runs past the end of the file";
            return false;
        }
        // The frame headers are 0xc0..0xcf without three codes in that range that mean other
        // things: Huffman tables (c4), a reserved one (c8) and arithmetic conditioning (cc).
        bool sof = type >= 0xc0 && type <= 0xcf && type != 0xc4 && type != 0xc8 && type != 0xcc;
        if (sof) {
            std::uint8_t f[5];
            if (len < 7 || !readAt(rw, at + 4, f, sizeof f)) {
                why = "its frame header is damaged";
                return false;
            }
            // f holds the sample precision, then the height, then the width.
            return sizeOk(be16(f + 3), be16(f + 1), why);
        }
        // Scan data or the end of the image, reached before any frame header.
        if (type == 0xda || type == 0xd9) {
            why = "it has no frame header";
            return false;
        }
        at += 2 + len;
    }
}

bool checkBmp(SDL_RWops* rw, std::string& why) {
    std::uint8_t h[26];
    if (!readAt(rw, 0, h, sizeof h) || h[0] != 'B' || h[1] != 'M') {
        why = "it is not a BMP file";
        return false;
    }
    long long w, ht;
    if (le32(h + 14) == 12) {  // the old OS/2 header: 16-bit sizes
        w = h[18] | h[19] << 8;
        ht = h[20] | h[21] << 8;
    } else {
        w = le32(h + 18);
        ht = le32(h + 22);
        // ht is wider than the 32-bit field, so even the lowest value can be negated.
        if (ht < 0) ht = -ht;  // rows top-down
    }
    return sizeOk(w, ht, why);
}

}  // namespace

SurfacePtr decodeImageFile(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    const char* type = ext == ".png"                     ? "PNG"
                       : ext == ".jpg" || ext == ".jpeg" ? "JPG"
                       : ext == ".bmp"                   ? "BMP"
                                                         : nullptr;
    if (!type) {
        logError("cannot load image " + path + ": not a .png, .jpg or .bmp file");
        return nullptr;
    }
    RwPtr rw(SDL_RWFromFile(path.c_str(), "rb"));
    if (!rw) {
        logError("cannot load image " + path + ": " + SDL_GetError());
        return nullptr;
    }
    Sint64 size = SDL_RWsize(rw.get());
    std::string why;
    // The first letter of type picks the check. A size of 0 or an error skips them all and leaves
    // why empty, which the log line below reports as an empty file.
    bool ok = size > 0 && (type[0] == 'P'   ? checkPng(rw.get(), size, why)
                           : type[0] == 'J' ? checkJpeg(rw.get(), size, why)
                                            : checkBmp(rw.get(), why));
    if (!ok) {
        logError("cannot load image " + path + ": " + (why.empty() ? "it is empty" : why));
        return nullptr;
    }
    // The checks moved the read position, and the decoder starts from wherever the stream stands.
    SDL_RWseek(rw.get(), 0, RW_SEEK_SET);
    // The 0 tells SDL_image not to close the stream; rw does that on return.
    SurfacePtr s(IMG_LoadTyped_RW(rw.get(), 0, type));
    if (!s) {
        logError("cannot load image " + path + ": " + IMG_GetError());
        return nullptr;
    }
    return s;
}

}  // namespace eng
