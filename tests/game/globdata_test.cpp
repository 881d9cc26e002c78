/*
 * Checks how the settings record is loaded, completed, counted and saved, with an in-memory folder
 * in place of the disk. Each call of start stands for one launch of the app: it replaces the
 * global record and loads it again, so what survives between launches is what the folder holds.
 * Tests put text into docs->files, call start, then compare the live record with the stored one.
 * The log is captured too, since damaged and unreadable files are reported there. GB is shared by
 * the whole process, so it is reset before and after each test.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/log/Log.h"
#include "game/globals.h"
#include "memory_documents.h"

using nlohmann::json;

namespace {

class Settings : public ::testing::Test {
  protected:
    void SetUp() override {
        GB.reset();
        // The same object stays reachable through docs, so a test can change files or switch on
        // failures between two starts.
        GB.documents = docs;
        eng::setLogSink([this](const std::string&, const std::string& msg) { log.push_back(msg); });
    }
    void TearDown() override {
        // The sink captures this, so it has to be removed before the fixture is destroyed.
        eng::setLogSink(nullptr);
        GB.reset();
    }

    // One start of the app over the documents folder as it stands.
    json& start(const std::string& locale = "en") {
        // A fresh globdata drops everything held in memory. The returned reference points into the
        // global record, so one taken from an earlier start shows the newer record after the next
        // call.
        GB.GD = globdata();
        GB.GD.load(locale);
        return GB.GD.settings;
    }
    // Throws if nothing has been stored yet or the text does not parse, which fails the test.
    json stored() { return json::parse(docs->files.at("settings.json")); }

    std::shared_ptr<MemoryDocuments> docs = std::make_shared<MemoryDocuments>();
    std::vector<std::string> log;
};

// Builds a valid record with depth arrays inside each other under x: nested(2) gives {"musicOn":
// false, "x": [[]]}. The musicOn value shows whether the file was used or replaced by defaults.
std::string nested(int depth) {
    return R"({"musicOn": false, "x": )" + std::string(size_t(depth), '[') +
           std::string(size_t(depth), ']') + "}";
}

TEST_F(Settings, FirstStartStoresEveryDefault) {
    json& s = start("ru");
    json expected = globdata::defaults();
    expected["lang"] = "ru";
    // The launch counts itself before it saves, so the first stored count is already 1.
    expected["start_count"] = 1;
    EXPECT_EQ(s, expected);
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(s["level_required_stars"]["simple"]["l13"], 24);
    EXPECT_EQ(s["level_required_stars"]["color"]["l12"], 23);
    EXPECT_EQ(s["level_required_stars"]["color"].size(), 12u);
    EXPECT_EQ(s["level_required_stars"]["symmetry"].size(), 16u);
}

TEST_F(Settings, SecondStartCountsAndKeepsTheStoredLanguage) {
    start("ru");
    // The locale chooses a language while none is stored; after that the stored one wins, so de is
    // ignored here.
    json& s = start("de");
    EXPECT_EQ(s["start_count"], 2);
    EXPECT_EQ(s["lang"], "ru");
    EXPECT_EQ(stored()["start_count"], 2);
}

TEST_F(Settings, PartialFilesAreCompleted) {
    docs->files["settings.json"] =
        R"({"musicOn": false, "level_required_stars": {"color": {"l01": 0, "l02": 7}},
            "my_key": [1, 2]})";
    json& s = start();
    EXPECT_EQ(s["musicOn"], false);
    EXPECT_EQ(s["soundOn"], true);
    EXPECT_EQ(s["start_count"], 1);
    EXPECT_EQ(s["level_required_stars"]["color"]["l02"], 7);  // the file's wins
    // Completion reaches single levels: color came from the file with two entries, and l03 is
    // still filled in beside them.
    EXPECT_EQ(s["level_required_stars"]["color"]["l03"], 2);
    EXPECT_EQ(s["level_required_stars"]["right"],
              globdata::defaults()["level_required_stars"]["right"]);
    EXPECT_EQ(s["my_key"], json({1, 2}));  // unknown keys are kept
    EXPECT_EQ(stored()["my_key"], json({1, 2}));
}

TEST_F(Settings, DamagedFilesAreKeptAsideAndStartFromDefaults) {
    // Valid JSON that is not an object counts as damaged as well, and so does a well-formed record
    // nested 58,000 deep.
    const std::string damaged[] = {"",         "not json {", "[1, 2, 3]",    "42",
                                   "\"text\"", "null",       nested(58'000), "{\"musicOn\": fals"};
    for (const std::string& text : damaged) {
        // Cleared for each text, so the size check below means one message per damaged file.
        log.clear();
        docs->files["settings.json"] = text;
        json& s = start();
        json expected = globdata::defaults();
        expected["start_count"] = 1;
        EXPECT_EQ(s, expected) << text.substr(0, 40);
        EXPECT_EQ(stored(), expected) << text.substr(0, 40);
        // Only the newest damaged file is kept.
        EXPECT_EQ(docs->files["settings.json.bad"], text) << text.substr(0, 40);
        ASSERT_EQ(log.size(), 1u) << text.substr(0, 40);
        EXPECT_NE(log[0].find("settings.json is damaged; kept it as settings.json.bad"),
                  std::string::npos)
            << log[0];
    }
}

TEST_F(Settings, NestingIsLimitedOnReadingAndWriting) {
    // Deep but within the limit is an ordinary unknown key, kept and written back.
    docs->files["settings.json"] = nested(60);
    EXPECT_EQ(start()["musicOn"], false);
    EXPECT_EQ(stored()["x"], json::parse(std::string(60, '[') + std::string(60, ']')));
    EXPECT_FALSE(docs->files.count("settings.json.bad"));

    // A record made too deep in memory is refused by save instead of overflowing the stack.
    json deep = json::array();
    // Each pass wraps the value in one more array, moving it so that the growing nest is not
    // copied. The result is 100,001 arrays deep.
    for (int i = 0; i < 100'000; ++i) deep = json::array({std::move(deep)});
    GB.GD.settings["x"] = std::move(deep);
    // Taken after the record was changed in memory but before save, so the comparison shows that a
    // refused save leaves the stored text alone.
    std::string before = docs->files["settings.json"];
    EXPECT_FALSE(GB.GD.save());
    EXPECT_EQ(docs->files["settings.json"], before);
}

TEST_F(Settings, AFileThatCannotBeReadIsNeverSavedOver) {
    docs->files["settings.json"] = R"({"completed_levels": {"color": {"l01": 3}}})";
    docs->unreadable.insert("settings.json");
    json& s = start();
    EXPECT_EQ(s["start_count"], 1);  // the run goes on from the defaults
    // setLevelEnded saves by itself, so the zero writes below cover this call, the explicit save
    // and the one made during start.
    setLevelEnded("color", "l02", 2);
    EXPECT_FALSE(GB.GD.save());
    EXPECT_EQ(docs->writes, 0);
    // Looks into the map directly, which the simulated read failure does not affect.
    EXPECT_EQ(docs->files["settings.json"], R"({"completed_levels": {"color": {"l01": 3}}})");
    EXPECT_FALSE(docs->files.count("settings.json.bad"));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("settings.json cannot be read, so this run will not save over it"),
              std::string::npos)
        << log[0];

    // Once it reads again, the next start takes it up where it was.
    docs->unreadable.clear();
    EXPECT_EQ(start()["completed_levels"]["color"]["l01"], 3);
    // The refusal belonged to the earlier run's record; a new start that could read the file may
    // save again.
    EXPECT_TRUE(GB.GD.save());
}

// When the rename fails, the damaged text exists in one place only, so start must not write its
// defaults over it.
TEST_F(Settings, ADamagedFileThatCannotBeKeptAsideIsNotReplaced) {
    docs->files["settings.json"] = "{broken";
    docs->failRenames = true;
    start();
    EXPECT_EQ(docs->files["settings.json"], "{broken");
    EXPECT_EQ(docs->writes, 0);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("could not be kept aside"), std::string::npos) << log[0];
}

TEST_F(Settings, WrongTypesTakeTheirDefaultsAndTheRestIsKept) {
    struct Case {
        const char* file;
        const char* key;  // JSON pointer into the record after start
        json expected;
    };
    // A value of the wrong type is not converted: the string "7" is dropped for the default count,
    // and the launch then makes it 1. Replacement is as narrow as possible: in right, the bad l02
    // disappears, l03 keeps its 2 and the default l01 is added.
    const Case cases[] = {
        {R"({"musicOn": "no", "lang": "fr"})", "/musicOn", true},
        {R"({"start_count": "7"})", "/start_count", 1},
        {R"({"start_count": null})", "/start_count", 1},
        {R"({"lang": 5})", "/lang", "en"},
        {R"({"completed_levels": 3})", "/completed_levels/color/l01", 0},
        {R"({"completed_levels": {"color": "x", "right": {"l02": 3}}})", "/completed_levels/color",
         json({{"l01", 0}})},
        {R"({"completed_levels": {"right": {"l02": "3", "l03": 2}}})", "/completed_levels/right",
         json({{"l01", 0}, {"l03", 2}})},
        {R"({"level_required_stars": {"simple": {"l13": true}}})",
         "/level_required_stars/simple/l13", 24},
        {R"({"level_required_stars": []})", "/level_required_stars/color/l07", 10},
        {R"({"moregames": 12})", "/moregames", nullptr},
    };
    for (const auto& c : cases) {
        docs->files["settings.json"] = c.file;
        json& s = start();
        json::json_pointer ptr(c.key);
        // A path that does not exist reads as null, so the moregames row passes whether the key is
        // absent or null.
        EXPECT_EQ(s.contains(ptr) ? s[ptr] : json(nullptr), c.expected) << c.file;
    }
    // Good values beside a bad one stay.
    docs->files["settings.json"] = R"({"musicOn": "no", "lang": "fr", "start_count": 4})";
    json& s = start();
    EXPECT_EQ(s["lang"], "fr");
    // The stored 4 is valid and is counted on to 5, although musicOn beside it was replaced.
    EXPECT_EQ(s["start_count"], 5);
}

TEST_F(Settings, LocaleTable) {
    // Case is ignored. The Asian languages are reached through country codes (kp, kr, jp, cn),
    // while the language codes ko, ja and zh fall back to en like an unknown locale.
    const std::pair<const char*, const char*> cases[] = {
        {"ru", "ru"}, {"RU", "ru"}, {"pt", "pt"}, {"es", "es"}, {"fr", "fr"}, {"De", "de"},
        {"it", "it"}, {"kp", "ko"}, {"kr", "ko"}, {"jp", "ja"}, {"cn", "zh"}, {"ko", "en"},
        {"ja", "en"}, {"zh", "en"}, {"en", "en"}, {"", "en"},   {"xx", "en"},
    };
    for (auto [locale, lang] : cases) EXPECT_EQ(globdata::langFromLocale(locale), lang) << locale;
}

TEST_F(Settings, FailedSaveChangesNothing) {
    docs->failWrites = true;
    json& s = start();
    // The failed write during start does not stop the run. The later save writes the count as it
    // stands, so it is still 1 and not 2.
    EXPECT_EQ(s["start_count"], 1);
    EXPECT_FALSE(GB.GD.save());
    docs->failWrites = false;
    EXPECT_TRUE(GB.GD.save());
    EXPECT_EQ(stored()["start_count"], 1);
}

TEST_F(Settings, StarFunctions) {
    start();
    // start has already saved, so the calls below are measured against this number.
    int writes = docs->writes;
    setLevelEnded("color", "l03", 2);
    EXPECT_EQ(GB.GD.settings["completed_levels"]["color"]["l03"], 2);
    // A worse result does not lower the stored best: 2 stays 2.
    setLevelEnded("color", "l03", 1);
    EXPECT_EQ(GB.GD.settings["completed_levels"]["color"]["l03"], 2);
    EXPECT_EQ(docs->writes, writes + 2);  // both calls save
    EXPECT_EQ(stored()["completed_levels"]["color"]["l03"], 2);
    // Without a star count the level is recorded with 0 stars.
    setLevelEnded("color", "l04");
    EXPECT_EQ(GB.GD.settings["completed_levels"]["color"]["l04"], 0);

    EXPECT_EQ(getTotalStars("simple"), 0);
    setLevelEnded("simple", "l01", 3);
    setLevelEnded("simple", "l02", 2);
    setLevelEnded("simple", "l05", 1);
    // 3 + 2 + 1, the sum over the levels recorded in the pack.
    EXPECT_EQ(getTotalStars("simple"), 6);
    EXPECT_EQ(getTotalStars("nopack"), 0);

    EXPECT_EQ(getLevelRequiredStars("simple", "l13"), 24);
    // The color pack's thresholds end at l12, so there is none to return; an unknown pack gives
    // the same answer.
    EXPECT_EQ(getLevelRequiredStars("color", "l13"), std::nullopt);
    EXPECT_EQ(getLevelRequiredStars("nopack", "l01"), std::nullopt);
}

TEST_F(Settings, HugeNumbersInADamagedFileAreClampedNotOverflowed) {
    docs->files["settings.json"] = R"({"start_count": 1e300,
        "completed_levels": {"color": {"l01": 1e300, "l02": 3}, "right": {"l01": -1e300}},
        "level_required_stars": {"color": {"l02": 1e300, "l03": -1e300}}})";
    json& s = start();
    // Counting the launch adds 1, which is lost in a double of this size, so the value compares
    // equal.
    EXPECT_EQ(s["start_count"], 1e300);
    // The sum 1e300 + 3 does not fit an int and is held at the largest one; the negative sum for
    // right stops at the smallest.
    EXPECT_EQ(getTotalStars("color"), std::numeric_limits<int>::max());
    EXPECT_EQ(getTotalStars("right"), std::numeric_limits<int>::min());
    EXPECT_EQ(getLevelRequiredStars("color", "l02"), std::numeric_limits<int>::max());
    EXPECT_EQ(getLevelRequiredStars("color", "l03"), std::numeric_limits<int>::min());
    // A locked level stays locked: the threshold is not wrapped into a small number.
    EXPECT_LT(getTotalStars("simple"), *getLevelRequiredStars("color", "l02"));
}

TEST_F(Settings, PrIsSilentWhileDebugIsFalse) {
    std::vector<std::string> lines;
    GB.console = [&](const std::string& l) { lines.push_back(l); };
    // Silence needs debug to be present and false. The arguments are joined with tabs into one
    // line, and the result tells whether it was printed.
    EXPECT_TRUE(pr("before", 1, 2.5, true));  // no record yet
    start();
    GB.GD.settings["debug"] = false;
    EXPECT_FALSE(pr("silent"));
    GB.GD.settings["debug"] = true;
    pr("a", "b");
    EXPECT_EQ(lines, (std::vector<std::string>{"before\t1\t2.5\ttrue", "a\tb"}));
}

}  // namespace
