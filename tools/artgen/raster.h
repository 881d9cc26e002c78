// Pixel buffers and their PNG / JPEG encodings.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

// 8-bit coverage, one byte per pixel, no row padding.
struct Gray {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    Gray() = default;
    Gray(int width, int height) : w(width), h(height), px(size_t(width) * height, 0) {}
    uint8_t& at(int x, int y) { return px[size_t(y) * w + x]; }
    uint8_t at(int x, int y) const { return px[size_t(y) * w + x]; }
};

// Premultiplied ARGB in cairo's native layout (stride = 4 * w).
struct Rgba {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    Rgba() = default;
    Rgba(int width, int height) : w(width), h(height), px(size_t(width) * height, 0) {}
    uint32_t at(int x, int y) const { return px[size_t(y) * w + x]; }
    uint8_t alpha(int x, int y) const { return uint8_t(at(x, y) >> 24); }
};

// A cairo surface over an Rgba's pixels; the Rgba must outlive it.
struct CairoView {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    explicit CairoView(Rgba& img);
    ~CairoView();
    CairoView(const CairoView&) = delete;
    CairoView& operator=(const CairoView&) = delete;
};

// An A8 cairo surface holding a copy of a coverage buffer, for masking.
cairo_surface_t* makeA8Surface(const Gray& g);

Gray alphaOf(const Rgba& img);

// Copies src into dst at (dx, dy), clipped to dst.
void blit(Rgba& dst, const Rgba& src, int dx, int dy);
// Composites the region (sx0, sy0, sw, sh) of src over dst at (dx, dy); both premultiplied.
// sw, sh < 0: the whole of src.
void over(Rgba& dst, const Rgba& src, int dx, int dy, int sx0 = 0, int sy0 = 0, int sw = -1,
          int sh = -1);
// The pixels of `img` in the rectangle, which must lie inside it.
Rgba cropOf(const Rgba& img, int x, int y, int w, int h);

std::string encodePng(const Rgba& img);
std::string encodePngGray(const Gray& img);
// JPEG has no alpha: the picture is laid on white first.
std::string encodeJpeg(const Rgba& img, int quality);
Rgba decodePng(const std::string& bytes);
Rgba decodeJpeg(const std::string& bytes);
// Size from the file header, {0, 0} when it is no PNG / JPEG.
std::pair<int, int> imageFileSize(const std::string& bytes);

}  // namespace artgen
