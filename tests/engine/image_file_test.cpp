/*
 * Loads images from files written on the spot and checks what the engine returns, logs and keeps.
 * The byte builders compose headers by hand, so a file can claim any size without holding its
 * pixels. The fixture supplies a directory and a running Harness; each test writes its files
 * there, asks the engine for images, masks or sheets, then looks at the log, the texture or the
 * decode counter.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/gfx/ImageFile.h"
#include "engine/headless/Harness.h"
#include "tests/engine/EngineTestUtil.h"

using namespace eng;
using namespace enginetest;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Most significant byte first, as PNG stores its numbers: 8193 becomes 0, 0, 0x20, 0x01.
void put32(Bytes& b, std::uint32_t v) {
    for (int s : {24, 16, 8, 0}) b.push_back(std::uint8_t(v >> s));
}

// The checksum of a PNG chunk, worked out bit by bit without a table. It starts from all ones and
// is inverted at the end, so no bytes at all give 0.
std::uint32_t crc32(const std::uint8_t* p, std::size_t n) {
    std::uint32_t c = 0xffffffffu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        // 0u - (c & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is mixed in without a branch.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1)));
    }
    return ~c;
}

// A chunk with its true length and checksum, unless claimLength says otherwise.
void chunk(Bytes& b, const char* type, const Bytes& data, std::int64_t claimLength = -1) {
    put32(b, claimLength >= 0 ? std::uint32_t(claimLength) : std::uint32_t(data.size()));
    // An index and not a pointer, because the inserts below may move the buffer.
    std::size_t from = b.size();
    b.insert(b.end(), type, type + 4);
    b.insert(b.end(), data.begin(), data.end());
    // The checksum covers the type and the data but not the length, so a chunk with a false length
    // still has a correct checksum and can only be caught by its length.
    put32(b, crc32(&b[from], b.size() - from));
}

// A well-formed PNG header for w x h, then whatever extra chunks, then the end.
Bytes png(std::uint32_t w, std::uint32_t h, const std::function<void(Bytes&)>& extra = {}) {
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes ihdr;
    put32(ihdr, w);
    put32(ihdr, h);
    for (std::uint8_t v : {8, 6, 0, 0, 0}) ihdr.push_back(v);  // 8-bit RGBA
    chunk(b, "IHDR", ihdr);
    // Extra chunks go in here because IHDR has to be the first chunk, and a reader meets them
    // before any picture data.
    if (extra) extra(b);
    // One row of a 1-pixel-wide image, deflated (stored): enough for a decoder to start.
    chunk(b, "IDAT", {0x78, 0x01, 0x01, 0x05, 0x00, 0xfa, 0xff, 0, 0, 0, 0, 0, 0, 5, 0, 1});
    chunk(b, "IEND", {});
    return b;
}

Bytes jpegClaiming(int w, int h) {
    Bytes b = {0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, 'J', 'F', 'I', 'F',
               0,    1,    1,    0,    0,    1,    0,   1,   0,   0};
    // The frame header holds the height before the width, two bytes each: 9000 becomes 0x23, 0x28.
    // No scan follows it, so the size is only a claim.
    Bytes sof = {0xff,
                 0xc0,
                 0x00,
                 0x11,
                 8,
                 std::uint8_t(h >> 8),
                 std::uint8_t(h),
                 std::uint8_t(w >> 8),
                 std::uint8_t(w),
                 3,
                 1,
                 0x11,
                 0,
                 2,
                 0x11,
                 1,
                 3,
                 0x11,
                 1};
    b.insert(b.end(), sof.begin(), sof.end());
    b.insert(b.end(), {0xff, 0xd9});
    return b;
}

// Just the 54 bytes of headers, with no pixels after them. Fields not set below stay zero.
Bytes bmpClaiming(int w, int h) {
    Bytes b(54, 0);
    b[0] = 'B';
    b[1] = 'M';
    // BMP numbers are stored least significant byte first, the reverse of put32.
    auto le = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
    };
    le(2, 54);
    le(10, 54);
    le(14, 40);
    le(18, std::uint32_t(w));
    // A negative height means rows stored from the top down. The cast keeps its bit pattern, so
    // -10000 is read back as negative and reported as 10000 rows.
    le(22, std::uint32_t(h));
    b[26] = 1;
    b[28] = 32;
    return b;
}

void write(const std::filesystem::path& p, const Bytes& b) {
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anyone reads it. Empty bytes still create a file, which the empty.png case needs.
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

struct ImageFileTest : ::testing::Test {
    void SetUp() override {
        dir = tempDir();
        h = std::make_unique<Harness>(config());
        // A fatal failure here keeps the test body from running without a working engine.
        ASSERT_TRUE(h->ok());
    }
    std::filesystem::path dir;
    std::unique_ptr<Harness> h;
};

}  // namespace

// Files whose content lies about what they are, or claims far more than it holds, are
// refused from their header, quickly and without the memory they claim; every entry point
// that reads images says why and gives nothing.
TEST_F(ImageFileTest, HostileFilesAreRefusedFromTheirHeader) {
    // cut.png keeps the first 40 bytes: 8 of signature, 25 of IHDR chunk, and 7 of the next chunk,
    // which therefore breaks off inside its type.
    const Bytes whole = png(1, 1);
    Bytes xcf = {'g', 'i', 'm', 'p', ' ', 'x', 'c', 'f', ' ', 'v', '0', '1', '1', 0};
    for (int i = 0; i < 6; ++i) put32(xcf, i < 2 ? 0xffffff : 0x40000000u);
    struct Case {
        const char* file;
        Bytes bytes;
        const char* why;
    } cases[] = {
        {"gimp.png", xcf, "not a PNG"},
        {"huge.png", png(16000, 16000), "16000 x 16000"},
        {"wide.png", png(8193, 1), "larger than 8192"},
        {"claims.png",
         png(1, 1,
             [](Bytes& b) {
                 // Three bytes of data that claim about 2 GB.
                 chunk(b, "tEXt", {'a', 0, 'b'}, 0x7ffffff0);
             }),
         "past the end"},
        {"cut.png", Bytes(whole.begin(), whole.begin() + 40), "last chunk"},
        {"huge.jpg", jpegClaiming(9000, 100), "9000 x 100"},
        {"huge.bmp", bmpClaiming(100, -10000), "100 x 10000"},
        {"empty.png", {}, "empty"},
        {"pixels.gif", png(1, 1), "not a .png"},
        {"png.jpg", png(1, 1), "not a JPEG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto path = (dir / c.file).string();
        write(path, c.bytes);
        // Made anew for each case, so a message about one file cannot satisfy the check for the
        // next.
        LogCapture cap;
        EXPECT_EQ(h->engine().newImage(path, 10, 10), nullptr);
        EXPECT_EQ(h->engine().newMask(path), nullptr);
        EXPECT_TRUE(cap.mentions(c.file)) << "no message names the file";
        EXPECT_TRUE(cap.mentions(c.why)) << (cap.errors.empty() ? "" : cap.errors.front());
    }
}

TEST_F(ImageFileTest, FilesOfEveryTypeUpToTheLimitLoad) {
    // 8192 is the longest side accepted; wide.png above, one pixel longer, is refused.
    ASSERT_TRUE(writeSolidPng(dir / "long.png", 8192, 1, {1, 0, 0, 1}));
    // The extension is matched whatever its case.
    ASSERT_TRUE(writeSolidPng(dir / "Upper.PNG", 3, 2, {1, 0, 0, 1}));
    auto long_ = h->engine().newImage((dir / "long.png").string(), 10, 10);
    ASSERT_TRUE(long_);
    EXPECT_EQ(long_->texture()->width(), 8192);
    EXPECT_TRUE(h->engine().newImage((dir / "Upper.PNG").string(), 10, 10));
    // BMP and JPEG through their own decoders (SDL writes both).
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 3, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(s);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 255, 0, 255));
    ASSERT_EQ(SDL_SaveBMP(s, (dir / "g.bmp").string().c_str()), 0);
    ASSERT_EQ(IMG_SaveJPG(s, (dir / "g.jpeg").string().c_str(), 90), 0);
    SDL_FreeSurface(s);
    // The sides differ, 4 and 3, so a decoder that swapped them would be noticed.
    for (const char* f : {"g.bmp", "g.jpeg"}) {
        auto img = h->engine().newImage((dir / f).string(), 4, 3);
        ASSERT_TRUE(img) << f;
        EXPECT_EQ(img->texture()->width(), 4) << f;
        EXPECT_EQ(img->texture()->height(), 3) << f;
    }
}

// A picture made, dropped and made again (a blink, a repeated sprite) decodes its file once
// while the scene lasts; so does a file that failed. A scene change frees what nobody shows.
TEST_F(ImageFileTest, TexturesStayDecodedUntilTheSceneChanges) {
    ASSERT_TRUE(writeSolidPng(dir / "lid.png", 8, 4, {1, 0, 0, 1}));
    Engine& e = h->engine();
    const auto lid = (dir / "lid.png").string();
    const auto missing = (dir / "missing.png").string();
    e.renderContext().resetStats();
    // A weak pointer watches the texture without keeping it alive; a shared one would make the
    // expiry check below fail.
    std::weak_ptr<Texture> first;
    for (int i = 0; i < 5; ++i) {
        auto sheet = e.newImageSheet(lid, {{0, 0, 4, 4}, {4, 0, 4, 4}}, 8, 4);
        ASSERT_TRUE(sheet);
        auto sp = e.newSprite(sheet, {{"blink", 1, 2, {}, 100, 1}});
        e.sceneLayer().insert(sp);
        sp->play();
        h->frames(4);
        // With the sprite gone and the sheet ending with this pass, the test holds no reference,
        // so the next pass can only save a decode if the engine kept the texture.
        sp->removeSelf();
        if (i == 0) first = sheet->texture();
        EXPECT_EQ(e.newImage(missing, 1, 1), nullptr);
    }
    EXPECT_EQ(e.renderContext().stats().decodes, 2);  // lid.png and missing.png, once each

    struct Plain : Scene {};
    e.scenes().registerScene("a", [] { return std::make_unique<Plain>(); });
    e.scenes().gotoScene("a");
    h->frames(1);
    EXPECT_TRUE(first.expired());
    e.renderContext().resetStats();
    EXPECT_TRUE(e.newImage(lid, 1, 1));
    EXPECT_EQ(e.newImage(missing, 1, 1), nullptr);
    // The remembered failure is dropped along with the texture, so both files are tried again: 2,
    // not 1.
    EXPECT_EQ(e.renderContext().stats().decodes, 2);
}
