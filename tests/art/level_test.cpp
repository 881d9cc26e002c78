/*
 * Builds one small level from an SVG fixture and checks the written masks, atlas, descriptors and
 * thumbnails against its table, then tests touchMask, checkRecords, piecesInclude and the colour
 * pack's own table directly. The fixture suite runs buildLevel once, and its tests read the shared
 * result and the folder it filled, so they must leave both unchanged. Piece records use the pack's
 * coordinates, with the picture's corner at 58,54, while composed pictures start at 0,0. Tests
 * that build again do so in scratch folders of their own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "tools/artgen/compose.h"
#include "tools/artgen/level.h"
#include "tools/artgen/mask.h"
#include "tools/artgen/pipeline.h"
#include "tools/artgen/raster.h"
#include "tools/artgen/util.h"

namespace artgen {
namespace {

namespace fs = std::filesystem;

const char* kFixture = ZOLVY_SOURCE_DIR "/tests/data/art/cut_fixture.svg";

// The 200 x 150 picture has its corner at 58,54, so its right edge is 258 and its bottom 204. The
// tests below repeat these numbers as literals, which must change along with them.
LevelSpec fixtureSpec() {
    LevelSpec s{"t01", {}, 200, 150, 58, 54, Size{420, 420}};
    // The c3 names skip 3, 6 and 8, so a piece's place in the table cannot be read from its
    // number: c3-9 is the twelfth piece.
    s.groups = {{"c1", {"c1-1", "c1-2", "c1-3", "c1-4"}},
                {"c2", {"c2-1", "c2-2"}},
                {"c3", {"c3-1", "c3-2", "c3-4", "c3-5", "c3-7", "c3-9"}}};
    return s;
}

// The colour pack's rules over the fixture's picture.
const PackSpec& fixturePack() {
    static const PackSpec p = [] {
        PackSpec q = colorPack();
        q.levels = {fixtureSpec()};
        // Fixed rows hold named pieces of the colour pack to exact sizes and places, as the l01
        // checks below show. The fixture's pieces are not bound by them.
        q.fixed.clear();
        return q;
    }();
    return p;
}

// Removes what an earlier run may have left but does not create the folder. The process id keeps
// test processes that run at the same time apart.
fs::path scratch(const std::string& name) {
    fs::path p =
        fs::temp_directory_path() / ("zolvy_level_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(p);
    return p;
}

// Keys are paths relative to the root and values are whole file contents, so trees in different
// folders compare equal when they hold the same files with the same bytes.
std::map<std::string, std::string> tree(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) files[fs::relative(e.path(), root).string()] = readFile(e.path());
    return files;
}

class FixtureLevel : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = new fs::path(scratch("a"));
        // The output paths carry a "res/" prefix of their own, which is why files turn up under
        // res/res in the scratch folder.
        result_ = new LevelResult(buildLevel(fixturePack(), fixtureSpec(), readFile(kFixture),
                                             {*dir_ / "res", *dir_ / "thumbs"}));
    }
    static void TearDownTestSuite() {
        // The folder is removed first, while dir_ can still name it.
        fs::remove_all(*dir_);
        delete dir_;
        delete result_;
    }
    static fs::path* dir_;
    static LevelResult* result_;
};
fs::path* FixtureLevel::dir_ = nullptr;
LevelResult* FixtureLevel::result_ = nullptr;

TEST_F(FixtureLevel, RecordsFollowTheTable) {
    const auto& p = result_->pieces;
    // An ASSERT, because p[4] is read further down and needs the records to be there.
    ASSERT_EQ(p.size(), 12u);
    std::vector<std::string> names;
    for (const auto& r : p) names.push_back(r.path);
    EXPECT_EQ(names, (std::vector<std::string>{"c1-1", "c1-2", "c1-3", "c1-4", "c2-1", "c2-2",
                                               "c3-1", "c3-2", "c3-4", "c3-5", "c3-7", "c3-9"}));
    EXPECT_TRUE(checkRecords(fixturePack(), fixtureSpec(), p).empty());
    for (const auto& r : p) {
        EXPECT_GE(r.x, 58);
        EXPECT_GE(r.y, 54);
        // A piece may pass the picture by two pixels on the right and one at the bottom, so it can
        // reach x 260 and y 205 but may not start left of or above the corner.
        EXPECT_LE(r.x + r.w, 258 + 2);
        EXPECT_LE(r.y + r.h, 204 + 1);
    }
    // The tile drawn as its own element is one whole piece, exactly its rectangle.
    const PieceRecord& tile = p[4];
    EXPECT_EQ(tile.path, "c2-1");
    // The tile lies at 130,10 inside the picture; adding the picture's corner gives 188,64.
    EXPECT_EQ(tile.x, 58 + 130);
    EXPECT_EQ(tile.y, 54 + 10);
    EXPECT_EQ(tile.w, 50);
    EXPECT_EQ(tile.h, 40);
}

TEST_F(FixtureLevel, WritesMasksCoversAndDescriptors) {
    const fs::path res = *dir_ / "res";
    for (const auto& r : result_->pieces) {
        std::string mask = readFile(res / ("res/mask/res_color_t01_" + r.path + ".png"));
        EXPECT_EQ(imageFileSize(mask), (std::pair<int, int>{r.w, r.h})) << r.path;
        // White inside, black outside: the mask's centre row holds some of both for a round piece.
        Rgba m = decodePng(mask);
        int white = 0;
        // Pixels are packed with blue in the low byte, and 255 there counts as white. More than a
        // quarter of the piece's box has to be white.
        for (uint32_t px : m.px) white += (px & 255) == 255;
        EXPECT_GT(white, r.w * r.h / 4) << r.path;
    }
    auto atlas = nlohmann::json::parse(readFile(res / "res/color/t01/t01_atlas.json"));
    // The descriptor speaks in 1x units; the @2x texture is exactly twice as large, 840 for 420.
    EXPECT_EQ(atlas["sheetContentWidth"], 420);
    EXPECT_EQ(atlas["frames"].size(), 12u);
    // frameIndex counts from 1 in the table's order, so the last of the twelve pieces is 12.
    EXPECT_EQ(atlas["frameIndex"]["c1-1"], 1);
    EXPECT_EQ(atlas["frameIndex"]["c3-9"], 12);
    EXPECT_EQ(imageFileSize(readFile(res / "res/color/t01/t01_atlas@2x.png")),
              (std::pair<int, int>{840, 840}));
    auto paint = nlohmann::json::parse(readFile(res / "res/color/t01/t01_paint.json"));
    EXPECT_EQ(paint["images"]["paint"], nlohmann::json({"res/color/t01/paint.jpg", 200, 150}));
    EXPECT_EQ(imageFileSize(readFile(res / "res/color/t01/paint@2x.jpg")),
              (std::pair<int, int>{400, 300}));
}

// Drawn as the engine draws them (mask in white, its cover above), the masks change nothing.
TEST_F(FixtureLevel, MasksAreBinaryAndLightenNothingAtEitherScale) {
    const fs::path dir = *dir_ / "res/res/color/t01";
    std::map<std::string, Gray> masks;
    std::vector<PlacedPiece> with, without;
    for (const auto& r : result_->pieces) {
        Rgba m = decodePng(readFile(*dir_ / ("res/res/mask/res_color_t01_" + r.path + ".png")));
        // The map is filled completely before the next loop takes pointers into it, and std::map
        // does not move its elements, so the pointers stay valid to the end of the test.
        Gray& g = masks[r.path] = Gray(m.w, m.h);
        for (size_t i = 0; i < m.px.size(); ++i) {
            g.px[i] = uint8_t(m.px[i] & 255);
            ASSERT_TRUE(g.px[i] == 0 || g.px[i] == 255) << r.path;
        }
    }
    for (const auto& r : result_->pieces) {
        // Subtracting the corner turns pack coordinates into picture coordinates. The second list
        // has null masks and so composes the covers alone.
        with.push_back({r.x - 58, r.y - 54, r.frame, &masks.at(r.path)});
        without.push_back({r.x - 58, r.y - 54, r.frame, nullptr});
    }
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const std::string sfx = scale == 1 ? "" : "@2x";
        Rgba picture = decodeJpeg(readFile(dir / ("paint" + sfx + ".jpg")));
        Rgba atlas = decodePng(readFile(dir / ("t01_atlas" + sfx + ".png")));
        Rgba a = composeCovered(picture, atlas, scale, with);
        Rgba b = composeCovered(picture, atlas, scale, without);
        int lighter = 0;
        // Compares the three colour channels and leaves out alpha. Only brighter values count:
        // white showing past a cover's edge would lift a channel above the same pixel composed
        // without masks.
        for (size_t i = 0; i < a.px.size(); ++i)
            for (int sh = 0; sh < 24; sh += 8)
                lighter += ((a.px[i] >> sh) & 255) > ((b.px[i] >> sh) & 255);
        EXPECT_EQ(lighter, 0);
    }
}

TEST(TouchMask, OnlyWhereTheCoverIsOpaqueWithAPixelToSpare) {
    // A 6 x 5 cover, opaque but for a soft right column and one soft pixel at 2x.
    Gray c1(6, 5), c2(12, 10);
    for (auto& v : c1.px) v = 255;
    for (auto& v : c2.px) v = 255;
    for (int y = 0; y < 5; ++y) c1.at(5, y) = 200;
    c2.at(2, 7) = 254;
    // The margin of one 1x pixel is two pixels at 2x. Pixel (2, 2) spans 2x columns and rows 4 to
    // 5, so it needs 2 to 7 of each to be opaque, which takes in (2, 7). Pixel (3, 2) needs
    // columns 4 to 9 and stays white.
    Gray m = touchMask(c1, c2, 7, 5);  // one unit wider than the cover
    // Never at the edge or beside the soft column; the soft 2x pixel (2, 7) lies within 1x
    // pixels (1, 3) and (2, 3) with their one pixel of margin, and so within (1..2, 2..3).
    const char* want[] = {"0000000",  //
                          "0111000",  //
                          "0001000",  //
                          "0001000",  //
                          "0000000"};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(m.at(x, y), want[y][x] == '1' ? 255 : 0) << x << "," << y;
}

TEST_F(FixtureLevel, CoveredViewShowsNoColourAndFinishedViewDoes) {
    Rgba first = decodePng(readFile(*dir_ / "thumbs/color_t01_first.png"));
    Rgba end = decodePng(readFile(*dir_ / "thumbs/color_t01_end.png"));
    auto saturated = [](const Rgba& img) {
        int n = 0;
        for (uint32_t p : img.px) {
            int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            // The gap between the strongest and weakest channel measures colour: a grey gives 0,
            // #ff5000 gives 255. The comparison binds tighter than +=, so n grows by one for each
            // pixel above 60.
            n += std::max({r, g, b}) - std::min({r, g, b}) > 60;
        }
        return n;
    };
    EXPECT_EQ(saturated(first), 0);
    EXPECT_GT(saturated(end), 200 * 150 / 2);
}

TEST_F(FixtureLevel, SameSourceGivesSameBytes) {
    fs::path other = scratch("b");
    buildLevel(fixturePack(), fixtureSpec(), readFile(kFixture), {other / "res", other / "thumbs"});
    // Thumbnails are compared too, so output that depended on the folder's name would show up as a
    // difference.
    EXPECT_EQ(tree(*dir_), tree(other));
    fs::remove_all(other);
}

TEST(Level, FaultsNameTheLevelAndItem) {
    struct Case {
        const char* what;
        LevelSpec spec;
        std::string svg;
        const char* message;
    };
    const std::string good = readFile(kFixture);
    LevelSpec fewer = fixtureSpec();
    fewer.groups[0].names = {"c1-1"};  // the ball and the box cannot be one piece
    LevelSpec tiny = fixtureSpec();
    tiny.texture = Size{120, 120};
    LevelSpec wide = fixtureSpec();
    wide.picW = 210;
    LevelSpec fourGroups = fixtureSpec();
    fourGroups.groups.push_back({"c4", {"c4-1"}});
    std::string wrongColour = good;
    // Changes the first match only. If the fixture no longer held this colour, find would give
    // npos and replace would throw std::out_of_range.
    wrongColour.replace(wrongColour.find("#ff5000"), 7, "#ff5500");
    const Case cases[] = {
        {"areas", fewer, good, "t01: c1: the group has 2 separate areas but only 1 piece(s)"},
        {"texture", tiny, good, "t01: the 12 covers"},
        {"size", wide, good,
         "t01: picture.svg has viewBox \"0 0 200 150\", the picture is \"0 0 210 150\""},
        {"group", fourGroups, good, "t01: picture.svg has no <g id=\"c4\">"},
        {"colour", fixtureSpec(), wrongColour, "t01: c2 is painted #ff5500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path d = scratch(c.what);
        try {
            // ADD_FAILURE records the failure without leaving the test, so the scratch folder is
            // removed on both paths.
            buildLevel(fixturePack(), c.spec, c.svg, {d / "res", d / "thumbs"});
            ADD_FAILURE() << "no fault";
        } catch (const ArtError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        fs::remove_all(d);
    }
}

TEST(Level, RecordChecksCatchBoundsAndFixedRows) {
    const PackSpec& pack = colorPack();
    const LevelSpec& l01 = pack.levels[0];
    std::vector<PieceRecord> rs;
    // Numbers in a record run width, height, x, y, then the cover's width and height. Records
    // follow the table's order, so rs[3] below is c1-4, whose cover is one pixel narrower than the
    // piece.
    for (const auto& g : l01.groups)
        for (const auto& n : g.names) rs.push_back({g.key, n, 40, 40, 100, 100, 40, 40, {}});
    rs[0] = {"c1", "c1-1", 125, 129, 58, 54, 125, 129, {}};
    rs[3] = {"c1", "c1-4", 82, 89, 93, 244, 81, 89, {}};
    EXPECT_TRUE(checkRecords(pack, l01, rs).empty());
    rs[3].w = 81;
    rs[5].x = 560;  // 560 + 40 passes the picture's right edge (590) by more than 2
    rs[6].y = 52;
    auto faults = checkRecords(pack, l01, rs);
    // Captures faults by reference, so the same lambda searches the new list once faults is
    // assigned again.
    auto has = [&](const std::string& s) {
        for (const auto& f : faults)
            if (f.find(s) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("l01: c1-4 must be 82x89 at 93,244 (cover 81x89), got 81x89"));
    EXPECT_TRUE(has("l01: c1-6 (40x40 at 560,100) leaves the picture's rectangle"));
    EXPECT_TRUE(has("l01: c1-7 (40x40 at 100,52) leaves the pack's bounds"));
    // The last record belongs to c3, so its count drops from 11 to 10.
    rs.pop_back();
    faults = checkRecords(pack, l01, rs);
    EXPECT_TRUE(has("l01: c3 has 10 pieces, the table counts 11"));
}

TEST(Level, PackTableAddsUp) {
    int total = 0;
    for (const auto& l : colorPack().levels) total += l.pieceCount();
    EXPECT_EQ(total, colorPack().total);
    const auto& c3 = colorPack().levels[0].groups[2].names;
    // The group skips 8 and 11, so eleven names run up to 13. In natural order c3-9 stands before
    // c3-10.
    EXPECT_EQ(c3, (std::vector<std::string>{"c3-1", "c3-2", "c3-3", "c3-4", "c3-5", "c3-6", "c3-7",
                                            "c3-9", "c3-10", "c3-12", "c3-13"}));
}

TEST(Level, PiecesIncludeLines) {
    LevelResult r;
    r.level = "l01";
    r.pieces.push_back({"c1", "c1-1", 125, 129, 58, 54, 125, 129, {}});
    // l02 is passed by name alone, without records, and must still be mentioned in the text.
    std::string inc = piecesInclude("color", {r}, {"l02"});
    EXPECT_NE(inc.find("// Generated"), std::string::npos);
    // The line ends with the position; cover size and frame are left out.
    EXPECT_NE(inc.find("ZOLVY_PIECE(\"color\", \"l01\", \"c1\", \"c1-1\", 125, 129, 58, 54)\n"),
              std::string::npos);
    EXPECT_NE(inc.find("l02"), std::string::npos);
}

}  // namespace
}  // namespace artgen
