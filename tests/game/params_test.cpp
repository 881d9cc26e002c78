/*
 * Checks the two helpers for parameter records: one reports a missing required name, the other
 * fills in defaults. Both signal misuse by throwing ParamError, so the tests compare its message
 * through messageOf.
 */
#include <gtest/gtest.h>

#include "game/framework/params.h"

using nlohmann::json;

namespace {
// An empty result means that f did not throw. Exceptions of other types pass through and fail the
// test.
std::string messageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const ParamError& e) {
        return e.what();
    }
    return "";
}
}  // namespace

TEST(CheckRequiredParams, MessagesAndFalseCountsAsPresent) {
    struct Case {
        json params;
        json names;
        std::string message;
    };
    // A parameter counts as missing when it is absent or null, while false is a value like any
    // other.
    const Case cases[] = {
        {json::object(), {"path"}, "No param path!"},
        {5, {"path"}, "Arguments must be table type!"},
        {json::object(), 5, "Arguments must be table type!"},
        {{{"path", false}}, {"path"}, ""},
        {{{"path", nullptr}}, {"path"}, "No param path!"},
        // The first missing name in the list's order is the one reported.
        {{{"b", 1}}, {"b", "c", "a"}, "No param c!"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(messageOf([&] { check_required_params(c.params, c.names); }), c.message)
            << c.params.dump() << " " << c.names.dump();
    }
}

TEST(CheckRequiredParams, StructFields) {
    // This form takes pairs of a name and whether it is present, for structs whose fields cannot
    // be looked up by name.
    EXPECT_EQ(messageOf([] {
                  check_required_params({{"btn", true}, {"onRelease", false}});
              }),
              "No param onRelease!");
    EXPECT_EQ(messageOf([] { check_required_params({{"btn", true}}); }), "");
}

TEST(SetDefaultParams, CompletesNestedRecordsAndKeepsHeldValues) {
    json a = {{"a", false}};
    // The held false survives the default true; the absent b is added whole.
    set_default_params(a, {{"a", true}, {"b", {{"c", 1}}}});
    EXPECT_EQ(a, json({{"a", false}, {"b", {{"c", 1}}}}));

    json b = {{"b", json::object()}};
    set_default_params(b, {{"b", {{"c", 1}, {"d", 2}}}});
    EXPECT_EQ(b, json({{"b", {{"c", 1}, {"d", 2}}}}));

    json deep = {{"x", {{"y", {{"z", "kept"}}}}}};
    // Merging goes down level by level: z keeps its value and w is added beside it.
    set_default_params(deep, {{"x", {{"y", {{"z", "lost"}, {"w", 0}}}}}});
    EXPECT_EQ(deep, json::parse(R"({"x":{"y":{"z":"kept","w":0}}})"));
}

TEST(SetDefaultParams, NonRecordsThrow) {
    // The first row fails one level down, where a number stands in place of a record.
    const std::pair<json, json> cases[] = {
        {{{"b", 3}}, {{"b", {{"c", 1}}}}},
        {5, json::object()},
        {json::object(), "text"},
    };
    for (const auto& [params, defaults] : cases) {
        // A copy, because the call changes its argument and the table is const.
        json p = params;
        EXPECT_EQ(messageOf([&, &d = defaults] { set_default_params(p, d); }),
                  "Arguments must be table type!")
            << params.dump();
    }
}
