/*
 * Takes manifests through loading, rendering, copying and descriptor writing into scratch folders,
 * then reads the files back to check sizes, frames and pixels. Malformed entries are caught by
 * parseManifest, while a descriptor that names an unknown image fails later, in writeDescriptors.
 * The shared art check at the end compares a list on disk with the names and sizes the code
 * expects. Descriptors hold 1x sizes, and the @2x image beside each must be exactly double.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tools/artgen/manifest.h"
#include "tools/artgen/packer.h"
#include "tools/artgen/raster.h"
#include "tools/artgen/shared_art.h"
#include "tools/artgen/util.h"

namespace artgen {
namespace {

namespace fs = std::filesystem;

fs::path scratch(const std::string& name) {
    fs::path p =
        fs::temp_directory_path() / ("zolvy_art_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(p);
    // Leaves an empty folder that exists, so a check can also be run on a tree with nothing in it.
    fs::create_directories(p);
    return p;
}

TEST(Manifest, MakesImagesCopiesListsAndSheets) {
    const fs::path art = fs::path(ZOLVY_SOURCE_DIR) / "tests/data/art/manifest";
    const fs::path res = scratch("manifest");
    Manifests m = loadManifests(art);
    ASSERT_EQ(m.images.size(), 4u);
    for (const auto& img : m.images) renderImage(img, art, res);
    for (const auto& c : m.copies) writeFileIfChanged(res / c.out, readFile(art / c.src));
    writeDescriptors(m, res);
    // Compares files on disk with their declared sizes, so it has to come after the rendering.
    EXPECT_TRUE(checkImageSizes(m, res).empty());

    EXPECT_EQ(imageFileSize(readFile(res / "res/tex_star.png")), (std::pair<int, int>{40, 40}));
    EXPECT_EQ(imageFileSize(readFile(res / "res/tex_star@2x.png")), (std::pair<int, int>{80, 80}));
    std::string jpg = readFile(res / "res/bg@2x.jpg");
    // A JPEG file begins with the byte 0xff. The cast matters because plain char may be signed,
    // which would make the value -1.
    EXPECT_EQ(uint8_t(jpg[0]), 0xff);
    EXPECT_EQ(imageFileSize(jpg), (std::pair<int, int>{128, 128}));
    EXPECT_EQ(readFile(res / "res/copied/star.svg"), readFile(art / "pics/star.svg"));

    auto list = nlohmann::json::parse(readFile(res / "res/common.json"));
    EXPECT_EQ(list["images"]["star"], nlohmann::json({"res/tex_star.png", 40, 40}));
    EXPECT_EQ(list["images"]["bg"], nlohmann::json({"res/bg.jpg", 64, 64}));

    auto sheet = nlohmann::json::parse(readFile(res / "res/paint/drops.json"));
    // Natural order puts f2 before f10, although "f10" sorts first as plain text. The index counts
    // from 1, so f2 is frames[0] below.
    EXPECT_EQ(sheet["frameIndex"]["f2"], 1);
    EXPECT_EQ(sheet["frameIndex"]["f10"], 2);
    const auto& f = sheet["frames"];
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0]["width"], 20);
    EXPECT_EQ(f[0]["height"], 30);
    std::vector<Rect> rects;
    for (const auto& r : f) rects.push_back({r["x"], r["y"], r["width"], r["height"]});
    int tw = sheet["sheetContentWidth"], th = sheet["sheetContentHeight"];
    // Rectangles and sheet size are both in 1x units; the two 2s ask for two pixels at the border
    // and between frames.
    EXPECT_TRUE(layoutIsClean(rects, tw, th, 2, 2));
    EXPECT_EQ(imageFileSize(readFile(res / "res/paint/drops.png")), (std::pair<int, int>{tw, th}));
    EXPECT_EQ(imageFileSize(readFile(res / "res/paint/drops@2x.png")),
              (std::pair<int, int>{2 * tw, 2 * th}));
    // The frame's pixels are the image's own.
    Rgba tex = decodePng(readFile(res / "res/paint/drops.png"));
    // The f2 frame is 20 x 30, so 10,20 lies inside it; in the texture the same pixel is at the
    // frame's corner plus that offset.
    Rgba drop = decodePng(readFile(res / "res/tmp/f2.png"));
    EXPECT_EQ(tex.at(rects[0].x + 10, rects[0].y + 20), drop.at(10, 20));

    // A file that is not at its declared size is named.
    writeFileIfChanged(res / "res/tex_star@2x.png", readFile(res / "res/tex_star.png"));
    auto faults = checkImageSizes(m, res);
    // Only the @2x file was overwritten, so its 1x partner must not be reported as well.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("res/tex_star@2x.png is 40 x 40, declared 80 x 80"),
              std::string::npos);
    fs::remove_all(res);
}

TEST(Manifest, RejectsMalformedEntriesNamingThem) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"images": [{"out": "res/a.png", "src": "a.svg", "w": 10}]})",
         "\"res/a.png\": \"h\" must be"},
        {R"({"images": [{"src": "a.svg", "w": 10, "h": 10}]})", "entry without \"out\""},
        {R"({"images": [{"out": "res/a.gif", "src": "a.svg", "w": 1, "h": 1}]})", ".png or .jpg"},
        {R"({"descriptors": [{"module": "res.x", "type": "atlas"}]})", "unknown type \"atlas\""},
        {R"({"descriptors": [{"module": "res.x", "type": "sheet", "texture": "res/x.png"}]})",
         "needs \"frames\""},
        {R"({"pictures": []})", "unknown section"},
        {R"({"copies": [{"out": "../x", "src": "a"}]})", "leaves its folder"},
    };
    for (const auto& c : cases) {
        // A new object for each case, so nothing a rejected manifest may have added reaches the
        // next one.
        Manifests m;
        try {
            parseManifest(nlohmann::json::parse(c.json), "art/x/images.json", m);
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const ArtError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
            // The text must also contain the path given to parseManifest, so that a reader can
            // tell which manifest to open.
            EXPECT_NE(what.find("art/x/images.json"), std::string::npos) << what;
        }
    }
}

TEST(Manifest, DescriptorNamingAnUnknownImageFails) {
    Manifests m;
    // Parsing has to accept this entry: it stands outside EXPECT_THROW, so an exception here would
    // fail the test.
    parseManifest(
        nlohmann::json::parse(
            R"({"descriptors": [{"module": "res.common", "type": "image_list", "images": {"back": "res/none.png"}}]})"),
        "m.json", m);
    const fs::path res = scratch("badlist");
    EXPECT_THROW(writeDescriptors(m, res), ArtError);
    fs::remove_all(res);
}

}  // namespace
}  // namespace artgen

namespace artgen {
namespace {

// Uses the scratch function above: unnamed namespaces reopened in one translation unit are the
// same namespace.
TEST(SharedArt, ListsThatExistMustMatchTheNamesAndSizes) {
    const fs::path res = scratch("shared");
    std::vector<std::string> warnings;
    // Art that is not there yet is no fault. An empty tree gives one warning for each expected
    // list and file.
    EXPECT_TRUE(checkSharedArt(res, warnings).empty());
    EXPECT_EQ(warnings.size(), expectedLists().size() + expectedFiles().size());

    nlohmann::json common;
    // Writes a list that matches in full, then spoils it in three ways: a wrong width, an erased
    // entry and a deleted @2x file. One-byte files will do, since the exact count of three shows
    // that their contents raise no fault.
    for (const auto& img : expectedLists()[0].images) {
        common["images"][img.name] = {img.file, img.w, img.h};
        writeFileIfChanged(res / img.file, "x");
        writeFileIfChanged(res / at2x(img.file), "x");
    }
    common["images"]["next"] = {"res/tex_next.png", 57, 58};
    common["images"].erase("close");
    writeFileIfChanged(res / "res/common.json", common.dump());
    fs::remove(res / "res/rays@2x.png");
    warnings.clear();
    auto faults = checkSharedArt(res, warnings);
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_EQ(faults[0], "res.common: \"close\" is missing");
    EXPECT_EQ(faults[1],
              "res.common: \"next\" is [\"res/tex_next.png\",57,58], expected "
              "[\"res/tex_next.png\",58,58]");
    EXPECT_EQ(faults[2], "res.common: \"rays\": file res/rays@2x.png is missing");
    fs::remove_all(res);
}

}  // namespace
}  // namespace artgen
