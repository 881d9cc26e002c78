// The generated menu art as the screens place it: whole shapes inside their frames where a
// window can show a frame's edge, and pack labels centred on their ribbons.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>

#include "tools/artgen/raster.h"
#include "tools/artgen/util.h"

namespace {

namespace fs = std::filesystem;
using artgen::Rgba;

const fs::path kRes = fs::path(ZOLVY_TEST_RES) / "res";

Rgba load(const std::string& rel) {
    return artgen::decodePng(artgen::readFile(kRes / rel));
}

// Opaque pixels on the rows [y0, y1) of the left and right columns, and of row y0 itself.
int opaqueOnEdges(const Rgba& img, int y0, int y1, bool sides) {
    int n = 0;
    for (int x = 0; x < img.w; ++x) n += img.alpha(x, y0) > 0;
    if (sides)
        for (int y = y0; y < y1; ++y) n += (img.alpha(0, y) > 0) + (img.alpha(img.w - 1, y) > 0);
    return n;
}

class MenuArt : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fs::exists(kRes / "mainscreen/tex_tree.png")) GTEST_SKIP() << "no art built";
    }
};

// A 4:3 window shows the content area from y -60, a 16:10 one from -10: every cloud and the
// crown of the tree are seen whole, so no frame edge may cut them.
TEST_F(MenuArt, CloudsAndTheCrownAreDrawnWholeInsideTheirFrames) {
    for (const std::string sfx : {"", "@2x"}) {
        for (int n = 1; n <= 6; ++n) {
            const std::string file = "mainscreen/tex_cloud" + std::to_string(n) + sfx + ".png";
            const Rgba c = load(file);
            EXPECT_EQ(opaqueOnEdges(c, 0, c.h, true), 0) << file << " top or sides";
            int bottom = 0;
            for (int x = 0; x < c.w; ++x) bottom += c.alpha(x, c.h - 1) > 0;
            EXPECT_EQ(bottom, 0) << file << " bottom";
        }
        // The tree's ground runs off both sides below the crown, where no window looks.
        const Rgba t = load("mainscreen/tex_tree" + sfx + ".png");
        const int ground = t.h * 400 / 533;
        EXPECT_EQ(opaqueOnEdges(t, 0, ground, true), 0) << "tree" << sfx;
    }
}

// Each label is placed by its top-left corner; centred on its ribbon means the image is
// twice as wide and high as that corner is from the ribbon's centre, and its text's ink
// sits in the middle of the image.
TEST_F(MenuArt, PackLabelsCentreOnTheirRibbonsInEveryLanguage) {
    const auto plan =
        nlohmann::json::parse(artgen::readFile(ZOLVY_SOURCE_DIR "/art/text/sheets.json"));
    const auto sheet =
        nlohmann::json::parse(artgen::readFile(kRes / "packsscreen/packsscreen_atlas.json"));
    const Rgba tex = load("packsscreen/packsscreen_atlas.png");
    int labels = 0;
    for (const auto& s : plan["sheets"])
        for (const auto& f : s["frames"]) {
            if (s["module"] != "res.packsscreen.packsscreen_atlas") continue;
            const std::string text = f.value("text", "");
            if (text.rfind("txt_", 0) != 0 || !f.contains("cx")) continue;
            const double cx = f["cx"].get<double>(), cy = f["cy"].get<double>();
            for (const auto& [lang, at] : f["at"].items()) {
                SCOPED_TRACE(text + "_" + lang);
                const auto& r =
                    sheet["frames"][sheet["frameIndex"][text + "_" + lang].get<int>() - 1];
                const int x = r["x"].get<int>(), y = r["y"].get<int>(), w = r["width"].get<int>(),
                          h = r["height"].get<int>();
                EXPECT_DOUBLE_EQ(at[0].get<double>() + w / 2.0, cx);
                EXPECT_DOUBLE_EQ(at[1].get<double>() + h / 2.0, cy);
                EXPECT_GE(h, 25);
                EXPECT_LE(h, 68);
                int x0 = w, x1 = -1, y0 = h, y1 = -1;
                for (int yy = 0; yy < h; ++yy)
                    for (int xx = 0; xx < w; ++xx)
                        if (tex.alpha(x + xx, y + yy) > 64) {
                            x0 = std::min(x0, xx), x1 = std::max(x1, xx);
                            y0 = std::min(y0, yy), y1 = std::max(y1, yy);
                        }
                ASSERT_GE(x1, x0) << "an empty label";
                EXPECT_NEAR((x0 + x1 + 1) / 2.0, w / 2.0, 1.5);
                EXPECT_NEAR((y0 + y1 + 1) / 2.0, h / 2.0, 1.5);
                ++labels;
            }
        }
    EXPECT_EQ(labels, 40);
}

}  // namespace
