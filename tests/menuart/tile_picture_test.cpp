// How a level tile's window shows its picture: cropped to fill it, or whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tools/artgen/text/look.h"

namespace {

namespace fs = std::filesystem;

// A wide drawing, four times as wide as high, filled edge to edge.
fs::path wideDrawing() {
    const fs::path p =
        fs::temp_directory_path() / ("zolvy_tile_" + std::to_string(::getpid()) + ".svg");
    std::ofstream(p)
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"50\" "
           "viewBox=\"0 0 200 50\"><rect width=\"200\" height=\"50\" fill=\"#ff0000\"/>"
           "</svg>";
    return p;
}

// Alpha of the 100 x 100 window after drawing into it, at a few points.
struct Drawn {
    int top, middle, leftEdge, rightEdge;
};

Drawn draw(const fs::path& svg, bool whole) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 100);
    cairo_t* cr = cairo_create(s);
    std::string error;
    EXPECT_TRUE(textgen::drawSvgCover(cr, svg.string(), 0, 0, 100, 100, 0, &error, whole)) << error;
    cairo_surface_flush(s);
    const unsigned char* px = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    auto alpha = [&](int x, int y) { return int(px[y * stride + x * 4 + 3]); };
    Drawn d{alpha(50, 5), alpha(50, 50), alpha(1, 50), alpha(98, 50)};
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return d;
}

TEST(TilePicture, CoverFillsTheWindowAndWholeKeepsTheDrawingEntire) {
    const fs::path svg = wideDrawing();
    // Cover: the drawing is scaled until it fills the window, so nothing is left empty.
    const Drawn cover = draw(svg, false);
    EXPECT_EQ(cover.top, 255);
    EXPECT_EQ(cover.middle, 255);
    // Whole: both ends of the drawing show, and the window above and below it stays clear.
    const Drawn whole = draw(svg, true);
    EXPECT_EQ(whole.top, 0);
    EXPECT_EQ(whole.middle, 255);
    EXPECT_EQ(whole.leftEdge, 255);
    EXPECT_EQ(whole.rightEdge, 255);
    fs::remove(svg);
}

}  // namespace
