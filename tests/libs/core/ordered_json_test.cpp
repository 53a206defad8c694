/*
 * Holds OrderedJson to the behaviour of the nlohmann reader, using that reader as the reference
 * for both results and errors. ManyKeys supplies large objects with repeated keys, where looking a
 * key up is what costs time. On top of that come the options the tests ask for explicitly, a
 * nesting limit and comments, and a bound on the time for reading and appending.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "libs/core/ordered_json.h"
#include "platform/base/conversion_exceptions.h"

namespace Brantel::Testing {
namespace {

using Json = nlohmann::ordered_json;

/// An object of `count` keys "k0", "k1"..., each written `times` times, the last time with the value `times`.
std::string ManyKeys(int count, int times = 1) {
    std::string text = "{";
    // Whole rounds of keys follow each other, so a repeat is never next to its first use: two keys
    // written twice give k0, k1, k0, k1.
    for (int round = 1; round <= times; ++round) {
        for (int key = 0; key < count; ++key)
            text += (text.size() > 1 ? ",\"k" : "\"k") + std::to_string(key) + "\":" + std::to_string(round);
    }
    return text + "}";
}

TEST(OrderedJson, ReadsEveryDocumentAsTheLibraryReaderDoes) {
    const std::string cases[] = {
        R"({"b":1,"a":[true,null,-2,3.5,"x"],"c":{"z":{},"y":[]}})",
        R"({"a":1,"b":2,"a":3})",  // A key written twice keeps its place and takes the later value.
        R"([{"k":1,"k":{"n":[1,{"k":2,"k":3}]}},18446744073709551615,-9223372036854775808,"\u00e9"])",
        ManyKeys(40, 3),  // Duplicates among the keys of an object large enough to be indexed.
        R"("text")",
        "  7  ",
    };
    for (const std::string& text : cases) {
        const Json read = OrderedJson::Parse(text);
        EXPECT_EQ(read, Json::parse(text)) << text;
        // Equality takes 1 and 1.0 for the same number; the dumped text tells them apart.
        EXPECT_EQ(read.dump(), Json::parse(text).dump()) << text;
    }
    // 120 members are written, but the repeats fold into 40 keys that hold the value of the third
    // round.
    EXPECT_EQ(OrderedJson::Parse(ManyKeys(40, 3)).size(), 40);
    EXPECT_EQ(OrderedJson::Parse(ManyKeys(40, 3)).at("k39"), 3);
}

TEST(OrderedJson, FailsAsTheLibraryReaderDoesAndLimitsNestingWhenAsked) {
    for (const char* malformed : {"", "{", R"({"a":1,})", R"({"a" 1})", "[1,2", "{} {}", "1e999999"}) {
        try {
            OrderedJson::Parse(malformed);
            // Reached only if the malformed text was accepted.
            ADD_FAILURE() << malformed;
        } catch (const Json::parse_error& error) {
            EXPECT_THROW(static_cast<void>(Json::parse(malformed)), Json::parse_error) << malformed;
            // EXPECT_THROW discards the exception, so the text is parsed once more to compare the
            // byte position.
            try {
                static_cast<void>(Json::parse(malformed));
            } catch (const Json::parse_error& expected) {
                EXPECT_EQ(error.byte, expected.byte) << malformed;
            }
        } catch (const Json::exception&) {
            EXPECT_THROW(static_cast<void>(Json::parse(malformed)), Json::exception) << malformed;
        }
    }
    const std::string deep = std::string(3, '[') + std::string(3, ']');
    // Three levels are still within a limit of 3; the fourth, added below, is refused with the
    // caller's message.
    EXPECT_EQ(OrderedJson::Parse(deep, {.maxDepth = 3}).dump(), "[[[]]]");
    try {
        OrderedJson::Parse("[" + deep + "]", {.maxDepth = 3, .tooDeep = "too deep"});
        ADD_FAILURE();
    } catch (const FormatException& error) {
        EXPECT_EQ(error.Message(), "too deep");
    }
    EXPECT_EQ(OrderedJson::Parse("// a note\n{\"a\":1}", {.ignoreComments = true}).dump(), R"({"a":1})");
    EXPECT_THROW(OrderedJson::Parse("// a note\n{}"), Json::parse_error);
}

TEST(OrderedJson, ReadsAnObjectOfManyKeysInTimeLinearInItsLength) {
    // The library's reader looks for each key among all those before it: these took it longer than the bound by far.
    constexpr auto kBound = std::chrono::seconds(5);
    // 200,000 members, of which the second half are repeats that must each be found among 100,000
    // keys.
    const std::string text = ManyKeys(100'000, 2);
    const auto start = std::chrono::steady_clock::now();
    const Json read = OrderedJson::Parse(text);
    EXPECT_LT(std::chrono::steady_clock::now() - start, kBound);
    EXPECT_EQ(read.size(), 100'000);
    EXPECT_EQ(read.back(), 2);

    // Starts as an object and gets the same keys in the same order with the value 2, so that it
    // can be compared with what was read.
    Json written = Json::object();
    const auto writing = std::chrono::steady_clock::now();
    for (int key = 0; key < 100'000; ++key)
        OrderedJson::AppendMember(written, "k" + std::to_string(key), 2);
    EXPECT_LT(std::chrono::steady_clock::now() - writing, kBound);
    EXPECT_EQ(written, read);
}

}  // namespace
}  // namespace Brantel::Testing
