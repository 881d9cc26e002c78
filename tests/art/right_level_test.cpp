/*
 * Builds a level of two pieces from SVG text made in the test and checks its records, atlas
 * frames, masks and picture list. Further tests spoil one input at a time and look for the level
 * and piece in the ArtError text. The later tests read the built res tree and are skipped when it
 * is absent; the skeleton tests copy its JSON files to a scratch folder and damage only the copy.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "tools/artgen/level.h"
#include "tools/artgen/raster.h"
#include "tools/artgen/right_level.h"
#include "tools/artgen/util.h"

namespace artgen {
namespace {

namespace fs = std::filesystem;

// l02 places no object images and has no end picture, so a fixture can stand in for its art.
LevelSpec fixtureSpec(Size texture = {200, 120}) {
    // The picture is 200 x 100 with its corner at 100,60. Only the atlas size is open to change;
    // the default has room for the 120 x 80 and 60 x 60 frames side by side.
    return {"l02", {{"c1", {"c1-1"}}, {"c6", {"c6-1"}}}, 200, 100, 100, 60, texture};
}

// A red field with a blue ball drawn over it, and a dark stripe across the field only.
std::string fixtureSvg(
    const std::string& field = "#ff0000", const std::string& extra = "",
    const std::string& ball = "<circle id=\"c6-1\" cx=\"250\" cy=\"110\" r=\"30\"/>") {
    // The viewBox starts at 100 60, so SVG coordinates equal those in the records. The field spans
    // 110 to 230 across and the ball 220 to 280, which leaves ten columns where they overlap. The
    // ball takes its fill from the group around it, while extra follows that group and does not.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\" "
           "viewBox=\"100 60 200 100\"><g id=\"paint\">"
           "<rect id=\"c1-1\" x=\"110\" y=\"70\" width=\"120\" height=\"80\" fill=\"" +
           field +
           "\"/><rect x=\"110\" y=\"100\" width=\"40\" height=\"8\" fill=\"#202020\"/>"
           "<g fill=\"#2a68cf\">" +
           ball + "</g>" + extra + "</g></svg>";
}

fs::path scratch(const std::string& name) {
    // The folder is cleared but not created. The process id in its name keeps parallel test
    // processes out of each other's files.
    fs::path p =
        fs::temp_directory_path() / ("zolvy_right_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(p);
    return p;
}

uint32_t pixel(const Rgba& img, int x, int y) {
    return img.at(x, y);
}

TEST(RightLevel, FramesAreThePiecesAsColouredAndLaterPiecesCutTheirHoles) {
    const fs::path dir = scratch("frames");
    const LevelResult r =
        buildRightLevel(rightPack(), fixtureSpec(), fixtureSvg(), {dir / "res", dir / "thumbs"});
    ASSERT_EQ(r.pieces.size(), 2u);
    const PieceRecord& field = r.pieces[0];
    const PieceRecord& ball = r.pieces[1];
    EXPECT_EQ(field.path, "c1-1");
    // The box stays 120 x 80 although the ball cuts into it: the cut reaches only part of the
    // right edge, so all four sides still have pixels.
    EXPECT_EQ((std::vector<int>{field.x, field.y, field.w, field.h}),
              (std::vector<int>{110, 70, 120, 80}));
    EXPECT_EQ((std::vector<int>{ball.x, ball.y, ball.w, ball.h}),
              (std::vector<int>{220, 80, 60, 60}));

    const Rgba atlas = decodePng(readFile(dir / "res/res/right/l02/l02_atlas.png"));
    // Turns a point of the picture into a point of the atlas: 180,80 on the field is 70,10 inside
    // its frame.
    auto at = [&](const PieceRecord& p, int x, int y) {
        return pixel(atlas, p.frame.x + x - p.x, p.frame.y + y - p.y);
    };
    // Tinted as the game smears it, each frame reads as the smear's colour, not its own,
    // and keeps its dark line work.
    auto tinted = [](uint32_t px, int tr, int tg, int tb) {
        return std::vector<int>{int((px >> 16) & 255) * tr / 255, int((px >> 8) & 255) * tg / 255,
                                int(px & 255) * tb / 255};
    };
    // Tinting multiplies channels, so a frame kept in plain #ff0000 would come out as 129,0,0. The
    // check passes only if the frame holds a light shade whose green is at least 177.
    const auto green = tinted(at(field, 180, 80), 129, 218, 17);
    EXPECT_GT(green[1], 150);
    EXPECT_GT(green[1], green[0] + 40);
    // Here the plain #2a68cf would give 42,86,36, too dark for both lower limits.
    const auto yellow = tinted(at(ball, 250, 110), 255, 212, 45);
    EXPECT_GT(yellow[0], 150);
    EXPECT_GT(yellow[1], 150);
    EXPECT_LT(yellow[2], 60);
    EXPECT_EQ(at(field, 130, 104), 0xff202020u);  // line work as drawn
    // The point is 22 pixels from the ball's centre, within its radius of 30, so the field must be
    // fully transparent there.
    EXPECT_EQ(at(field, 228, 110) >> 24, 0u);     // where the ball lies above it
    // This corner of the frame is 28 pixels across and 28 down from the centre, almost 40 away.
    EXPECT_EQ(at(ball, 222, 82) >> 24, 0u);       // outside the round piece

    // Masks: exactly the record's size, binary, white only where the frame is opaque.
    for (const auto& p : r.pieces) {
        const Rgba m = decodePng(readFile(dir / ("res/res/mask/res_right_l02_" + p.path + ".png")));
        ASSERT_EQ(m.w, p.w);
        ASSERT_EQ(m.h, p.h);
        int white = 0;
        for (int y = 0; y < m.h; ++y)
            for (int x = 0; x < m.w; ++x) {
                const uint32_t v = m.at(x, y) & 255;
                ASSERT_TRUE(v == 0 || v == 255) << p.path;
                // Black mask pixels ask nothing of the frame: a mask may be smaller than the
                // opaque area but must not reach beyond it.
                if (!v) continue;
                ++white;
                EXPECT_EQ(pixel(atlas, p.frame.x + x, p.frame.y + y) >> 24, 255u) << p.path;
            }
        // The ball fills about 2827 of its box's 3600 pixels, which leaves the mask room to be
        // somewhat smaller than the piece.
        EXPECT_GT(white, p.w * p.h / 2) << p.path;
    }
    const auto paint = nlohmann::json::parse(readFile(dir / "res/res/right/l02/l02_paint.json"));
    EXPECT_EQ(paint["images"],
              nlohmann::json::parse(R"({"paint": ["res/right/l02/tex_paint.png", 200, 100]})"));
    EXPECT_EQ(imageFileSize(readFile(dir / "res/res/right/l02/tex_paint@2x.png")),
              (std::pair<int, int>{400, 200}));
    fs::remove_all(dir);
}

TEST(RightLevel, FaultsNameTheLevelAndThePiece) {
    // The small atlas fails both ways round: side by side the frames need a width of 180, stacked
    // a height of 140, and it is 150 x 120. In the viewBox case the group is empty too, so the
    // viewBox has to be reported ahead of the undrawn pieces.
    struct Case {
        const char* what;
        std::string svg;
        Size texture;
        const char* expected;
    } cases[] = {
        {"a piece off its palette colour",
         fixtureSvg("#00ff00"),
         {200, 120},
         "l02: c1-1 is painted #00ff00"},
        {"a piece not drawn", fixtureSvg("#ff0000", "", ""), {200, 120}, "l02: c6-1 is not drawn"},
        {"a piece the table lacks",
         fixtureSvg("#ff0000", "<circle id=\"c3-1\" cx=\"150\" cy=\"80\" r=\"9\"/>"),
         {200, 120},
         "l02: c3-1 is drawn, but the table has no such piece"},
        {"an atlas too small", fixtureSvg(), {150, 120}, "l02: the 2 frames"},
        {"a viewBox off the picture",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 200 100\"><g "
         "id=\"paint\"/></svg>",
         {200, 120},
         "l02: picture.svg has viewBox \"0 0 200 100\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dir = scratch("faults");
        try {
            // The scratch folder is removed after a fault as well as after an unexpected success,
            // since ADD_FAILURE does not leave the loop.
            buildRightLevel(rightPack(), fixtureSpec(c.texture), c.svg,
                            {dir / "res", dir / "thumbs"});
            ADD_FAILURE() << "no fault";
        } catch (const ArtError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
        fs::remove_all(dir);
    }
}

TEST(RightLevel, TheFieldHiddenWholeByTheBallIsAFault) {
    const fs::path dir = scratch("hidden");
    // The field spans 120 to 140 by 80 to 100, all of it inside the later piece's 110 to 170 by 70
    // to 130, so cutting the hole leaves nothing of it.
    const std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\" viewBox=\"100 60 "
        "200 100\">"
        "<g id=\"paint\"><rect id=\"c1-1\" x=\"120\" y=\"80\" width=\"20\" height=\"20\" "
        "fill=\"#ff0000\"/>"
        "<rect id=\"c6-1\" x=\"110\" y=\"70\" width=\"60\" height=\"60\" "
        "fill=\"#2a68cf\"/></g></svg>";
    EXPECT_THROW(
        {
            try {
                buildRightLevel(rightPack(), fixtureSpec(), svg, {dir / "res", dir / "thumbs"});
            } catch (const ArtError& e) {
                EXPECT_NE(std::string(e.what()).find("l02: c1-1 is hidden"), std::string::npos)
                    << e.what();
                // The inner catch checks the text, then throws again so that EXPECT_THROW still
                // sees the exception and its type.
                throw;
            }
        },
        ArtError);
    fs::remove_all(dir);
}

TEST(RightLevel, RecordChecksKeepCornersAndSizesInTheirRanges) {
    // The rows come close to each limit from both sides: x 558 passes and 559 does not, y 382 and
    // 383, width 457 and 458, height 327 and 328, and width 30 and 29.
    struct Case {
        PieceRecord piece;
        bool fault;
    } cases[] = {
        {{"c1", "c1-1", 30, 30, 558, 382, 30, 30, {}}, false},
        {{"c1", "c1-1", 30, 30, 559, 100, 30, 30, {}}, true},
        {{"c1", "c1-1", 30, 30, 100, 383, 30, 30, {}}, true},
        {{"c1", "c1-1", 29, 40, 100, 100, 29, 40, {}}, true},
        {{"c1", "c1-1", 457, 327, 50, 36, 457, 327, {}}, false},
        {{"c1", "c1-1", 458, 100, 50, 36, 458, 100, {}}, true},
        {{"c1", "c1-1", 100, 328, 50, 36, 100, 328, {}}, true},
    };
    for (const auto& c : cases) {
        // A single record is accepted for a table of two pieces, so this check does not count
        // them. The limits are not the fixture's picture either, whose right edge is 300.
        const auto faults = checkRightRecords(fixtureSpec(), {c.piece});
        EXPECT_EQ(!faults.empty(), c.fault)
            << c.piece.w << "x" << c.piece.h << " at " << c.piece.x << "," << c.piece.y;
    }
}

// What ships: every level's sheet, masks, pictures and object images agree with the tables.
TEST(RightPackArt, TheBuiltTreeHoldsEveryLevelAtItsSizes) {
    const fs::path res = ZOLVY_TEST_RES;
    const fs::path anim = res / "res/right/anim/anim.json";
    // Skipping keeps the test usable where the art has not been built; anim.json decides for the
    // whole tree.
    if (!fs::exists(anim)) GTEST_SKIP() << "no built res tree";
    const auto list = nlohmann::json::parse(readFile(anim))["images"];
    EXPECT_EQ(list.size(), 64u);
    for (const auto& [name, row] : list.items()) {
        // A row holds the file, its width and its height, and the size is read from the image file
        // itself.
        const auto size = imageFileSize(readFile(res / row[0].get<std::string>()));
        EXPECT_EQ(size, (std::pair<int, int>{row[1].get<int>(), row[2].get<int>()})) << name;
    }
    int pieces = 0;
    for (const auto& spec : rightPack().levels) {
        SCOPED_TRACE(spec.level);
        const std::string d = "res/right/" + spec.level + "/";
        const auto sheet = nlohmann::json::parse(readFile(res / (d + spec.level + "_atlas.json")));
        EXPECT_EQ(sheet["frames"].size(), size_t(spec.pieceCount()));
        // The texture is an optional that is read without a check, so each level of this pack must
        // state one.
        EXPECT_EQ(sheet["sheetContentWidth"], spec.texture->w);
        EXPECT_EQ(sheet["sheetContentHeight"], spec.texture->h);
        EXPECT_EQ(imageFileSize(readFile(res / (d + spec.level + "_atlas.png"))),
                  (std::pair<int, int>{spec.texture->w, spec.texture->h}));
        for (const auto& g : spec.groups)
            for (const auto& n : g.names) {
                // frameIndex counts from 1 while the JSON array counts from 0, hence the
                // subtraction.
                const auto& f = sheet["frames"][sheet["frameIndex"][n].get<int>() - 1];
                const auto mask = imageFileSize(
                    readFile(res / ("res/mask/res_right_" + spec.level + "_" + n + ".png")));
                // Frame and mask must have the same size, as a mask pixel stands for the frame
                // pixel at the same offset.
                EXPECT_EQ(mask,
                          (std::pair<int, int>{f["width"].get<int>(), f["height"].get<int>()}))
                    << n;
                ++pieces;
            }
        const RightLevelArt& art = rightLevelArt(spec.level);
        for (const auto& o : art.objects)
            EXPECT_EQ(list[o.name],
                      nlohmann::json({"res/right/anim/tex_" + o.name + ".png", o.w, o.h}));
        const auto paint = nlohmann::json::parse(readFile(res / (d + spec.level + "_paint.json")));
        EXPECT_EQ(paint["images"]["paint"],
                  nlohmann::json({d + "tex_paint.png", spec.picW, spec.picH}));
        // Holds in both directions: a level with an end picture lists it, and one without must
        // not.
        EXPECT_EQ(paint["images"].contains("paint_end"), art.hasEnd());
    }
    // The sum over all levels, so adding or dropping a piece in the tables means changing this
    // number.
    EXPECT_EQ(pieces, 273);
}

}  // namespace
}  // namespace artgen

namespace artgen {
namespace {

// A copy of the built tree's descriptors and skeletons, with one skeleton replaced.
class SkeletonChecks : public ::testing::Test {
  protected:
    void SetUp() override {
        real_ = fs::path(ZOLVY_TEST_RES);
        // GTEST_SKIP in SetUp keeps the test body from running, but TearDown still runs, with dir_
        // empty.
        if (!fs::exists(real_ / "res/right/anim/anim.json")) GTEST_SKIP() << "no built res tree";
        dir_ = scratch("skeletons");
        for (const char* f : {"res/right/anim/anim.json", "res/paint/paint.json",
                              "res/right/right_bg.json", "res/common.json"})
            copy(f);
        // Names starting with a slash are the same in each level's folder; the others get the
        // level in front. For l02 this gives l02/l02_atlas.json and l02/skeleton.json.
        for (const auto& spec : rightPack().levels)
            for (const std::string f : {"_atlas.json", "_paint.json", "/skeleton.json"})
                copy("res/right/" + spec.level + (f[0] == '/' ? f : "/" + spec.level + f));
    }
    void TearDown() override {
        // An empty dir_ means that SetUp skipped before a scratch folder was chosen.
        if (!dir_.empty()) fs::remove_all(dir_);
    }
    void copy(const std::string& rel) {
        fs::create_directories((dir_ / rel).parent_path());
        // copy_file throws if the target exists, so each file may be copied once into the cleared
        // folder.
        fs::copy_file(real_ / rel, dir_ / rel);
    }
    nlohmann::json skeleton(const std::string& level) {
        return nlohmann::json::parse(readFile(dir_ / ("res/right/" + level + "/skeleton.json")));
    }
    void put(const std::string& level, const std::string& text) {
        writeFileIfChanged(dir_ / ("res/right/" + level + "/skeleton.json"), text);
    }
    fs::path real_, dir_;
};

TEST_F(SkeletonChecks, TheShippedSkeletonsPass) {
    // Only JSON files were copied, so the check has to manage without the images.
    EXPECT_TRUE(checkRightSkeletons(dir_).empty());
}

TEST_F(SkeletonChecks, EachFaultNamesTheLevelAndWhatIsWrong) {
    struct Case {
        const char* level;
        // Takes the JSON by value and returns text rather than JSON, which lets the l03 case hand
        // back a skeleton cut off after 40 characters that no longer parses.
        std::function<std::string(nlohmann::json)> edit;
        const char* expected;
    } cases[] = {
        {"l10",
         [](nlohmann::json j) {
             auto& ev = j["animations"]["animation"]["events"];
             ev.erase(
                 std::remove_if(ev.begin(), ev.end(),
                                [](const nlohmann::json& e) { return e["name"] == "stopwater"; }),
                 ev.end());
             return j.dump();
         },
         "right.l10: res/right/l10/skeleton.json: \"animation\" keys no event \"stopwater\""},
        {"l08",
         [](nlohmann::json j) {
             j["animations"]["animation"] = j["animations"]["1"];
             j["animations"].erase("1");
             return j.dump();
         },
         "right.l08: res/right/l08/skeleton.json has no animation \"1\""},
        {"l01",
         [](nlohmann::json j) {
             j["skins"][0]["attachments"]["arbuz"]["arbuz"]["name"] = "yabl2";
             return j.dump();
         },
         "the attachment \"yabl2\" of slot \"arbuz\" is no image of the level's sheet list"},
        {"l03", [](nlohmann::json j) { return j.dump().substr(0, 40); },
         "right.l03: res/right/l03"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Kept as text so that the file can be put back byte for byte. Otherwise the damage of one
        // case would add a second fault to the next.
        const std::string before =
            readFile(dir_ / ("res/right/" + std::string(c.level) + "/skeleton.json"));
        put(c.level, c.edit(skeleton(c.level)));
        const auto faults = checkRightSkeletons(dir_);
        // Exactly one: a damaged skeleton must not set off further faults, in its own level or in
        // others.
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_NE(faults[0].find(c.expected), std::string::npos) << faults[0];
        put(c.level, before);
    }
}

}  // namespace
}  // namespace artgen
