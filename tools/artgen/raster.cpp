/*
 * Wraps pixel buffers for cairo, codes PNG and JPEG in memory, and copies, blends and crops
 * pictures. Pixels travel as premultiplied ARGB words, so the PNG encoder divides colour by alpha
 * and the decoder multiplies it back, while JPEG output is laid on white and JPEG input comes back
 * opaque. Both libraries report fatal errors through callbacks that do not return: libpng's
 * throws, libjpeg's jumps back into the coding function, and the caller sees an ArtError either
 * way.
 */
#include "tools/artgen/raster.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

#include "tools/artgen/util.h"

namespace artgen {

CairoView::CairoView(Rgba& img) {
    // The surface borrows the pixels, so resizing img.px while the view lives would leave cairo
    // drawing into freed memory.
    surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(img.px.data()),
                                                  CAIRO_FORMAT_ARGB32, img.w, img.h, img.w * 4);
    cr = cairo_create(surface);
}

CairoView::~CairoView() {
    // The context goes first; the flush then brings pending drawing into the Rgba before the
    // surface is released.
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
}

// The caller owns the returned surface and has to destroy it.
cairo_surface_t* makeA8Surface(const Gray& g) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, g.w, g.h);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    // Cairo may pad A8 rows to a wider stride, while Gray has no padding, so the rows are copied
    // one by one.
    for (int y = 0; y < g.h; ++y)
        std::memcpy(data + size_t(y) * stride, &g.px[size_t(y) * g.w], g.w);
    cairo_surface_mark_dirty(s);
    return s;
}

Gray alphaOf(const Rgba& img) {
    Gray g(img.w, img.h);
    for (size_t i = 0; i < img.px.size(); ++i) g.px[i] = uint8_t(img.px[i] >> 24);
    return g;
}

namespace {

void pngWriteToString(png_structp png, png_bytep data, png_size_t len) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), len);
}
void pngFlush(png_structp) {}
// libpng requires that an error callback does not return. The exception ends the call, and the
// catch blocks in writePng and decodePng free the libpng structs before passing it on.
[[noreturn]] void pngError(png_structp, png_const_charp msg) {
    throw ArtError(std::string("png: ") + msg);
}
void pngWarning(png_structp, png_const_charp) {}

// `rows` holds h unpadded rows of w * channels bytes, and `channels` must agree with colorType,
// since libpng works out the row length from the type.
std::string writePng(int w, int h, int colorType, int channels, const std::vector<uint8_t>& rows) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    png_infop info = png_create_info_struct(png);
    try {
        png_set_write_fn(png, &out, pngWriteToString, pngFlush);
        png_set_compression_level(png, 6);
        png_set_IHDR(png, info, uint32_t(w), uint32_t(h), 8, colorType, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < h; ++y)
            png_write_row(png, const_cast<png_bytep>(&rows[size_t(y) * w * channels]));
        png_write_end(png, nullptr);
    } catch (...) {
        png_destroy_write_struct(&png, &info);
        throw;
    }
    png_destroy_write_struct(&png, &info);
    return out;
}

struct PngReadState {
    const std::string* bytes;
    size_t pos;
};
void pngReadFromString(png_structp png, png_bytep data, png_size_t len) {
    auto* st = static_cast<PngReadState*>(png_get_io_ptr(png));
    // png_error ends in pngError, which throws, so a short input does not reach the copy below.
    if (st->pos + len > st->bytes->size()) png_error(png, "truncated file");
    std::memcpy(data, st->bytes->data() + st->pos, len);
    st->pos += len;
}

}  // namespace

std::string encodePng(const Rgba& img) {
    std::vector<uint8_t> rows(size_t(img.w) * img.h * 4);
    for (size_t i = 0; i < img.px.size(); ++i) {
        uint32_t p = img.px[i];
        uint32_t a = p >> 24;
        uint8_t* o = &rows[i * 4];
        // Full transparency has no colour to recover, and dividing by its alpha would be a
        // division by zero.
        if (a == 0) {
            o[0] = o[1] = o[2] = o[3] = 0;
            continue;
        }
        // Undoes the premultiplication, rounded to nearest: channel 64 at alpha 128 gives (16320 +
        // 64) / 128 = 128. A channel greater than its alpha would exceed 255 and wrap.
        o[0] = uint8_t((((p >> 16) & 255) * 255 + a / 2) / a);
        o[1] = uint8_t((((p >> 8) & 255) * 255 + a / 2) / a);
        o[2] = uint8_t(((p & 255) * 255 + a / 2) / a);
        o[3] = uint8_t(a);
    }
    return writePng(img.w, img.h, PNG_COLOR_TYPE_RGBA, 4, rows);
}

std::string encodePngGray(const Gray& img) {
    return writePng(img.w, img.h, PNG_COLOR_TYPE_GRAY, 1, img.px);
}

Rgba decodePng(const std::string& bytes) {
    if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8))
        throw ArtError("not a PNG file");
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    png_infop info = png_create_info_struct(png);
    PngReadState st{&bytes, 0};
    Rgba img;
    try {
        png_set_read_fn(png, &st, pngReadFromString);
        png_read_info(png, info);
        // These transforms bring palette, grey, 16-bit and alpha-less files to 8-bit RGBA, which
        // the buffer of four bytes per pixel relies on; png_read_update_info must follow them to
        // put them into effect.
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
        png_read_update_info(png, info);
        int w = int(png_get_image_width(png, info)), h = int(png_get_image_height(png, info));
        std::vector<uint8_t> rows(size_t(w) * h * 4);
        std::vector<png_bytep> ptrs(h);
        for (int y = 0; y < h; ++y) ptrs[y] = &rows[size_t(y) * w * 4];
        png_read_image(png, ptrs.data());
        img = Rgba(w, h);
        for (size_t i = 0; i < img.px.size(); ++i) {
            const uint8_t* p = &rows[i * 4];
            uint32_t a = p[3];
            // Premultiplies with rounding: 128 at alpha 128 gives 16511 / 255 = 64, the value
            // encodePng turns back into 128.
            auto pm = [a](uint32_t c) { return (c * a + 127) / 255; };
            img.px[i] = (a << 24) | (pm(p[0]) << 16) | (pm(p[1]) << 8) | pm(p[2]);
        }
    } catch (...) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw;
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return img;
}

namespace {
struct JpegErr {
    // Must stay the first member: jpegErrorExit casts the address of mgr back to the whole
    // JpegErr.
    jpeg_error_mgr mgr;
    jmp_buf jump;
};
// Takes the place of libjpeg's default handler, which would exit the process.
void jpegErrorExit(j_common_ptr cinfo) {
    longjmp(reinterpret_cast<JpegErr*>(cinfo->err)->jump, 1);
}
}  // namespace

std::string encodeJpeg(const Rgba& img, int quality) {
    std::vector<uint8_t> rgb(size_t(img.w) * img.h * 3);
    for (size_t i = 0; i < img.px.size(); ++i) {
        uint32_t p = img.px[i];
        // On white a premultiplied channel just gains 255 - alpha: 64 at alpha 128 becomes 64 +
        // 127 = 191. The sum stays within 255 as long as no channel exceeds its alpha.
        uint32_t inv = 255 - (p >> 24);
        rgb[i * 3 + 0] = uint8_t(((p >> 16) & 255) + inv);
        rgb[i * 3 + 1] = uint8_t(((p >> 8) & 255) + inv);
        rgb[i * 3 + 2] = uint8_t((p & 255) + inv);
    }
    jpeg_compress_struct c{};
    JpegErr err{};
    c.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegErrorExit;
    unsigned char* buf = nullptr;
    unsigned long len = 0;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&c);
        free(buf);
        throw ArtError("jpeg encoding failed");
    }
    jpeg_create_compress(&c);
    jpeg_mem_dest(&c, &buf, &len);
    c.image_width = JDIMENSION(img.w);
    c.image_height = JDIMENSION(img.h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set before, and the quality and
    // sampling overrides come after.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, quality, TRUE);
    // Full-resolution chroma keeps the thin ink lines crisp against bright colours.
    for (int i = 0; i < c.num_components; ++i)
        c.comp_info[i].h_samp_factor = c.comp_info[i].v_samp_factor = 1;
    c.optimize_coding = TRUE;
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        JSAMPROW row = &rgb[size_t(c.next_scanline) * img.w * 3];
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    // jpeg_finish_compress has put the final address and length into buf and len; the buffer is
    // malloc memory, copied here and then freed.
    std::string out(reinterpret_cast<char*>(buf), len);
    free(buf);
    return out;
}

Rgba decodeJpeg(const std::string& bytes) {
    jpeg_decompress_struct d{};
    JpegErr err{};
    d.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegErrorExit;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&d);
        throw ArtError("not a readable JPEG file");
    }
    jpeg_create_decompress(&d);
    jpeg_mem_src(&d, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&d, TRUE);
    // jpeg_read_header picks a default output space, so this has to come after it and before
    // decompression starts.
    d.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d);
    Rgba img(int(d.output_width), int(d.output_height));
    std::vector<uint8_t> row(size_t(img.w) * 3);
    while (d.output_scanline < d.output_height) {
        int y = int(d.output_scanline);
        JSAMPROW r = row.data();
        jpeg_read_scanlines(&d, &r, 1);
        for (int x = 0; x < img.w; ++x)
            img.px[size_t(y) * img.w + x] = 0xff000000u | (uint32_t(row[x * 3]) << 16) |
                                            (uint32_t(row[x * 3 + 1]) << 8) | row[x * 3 + 2];
    }
    jpeg_finish_decompress(&d);
    jpeg_destroy_decompress(&d);
    return img;
}

std::pair<int, int> imageFileSize(const std::string& b) {
    auto u8 = [&](size_t i) { return uint32_t(uint8_t(b[i])); };
    // In a PNG the IHDR chunk comes first, with big-endian width at byte 16 and height at byte 20.
    if (b.size() >= 24 && std::memcmp(b.data(), "\x89PNG", 4) == 0)
        return {int((u8(16) << 24) | (u8(17) << 16) | (u8(18) << 8) | u8(19)),
                int((u8(20) << 24) | (u8(21) << 16) | (u8(22) << 8) | u8(23))};
    if (b.size() >= 4 && u8(0) == 0xff && u8(1) == 0xd8) {
        size_t i = 2;
        while (i + 9 < b.size()) {
            if (u8(i) != 0xff) return {0, 0};
            uint32_t marker = u8(i + 1);
            uint32_t len = (u8(i + 2) << 8) | u8(i + 3);
            // Frame headers use C0 to CF except C4, C8 and CC, which mark other segments. They
            // store the height before the width.
            if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 &&
                marker != 0xcc)
                return {int((u8(i + 7) << 8) | u8(i + 8)), int((u8(i + 5) << 8) | u8(i + 6))};
            // The length counts its own two bytes but not the marker: a segment at 2 with length
            // 16 leads to 20.
            i += 2 + len;
        }
    }
    return {0, 0};
}

// Overwrites the target, transparent pixels included, where over() blends.
void blit(Rgba& dst, const Rgba& src, int dx, int dy) {
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) {
            int tx = dx + x, ty = dy + y;
            if (tx < 0 || ty < 0 || tx >= dst.w || ty >= dst.h) continue;
            dst.px[size_t(ty) * dst.w + tx] = src.at(x, y);
        }
}

// Clipping is against dst only; the source region must lie inside src.
void over(Rgba& dst, const Rgba& src, int dx, int dy, int sx0, int sy0, int sw, int sh) {
    if (sw < 0) sw = src.w;
    if (sh < 0) sh = src.h;
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x) {
            int tx = dx + x, ty = dy + y;
            if (tx < 0 || ty < 0 || tx >= dst.w || ty >= dst.h) continue;
            uint32_t s = src.at(sx0 + x, sy0 + y), a = s >> 24;
            if (a == 0) continue;
            uint32_t& d = dst.px[size_t(ty) * dst.w + tx];
            uint32_t r = 0;
            // Runs over alpha as well as colour: 128 at alpha 128 on 255 gives 128 + 127 = 255.
            // The cap matters only when a source channel exceeds its alpha.
            for (int sh8 = 0; sh8 < 32; sh8 += 8) {
                uint32_t sc = (s >> sh8) & 255, dc = (d >> sh8) & 255;
                r |= std::min<uint32_t>(255, sc + (dc * (255 - a) + 127) / 255) << sh8;
            }
            d = r;
        }
}

Rgba cropOf(const Rgba& img, int x0, int y0, int w, int h) {
    Rgba out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.px[size_t(y) * w + x] = img.at(x0 + x, y0 + y);
    return out;
}

}  // namespace artgen
