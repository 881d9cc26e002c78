/*
 * Checks the text encoders for Base64, query strings and JSON with fixed inputs and exact outputs.
 * The JSON part also pins the failure contract: bad or too deeply nested data gives an empty
 * result, not an exception or a crash.
 */
#include <gtest/gtest.h>

#include "engine/net/Base64.h"
#include "engine/net/Json.h"
#include "engine/net/Query.h"

TEST(Base64, EncodesWithPadding) {
    // One byte left over gives two padding signs, two give one, three give none. The last row
    // needs its explicit length to keep the zero byte: ff fe 00 splits into the six-bit values 63,
    // 63, 56, 0, hence //4A.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"user:pass", "dXNlcjpwYXNz"},
        {std::string("\xff\xfe\x00", 3), "//4A"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(eng::base64Encode(in), out) << in;
}

TEST(Query, EncodesKeysAndValuesAndKeepsOrder) {
    EXPECT_EQ(eng::urlEncode("AZaz09-._~"), "AZaz09-._~");
    // Encoding goes byte by byte: é is two bytes in UTF-8 and becomes two escapes. A space becomes
    // %20, not a plus sign.
    EXPECT_EQ(eng::urlEncode("a b+c&d=é"), "a%20b%2Bc%26d%3D%C3%A9");
    EXPECT_EQ(eng::withQuery("https://h/p", {{"z", "1"}, {"a", "2"}}), "https://h/p?z=1&a=2");
    EXPECT_EQ(eng::withQuery("https://h/p?x=0", {{"a", ""}}), "https://h/p?x=0&a=");
    EXPECT_EQ(eng::withQuery("https://h/p", {}), "https://h/p");
    EXPECT_EQ(eng::withQuery("https://h/p#top", {{"a", "1"}}), "https://h/p?a=1#top");
    // Only a question mark before the # decides between ? and &, and the fragment stays last.
    EXPECT_EQ(eng::withQuery("https://h/p?x=0#t?y", {{"a", "1"}}), "https://h/p?x=0&a=1#t?y");
}

TEST(Json, ParseNeverThrows) {
    EXPECT_EQ(eng::parseJson(R"({"a":[1,2]})"), nlohmann::json({{"a", {1, 2}}}));
    EXPECT_EQ(eng::parseJson("3"), nlohmann::json(3));
    for (const char* bad : {"", "{", "{\"a\":}", "nul", "{} trailing", "\xff"}) {
        EXPECT_FALSE(eng::parseJson(bad).has_value()) << bad;
    }
}

TEST(Json, NestingIsBoundedBothWays) {
    auto nested = [](size_t depth, char open = '[', char close = ']') {
        return std::string(depth, open) + std::string(depth, close);
    };
    EXPECT_TRUE(eng::parseJson(nested(eng::kMaxJsonDepth)).has_value());
    EXPECT_FALSE(eng::parseJson(nested(eng::kMaxJsonDepth + 1)).has_value());
    EXPECT_FALSE(eng::parseJson("{\"k\": " + nested(58'000) + "}").has_value());
    // Brackets inside texts are not nesting, escaped quotes included.
    std::string text = "[\"\\\"" + nested(500) + "\"]";
    // The text starts with an escaped quote. A scanner that took it for the end of the string
    // would count the 500 brackets after it, while the real depth is 1, the outer array.
    ASSERT_TRUE(eng::parseJson(text).has_value());
    EXPECT_EQ(eng::jsonDepth(*eng::parseJson(text)), 1u);

    nlohmann::json deep = nlohmann::json::object();
    // Each round wraps the previous value in one more object: the empty object has depth 1, so
    // 100,000 rounds give 100,001. Moving avoids copying the whole chain every time.
    for (int i = 0; i < 100'000; ++i) deep = nlohmann::json{{"k", std::move(deep)}};
    EXPECT_EQ(eng::jsonDepth(deep), 100'001u);
    EXPECT_FALSE(eng::dumpJson(deep).has_value());
    EXPECT_EQ(eng::dumpJson(nlohmann::json{{"a", {1, 2}}}), R"({"a":[1,2]})");
    // The lone byte ff is not valid UTF-8, and is written as the replacement character U+FFFD
    // instead of making the dump fail.
    EXPECT_EQ(eng::dumpJson(nlohmann::json("\xff")), "\"\xEF\xBF\xBD\"");
}
