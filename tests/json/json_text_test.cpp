/*
 * Parses strings, writes the documents back and compares the text, so one table covers reader and
 * writer together. A lenient parse turns broken containers and strings into nulls, while a live
 * JsonParser::Strict makes them failures. A failed parse gives a null value and leaves a last
 * error that belongs to the thread, so cases look at value, error state and log. Further cases
 * cover the typed getters, objects that ignore case, and a string cache searched by packed chunks.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <bit>
#include <random>
#include <thread>

#include "json/json_api.h"
#include "json/json_context.h"
#include "json/json_errors.h"
#include "json/json_parser.h"
#include "json/string_cache.h"
#include "tests/support/expect_log.h"

namespace Brantel {
namespace {

using Testing::ExpectError;

// value() throws when the writer refused, so a refusal fails the calling case.
std::string Rewritten(std::string_view json) {
    return JsonApi::SerializeDom(JsonApi::DeserializeDom(json)).value();
}

TEST(JsonText, ReadsLenientlyAndWritesCompactAscii) {
    // A repeated key keeps the place and spelling of its first use and takes the last value; case
    // is ignored beyond ASCII too. Hexadecimal that fits 32 bits is read as signed, hence
    // 0xFFFFFFFF as -1, while 0x100000000 needs a 33rd bit and stays positive. 1.0e-999 is too
    // small for a double and becomes 0 without a failure.
    const std::pair<const char*, const char*> cases[] = {
        {"[,1,,2,]", "[1,2]"},
        {R"( {,, "A" : 1, "b":[], "a":2,,} trailing)", R"({"A":2,"b":[]})"},
        {R"({"a":{"x":1},"a":null})", R"({"a":null})"},
        {"truex", "true"},
        {"\xEF\xBB\xBF[false]", "[false]"},
        {"[0x1F,0xFFFFFFFF,0x100000000]", "[31,-1,4294967296]"},
        {"[-0.25e2,3.0,1.0e20,1.0E-5,1.0e-999]", "[-25,3,1E+20,1E-05,0]"},
        // What the writer makes of very large and very small numbers reads back as a real number.
        {"[1E+20,1E-05,1e5,-2E3]", "[1E+20,1E-05,100000,-2000]"},
        {"-9223372036854775808", "-9223372036854775808"},
        {R"("a\u0041\q\/\"\\\b\f\n\r\t\u000B")", R"("aA/\"\\\b\f\n\r\t\u000b")"},
        {R"(["é😀","\ud83d\ude00","\ud83d"])", R"(["\u00e9\ud83d\ude00","\ud83d\ude00","\ufffd"])"},
        {R"({"É":1,"é":2})", R"({"\u00c9":2})"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Rewritten(text), expected) << text;
        EXPECT_TRUE(JsonApi::LastDecodeSuccessful());
    }
}

// Containers inside containers, repeated keys at each depth, objects on either side of the size from which they are
// indexed, and broken parts whose members must not reach the object around them.
TEST(JsonText, EveryContainerKeepsItsOwnMembers) {
    // Ends in a comma so that each case can add its own last keys; largeWritten likewise lacks its
    // closing brace.
    std::string large = "{";
    std::string largeWritten = "{";
    for (int index = 0; index < 30; ++index) {
        large += fmt::format(R"("k{0}":{{"v":[{0}]}},)", index);
        // Keys 3 and 27 come again later with -1, which replaces the value where the key first
        // stood.
        largeWritten += fmt::format(R"({}"k{}":{})", index > 0 ? "," : "", index,
                                    index == 3 || index == 27 ? "-1" : fmt::format(R"({{"v":[{}]}})", index));
    }
    const std::pair<std::string, std::string> cases[] = {
        {R"({"a":1,"b":{"k":2,"K":3,"a":[{"a":4}]},"A":5})", R"({"a":5,"b":{"k":3,"a":[{"a":4}]}})"},
        {"[[1,[2,[]]],{\"x\":[3,{\"y\":[]}]},4,[[[]]]]", "[[1,[2,[]]],{\"x\":[3,{\"y\":[]}]},4,[[[]]]]"},
        {R"({"a":[1,{"b":2,"c"},3],"d":{"e":[4]}})", R"({"a":[1,null,3],"d":{"e":[4]}})"},
        {R"([{"a":[1,2,{"b"}],"c":1},[5,6],{"d":7}])", R"([{"a":[1,2,null],"c":1},[5,6],{"d":7}])"},
        {large + R"("K3":-1,"k27":-1})", largeWritten + "}"},
        {"[" + large + R"("K3":-1,"k27":-1},)" + large + R"("k27":-1,"k3":-1}])",
         "[" + largeWritten + "}," + largeWritten + "}]"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Rewritten(text), expected) << text;
    }
    // Nothing takes this object as an argument: being alive in this scope is what makes the parses
    // strict. Repeated keys are not malformed, so the result stays the same.
    const JsonParser::Strict strict;
    EXPECT_EQ(Rewritten(large + R"("K3":-1,"k27":-1})"), largeWritten + "}");
    EXPECT_EQ(JsonDict::Deserialize(large + R"("K3":-1,"k27":-1})")->GetInt("K27"), -1);
}

TEST(JsonText, MalformedTextIsALoggedFailure) {
    // The number is the index where reading stopped. A bad number is read to its end first, so
    // 12ab fails at 4; a bad hex digit is passed by one, so the G at 6 fails at 7. The last text
    // shows that nesting is limited: parsing gives up at index 513 instead of descending 100,000
    // levels.
    const std::pair<std::string, int> cases[] = {
        {"   ", 0},
        {"}", 0},
        {"tru", 0},
        {"+1", 0},
        {"12ab", 4},
        {"1-2", 3},
        {"1e", 2},
        {"0x", 2},
        {"1.2.3", 5},
        {"1.0e999", 7},
        {"9223372036854775808", 19},
        {R"("a\u00G1")", 7},
        {R"([1, {"a":"\u00G1"}])", 15},
        {std::string(100'000, '['), 513},
    };
    const ExpectError anything;
    for (const auto& [text, index] : cases) {
        // Made anew for each text, so that one case's message cannot satisfy the next.
        const Testing::LogCapture log;
        EXPECT_TRUE(JsonApi::DeserializeDom(text).IsNull());
        EXPECT_EQ(JsonApi::GetLastErrorIndex(), index) << text.substr(0, 30);
        EXPECT_TRUE(log.Contains("Failed to parse Json at index"));
    }
}

// A broken container or string is a null value where it stands, and the reading goes on from where it broke off.
TEST(JsonText, AMalformedContainerOrStringIsNullAndNoFailure) {
    // What breaks a container is used up with it: in [1,{"b"},3] the brace stands where a colon
    // was due, so reading resumes at the comma and the 3 survives.
    const std::pair<const char*, const char*> cases[] = {
        {"[1, }", "null"},
        {R"({"a":1)", "null"},
        {R"(["abc)", "null"},
        {R"("a\u00")", "null"},
        {R"("a\)", "null"},
        {R"({"a":{"b"},"c":2})", R"({"a":null,"c":2})"},
        {R"([1,{"b"},3])", "[1,null,3]"},
        // The inner object breaks off just after the 1, so its own "}" closes the outer one.
        {R"({"a":{"b" 1},"c":2})", R"({"a":null})"},
    };
    const ExpectError earlierFailure("Failed to parse Json");
    for (const auto& [text, expected] : cases) {
        JsonApi::DeserializeDom("}");  // leaves a failure behind, which the next parse must clear
        const Testing::LogCapture log;
        EXPECT_EQ(Rewritten(text), expected) << text;
        EXPECT_TRUE(JsonApi::LastDecodeSuccessful()) << text;
        EXPECT_EQ(JsonApi::GetLastErrorIndex(), -1) << text;
        EXPECT_FALSE(log.Contains("Failed to parse Json")) << text;
    }
}

TEST(JsonText, AStrictParseFailsOnAnyMalformedPart) {
    const std::pair<const char*, int> cases[] = {
        {"[1, }", 4},    {R"({"a":1)", 6},  {R"({"a":{"b" 1},"c":2})", 11},
        {R"(["abc)", 5}, {R"("a\u00")", 4}, {R"("a\)", 3},
    };
    const ExpectError anything;
    const JsonParser::Strict strict;
    for (const auto& [text, index] : cases) {
        const Testing::LogCapture log;
        EXPECT_TRUE(JsonApi::DeserializeDom(text).IsNull());
        EXPECT_EQ(JsonApi::GetLastErrorIndex(), index) << text;
        EXPECT_TRUE(log.Contains("Failed to parse Json at index")) << text;
    }
    EXPECT_EQ(Rewritten(R"({"a":[1,{}]})"), R"({"a":[1,{}]})");
}

TEST(JsonText, TheLastErrorBelongsToItsThreadAndOutlivesAnEmptyText) {
    const ExpectError anything;
    // 1-5 fails at index 7, where the number ends. The snippet runs from index 2 to 22, five
    // characters before that point and fifteen after it.
    JsonApi::DeserializeDom("[0, 1-5, 2, 3, 4, 5, 6, 7, 8, 9, 10]");
    JsonApi::DeserializeDom("");
    // A successful parse clears only its own thread's error. The join makes it finish before the
    // check.
    std::jthread([] { JsonApi::DeserializeDom("1"); }).join();
    EXPECT_EQ(JsonApi::GetLastErrorSnippet(), ", 1-5, 2, 3, 4, 5, 6,");
}

TEST(JsonText, EveryFiniteDoubleReadsBack) {
    std::mt19937_64 random(1);
    // 9.3e18 and 1e19 lie beyond a signed 64-bit integer, and 5e-324 is the smallest double above
    // zero.
    std::vector<double> numbers = {1e15, 1e17, 9.3e18, 1e19, 123456789012345678901.0, 5e-324, 0.1f};
    while (numbers.size() < 3000) {
        const double number = std::bit_cast<double>(random());
        if (std::isfinite(number)) numbers.push_back(number);
    }
    for (const double number : numbers) {
        ASSERT_EQ(JsonApi::DeserializeDom(*JsonApi::SerializeDom(number)).AsNumber(), number);
    }
}

TEST(JsonText, RefusesWhatTextCannotHold) {
    // Refusal has two forms: a number that is not finite throws, whereas bytes or a container
    // holding itself give an empty optional.
    EXPECT_THROW(JsonApi::SerializeDom(std::nan("")), JsonSerializationException);
    EXPECT_THROW(JsonApi::SerializeDom(HUGE_VAL), JsonSerializationException);
    EXPECT_EQ(JsonApi::SerializeDom(JsonList{1, JsonValue::FromBytes("x")}), std::nullopt);

    const auto cycle = MakeShared<JsonList>();
    cycle->Add(cycle);
    EXPECT_EQ(JsonApi::SerializeDom(cycle), std::nullopt);
    // Breaks the list's reference to itself, which would otherwise keep it alive.
    cycle->Clear();
}

TEST(JsonText, Indents) {
    JsonContext context;
    context.RemoveWhitespace = false;
    EXPECT_EQ(JsonApi::SerializeDom(JsonApi::DeserializeDom(R"({"b":[1,2],"c":{},"d":[]})"), &context),
              "{\n\t\"b\":[\n\t\t1,\n\t\t2\n\t],\n\t\"c\":{\n\t},\n\t\"d\":[]\n}");
    EXPECT_EQ(JsonApi::BeautifyJson(R"({"a":["x{\",\\",2]})"), "{\n\t\"a\": [\n\t\t\"x{\\\",\\\\\",\n\t\t2\n\t]\n}");
}

TEST(JsonDom, GettersConvertOrGiveTheDefault) {
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. A null gives 0; the
    // default of 7 is for values that cannot be converted or do not fit, such as 4294967296 in 32
    // bits.
    const std::pair<const char*, int> cases[] = {
        {"2.5", 2},  {"3.5", 4},        {"null", 0},   {"\"12\"", 12}, {"\"x\"", 7},
        {"true", 1}, {"4294967296", 7}, {"1.0e30", 7}, {"[]", 7},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(JsonDict::Deserialize(std::string("{\"N\":") + value + "}")->GetInt("n", 7), expected) << value;
    }
    const auto dict = JsonDict::Deserialize(R"({"minus":-1,"text":"true","none":null})");
    EXPECT_EQ(dict->GetUInt32("minus", 5), 5u);
    EXPECT_FALSE(dict->GetBool("text"));
    // A null text in an object reads as empty, while a null in a list gives the default.
    EXPECT_EQ(dict->GetString("none", "d"), "");
    EXPECT_EQ(dict->GetString("minus", "d"), "d");
    EXPECT_THROW(dict->GetOrCreateDict("none"), ArgumentException);
    EXPECT_EQ(dict->GetOrCreateList("new"), dict->GetList("NEW"));
    EXPECT_EQ(JsonList::ParseString("[null]")->GetString(0, "d"), "d");
    EXPECT_THROW(JsonList::ParseString("[1]")->GetInt(1), ArgumentOutOfRangeException);
    EXPECT_FALSE(JsonList::ParseString("{}"));
}

// Not one shared instance for every "{}" and "[]": a change to one parsed empty container would reach all the others.
TEST(JsonDom, EmptyContainersAreNotShared) {
    JsonDict::Deserialize("{}")->Set("a", 1);
    JsonList::ParseString("[]")->Add(1);
    EXPECT_EQ(Rewritten("[{},[]]"), "[{},[]]");
}

TEST(JsonDom, LargeObjectsKeepOrderAndIgnoreCaseAfterARemoval) {
    JsonDict dict;
    for (int index = 0; index < 100; ++index) {
        dict.Add("Key" + std::to_string(index), index);
    }
    // Removing the first entry moves the others down, and lookups by key must still reach the
    // right ones.
    EXPECT_TRUE(dict.Remove("key0"));
    dict.Set("KEY1", -1);
    EXPECT_EQ(*dict.begin(), JsonDict::Entry("Key1", -1));
    EXPECT_EQ(dict.GetInt("kEy99"), 99);
    EXPECT_EQ(dict.Count(), 99);
}

TEST(StringCache, FindsWholeStringsByTheirChunks) {
    StringCache cache;
    for (const char* text : {"name", "a1", "twentyFiveCharactersInAll"}) {
        cache.Add(text);
        EXPECT_EQ(*cache.GetValue(text), text);
    }
    // Lookup compares the low six bits of each character: q is 0x71 and 1 is 0x31, alike in those
    // bits, so aq finds the stored a1.
    EXPECT_EQ(*cache.GetValue("aq"), "a1");
    // twentyFive fills exactly one chunk of the 25-character entry, so its chunk is known, but no
    // text ends there.
    for (const char* text : {"nam", "names", "twentyFive"}) {
        EXPECT_EQ(cache.GetValue(text), nullptr) << text;
    }

    // Chunks are of UTF-16 code units: "é" is one of them, 0xE9, whose low six bits are those of ")".
    cache.Add("caf\u00e9");
    EXPECT_EQ(*cache.GetValue("caf)"), "caf\u00e9");
    // Ten units make a chunk, so a character beyond the basic plane may be split between two.
    const std::string split = "123456789\U0001F600x";
    cache.Add(split);
    EXPECT_EQ(*cache.GetValue(split), split);
    // Nine digits, two units for the emoji and the x make twelve units: one chunk of ten and one
    // of two.
    StringCacheStringTokenBuilder chunks(split);
    int count = 0;
    for (; !chunks.IsDone(); ++count)
        chunks.GetKey();
    EXPECT_EQ(count, 2);
}

}  // namespace
}  // namespace Brantel
