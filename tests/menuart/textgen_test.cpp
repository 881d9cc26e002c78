// The text tool's own logic: packing, frame order, the wording table and the sheet checks.
// The tool is a build-time program, not a library, so its plain sources are compiled in here.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/artgen/text/checks.cpp"
#include "tools/artgen/text/natural.cpp"
#include "tools/artgen/text/skyline.cpp"
#include "tools/artgen/text/texts.cpp"

namespace {

namespace fs = std::filesystem;
using textgen::Size;

// Every placement lies inside the border and keeps the gap to every other one.
void expectClean(const std::vector<Size>& rects, const std::vector<textgen::Place>& at, int w,
                 int h) {
    // Placements are matched to rectangles by index, so the sizes must agree before the loop. A
    // failure here leaves only this helper, not the calling test.
    ASSERT_EQ(at.size(), rects.size());
    for (size_t i = 0; i < rects.size(); ++i) {
        EXPECT_GE(at[i].x, 2);
        EXPECT_GE(at[i].y, 2);
        EXPECT_LE(at[i].x + rects[i].w, w - 2) << "rect " << i;
        EXPECT_LE(at[i].y + rects[i].h, h - 2) << "rect " << i;
        for (size_t j = i + 1; j < rects.size(); ++j) {
            // A gap of 2 on one axis is enough, so frames that overlap in x may still stand one
            // above the other. On a shared row, a 16 wide frame at x 2 needs its right neighbour
            // at 2 + 16 + 2 = 20 or later.
            const bool apart =
                at[i].x + rects[i].w + 2 <= at[j].x || at[j].x + rects[j].w + 2 <= at[i].x ||
                at[i].y + rects[i].h + 2 <= at[j].y || at[j].y + rects[j].h + 2 <= at[i].y;
            EXPECT_TRUE(apart) << "rects " << i << " and " << j;
        }
    }
}

TEST(Skyline, PacksOrRefuses) {
    // The widths add up to 143. Nine gaps of 2 and a border of 2 at each end make 143 + 18 + 4 =
    // 165, and the tallest digit needs 21 + 4 = 25, which is the exact texture size in the first
    // case.
    const std::vector<Size> digits = {{16, 20}, {8, 20},  {14, 20}, {14, 20}, {17, 21},
                                      {15, 20}, {15, 21}, {13, 20}, {16, 20}, {15, 20}};
    struct Case {
        const char* what;
        std::vector<Size> rects;
        int w, h;
        bool fits;
    };
    // The tile grid is just as tight: 4 x 129 + 3 x 2 + 4 = 526 across and 3 x 129 + 2 x 2 + 4 =
    // 395 down. The fitting cases therefore leave a packer no slack, and the refusals beside them
    // differ by one pixel or one tile.
    const std::vector<Case> cases = {
        {"the digit strip fits its texture exactly", digits, 165, 25, true},
        {"one pixel narrower leaves no room for the gaps", digits, 164, 25, false},
        {"twelve tiles in a 4 x 3 grid", std::vector<Size>(12, {129, 129}), 526, 395, true},
        {"a thirteenth tile does not fit", std::vector<Size>(13, {129, 129}), 526, 395, false},
        {"mixed text frames",
         {{300, 40}, {120, 30}, {90, 30}, {200, 60}, {60, 25}, {150, 44}},
         492,
         160,
         true},
        {"a frame wider than the texture", {{500, 20}}, 492, 463, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto placed = textgen::packSkyline(c.rects, c.w, c.h);
        // A refusal is an empty result, not a partial placement. A wrong answer ends the test, so
        // later cases are not run.
        ASSERT_EQ(placed.has_value(), c.fits);
        if (placed) expectClean(c.rects, *placed, c.w, c.h);
    }
}

// Each neighbouring pair is compared both ways round. Plain string order would put "c1-10" before
// "c1-2", because '1' sorts before '2'; here the runs 10 and 2 are compared as numbers.
TEST(NaturalOrder, DigitRunsCompareByValue) {
    const std::vector<std::string> sorted = {
        "01",   "02",    "10", "c1-2", "c1-10",        "c2-1",        "nb_0",
        "nb_9", "num_0", "p0", "p9",   "txt_color_en", "txt_color_ru"};
    for (size_t i = 0; i + 1 < sorted.size(); ++i) {
        EXPECT_TRUE(textgen::naturalLess(sorted[i], sorted[i + 1])) << sorted[i];
        EXPECT_FALSE(textgen::naturalLess(sorted[i + 1], sorted[i])) << sorted[i + 1];
    }
    // A name must not come before itself, or the function could not serve as a strict ordering for
    // std::sort.
    EXPECT_FALSE(textgen::naturalLess("p1", "p1"));
}

// Gives each test an empty directory of its own to act as the tool's input tree, and removes it
// afterwards.
class TempDir : public ::testing::Test {
  protected:
    void SetUp() override {
        // The path holds the test's name but not its suite's. Suites built on this fixture
        // therefore need distinct test names if they are to run side by side.
        dir_ =
            fs::temp_directory_path() /
            ("textgen_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left behind; removing a path that does not exist
        // is no error.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    void write(const std::string& rel, const std::string& text) {
        // An ofstream creates no directories, so the parents come first. The stream is a temporary
        // that closes at the end of its statement, so the file is complete before a check reads
        // it.
        fs::create_directories((dir_ / rel).parent_path());
        std::ofstream(dir_ / rel) << text;
    }
    // Keeps the messages that contain the needle, in their original order.
    std::vector<std::string> errorsAbout(const std::vector<std::string>& all,
                                         const std::string& needle) {
        std::vector<std::string> out;
        for (const std::string& e : all)
            if (e.find(needle) != std::string::npos) out.push_back(e);
        return out;
    }
    fs::path dir_;
};

using WordingTable = TempDir;

TEST_F(WordingTable, ReadsRowsAndNamesMissingWording) {
    // The last row ends in a tab, which leaves its zh cell empty. Its ko cell holds a backslash
    // and an n as two characters, and the loader has to turn them into a real line break. The
    // split literal "reset_" "txt" is a single id.
    write(
        "texts.tsv",
        "# comment\n"
        "id\ten\tru\tes\tfr\tde\tpt\tit\tko\tja\tzh\n"
        "music_txt\tMusic\tМузыка\tMúsica\tMusique\tMusik\tMúsica\tMusica\t음악\t音楽\t音乐\n"
        "reset_"
        "txt\tReset\tСброс\tBorrar\tEffacer\tLöschen\tApagar\tAzzera\t기록\\n초기화\tリセット\t\n");
    std::vector<std::string> errors;
    const textgen::Texts t = textgen::loadTexts((dir_ / "texts.tsv").string(), errors);
    EXPECT_EQ(t.get("music_txt", "ja"), "音楽");
    EXPECT_EQ(t.get("reset_txt", "ko"), "기록\n초기화");
    // An unknown id reads as empty text.
    EXPECT_EQ(t.get("nothing", "en"), "");
    // Exactly one complaint: the comment line, the heading and the complete row must cause none.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("reset_txt has no zh"), std::string::npos) << errors[0];
}

using SheetChecks = TempDir;

// The digit sheet as the level grid needs it; each case spoils one thing.
nlohmann::json digitSheet() {
    const int widths[] = {16, 8, 14, 14, 17, 15, 15, 13, 16, 15};
    const int heights[] = {20, 20, 20, 20, 21, 20, 21, 20, 20, 20};
    nlohmann::json j;
    // Starts after the border and moves on by each width plus the gap, giving 2, 20, 30 and so on.
    // It ends at 2 + 143 + 20 = 165, which equals the sheet width set below.
    int x = 2;
    for (int d = 0; d <= 9; ++d) {
        j["frames"].push_back({{"x", x}, {"y", 2}, {"width", widths[d]}, {"height", heights[d]}});
        // Frame numbers count from 1 while the array counts from 0, so num_4 has number 5 and sits
        // at frames[4].
        j["frameIndex"]["num_" + std::to_string(d)] = d + 1;
        x += widths[d] + 2;
    }
    j["sheetContentWidth"] = 165;
    j["sheetContentHeight"] = 25;
    return j;
}

TEST_F(SheetChecks, NameTheFaultyFrame) {
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> spoil;
        const char* expected;  // empty: no complaint
    };
    // Each case changes the sheet just enough for its message. The touching case moves num_1 to 2
    // + 16 = 18, the right edge of num_0. The missing digit goes from both the index and the
    // array, so the two still agree.
    const std::vector<Case> cases = {
        {"as needed", [](nlohmann::json&) {}, ""},
        {"a digit of the wrong width", [](nlohmann::json& j) { j["frames"][4]["width"] = 16; },
         "frame num_4 is 16 x 21"},
        {"a missing digit",
         [](nlohmann::json& j) {
             j["frameIndex"].erase("num_9");
             j["frames"].erase(9);
         },
         "no frame num_9"},
        {"two frames touching",
         [](nlohmann::json& j) { j["frames"][1]["x"] = j["frames"][0]["x"].get<int>() + 16; },
         "frames num_0 and num_1 lie closer than 2 pixels"},
        {"numbers out of natural order",
         [](nlohmann::json& j) {
             j["frameIndex"]["num_2"] = 4;
             j["frameIndex"]["num_3"] = 3;
         },
         "frame num_2 is numbered 4"},
        {"a texture of another size", [](nlohmann::json& j) { j["sheetContentWidth"] = 170; },
         "texture is 170 x 25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built afresh for each case so that the changes do not add up.
        nlohmann::json j = digitSheet();
        c.spoil(j);
        write("res/levelsscreen/nums_atlas.json", j.dump());
        // The images are only placeholder text; the "as needed" case shows that this draws no
        // complaint about the sheet.
        write("res/levelsscreen/nums_atlas.png", "png");
        write("res/levelsscreen/nums_atlas@2x.png", "png");
        std::vector<std::string> all;
        textgen::checkSheets(dir_.string(), all);
        // The directory holds only this one sheet, so complaints about other sheets are expected
        // and must be filtered out.
        const auto errors = errorsAbout(all, "res.levelsscreen.nums_atlas");
        // Needs its own branch, because an empty string is found in every message and would match
        // anything.
        if (std::string(c.expected).empty()) {
            EXPECT_TRUE(errors.empty()) << errors.front();
        } else {
            ASSERT_FALSE(errors.empty());
            // One matching message is enough, since a single change may set off further
            // complaints.
            bool named = false;
            for (const std::string& e : errors)
                named = named || e.find(c.expected) != std::string::npos;
            EXPECT_TRUE(named) << errors.front();
        }
    }
}

TEST_F(SheetChecks, ReportMissingDescriptorsAndImages) {
    std::vector<std::string> all;
    textgen::checkSheets(dir_.string(), all);
    EXPECT_FALSE(errorsAbout(all, "res.parental.parental_atlas: missing").empty());
    // One manifest provokes all the complaints below: the background is 800 wide where 854 is
    // shown, the descriptor lists only bg, and the drawing named as src is never written.
    write("mainscreen/images.json",
          R"({"images": [{"out": "res/mainscreen/tex_bg.png", "src": "mainscreen/bg.svg",
              "w": 800, "h": 602}], "descriptors": [{"module": "res.mainscreen.main1x",
              "type": "image_list", "images": {"bg": "res/mainscreen/tex_bg.png"}}]})");
    // Drops the sheet messages so that they cannot satisfy the manifest checks.
    all.clear();
    textgen::checkManifests(dir_.string(), all);
    EXPECT_FALSE(
        errorsAbout(all, "renders at 800 x 602, the screen shows it at 854 x 602").empty());
    EXPECT_FALSE(errorsAbout(all, "res.mainscreen.main1x: no image cloud1").empty());
    EXPECT_FALSE(errorsAbout(all, "has no source").empty());
}

}  // namespace
