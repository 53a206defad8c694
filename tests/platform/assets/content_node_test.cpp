/*
 * Tests the tree that JSON content is parsed into: its values, the place each one reports in
 * messages, and how copies stay apart. Written turns a tree back into text, so one comparison
 * covers the values and the order of the members, and Problem turns a refused parse into its
 * message. Locations are compared separately, since Written does not show them.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/assets/content_node.h"

namespace Brantel {
namespace {

using ::testing::HasSubstr;

/// The value written back as compact JSON, members in their order, to compare whole trees.
std::string Written(const ContentNode& node) {
    // Recurses through lists and maps, so a difference at any depth shows up in the one string
    // that a test compares.
    switch (node.GetKind()) {
        case ContentNode::Kind::Null:
            return "null";
        case ContentNode::Kind::Bool:
            return node.AsBool() ? "true" : "false";
        case ContentNode::Kind::Number:
            // Whole numbers come out without a decimal point: 1 stays "1" and -3e2 becomes "-300".
            return fmt::format("{}", node.AsDouble());
        case ContentNode::Kind::Text:
            // Nothing is escaped here, so a tab in the value is a raw tab in the result and the
            // expected strings hold one too.
            return '"' + node.AsText() + '"';
        case ContentNode::Kind::List: {
            std::string text = "[";
            for (const ContentNode& item : node.Items()) {
                // The opening bracket alone makes the size 1, so a comma goes before each item
                // except the first; maps use the same test.
                text += (text.size() > 1 ? "," : "") + Written(item);
            }
            return text + "]";
        }
        case ContentNode::Kind::Map: {
            std::string text = "{";
            for (const ContentNode& member : node.Members()) {
                text += (text.size() > 1 ? ",\"" : "\"") + member.Key() + "\":" + Written(member);
            }
            return text + "}";
        }
    }
    return {};
}

// Gives the message of the ContentException that parsing throws, or "none" if the text was
// accepted. Other exceptions pass through and fail the test.
std::string Problem(std::string_view json) {
    try {
        ContentNode::Parse(json, "file.json");
    } catch (const ContentException& error) {
        return error.Message();
    }
    return "none";
}

TEST(ContentNode, ParsesEveryKindAndRefusesWhatContentMayNotSay) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a": [1, 2.5, -3e2], "b": {"c": null, "d": true}, "e": "x\ty\u0041"})",
         "{\"a\":[1,2.5,-300],\"b\":{\"c\":null,\"d\":true},\"e\":\"x\tyA\"}"},
        {"[[], {}, [[{}]]] // a comment", "[[],{},[[{}]]]"},
        {R"("\ud83d\ude00")", "\"\xF0\x9F\x98\x80\""},
    };
    for (const auto& [json, expected] : cases) {
        EXPECT_EQ(Written(ContentNode::Parse(json, "file.json")), expected) << json;
    }
    EXPECT_EQ(Problem(R"({"a": {"b": 1, "b": 2}})"), "file.json: a: \"b\" is written twice");
    // Syntax errors are held to their prefix alone, which leaves the wording after the file's name
    // free to change.
    EXPECT_THAT(Problem(R"({"a": [1,)"), HasSubstr("file.json: "));
    EXPECT_THAT(Problem("[1] [2]"), HasSubstr("file.json: "));
    // The brackets are balanced, so the 201 levels are the one thing wrong with this text.
    EXPECT_EQ(Problem(std::string(201, '[') + std::string(201, ']')), "file.json: values are nested too deeply");
}

TEST(ContentNode, EveryValueNamesWhereItWasWritten) {
    const ContentNode root = ContentNode::Parse(R"({"list": [0, {"[x]": [true]}], "map": {"key": 1}})", "f.json");
    // A reference into root's tree, so root has to outlive it.
    const ContentNode& inner = root.At("list").Items()[1];
    EXPECT_EQ(root.Location(), "f.json");
    EXPECT_EQ(inner.Location(), "f.json: list[1]");
    // A dot comes before a plain key, but not before one that is itself written in brackets: "[x]"
    // follows list[1] directly.
    EXPECT_EQ(inner.At("[x]").Items()[0].Location(), "f.json: list[1][x][0]");
    EXPECT_EQ(root.At("map").At("key").Location(), "f.json: map.key");
    // A copied inner value still knows its full path from the root, though it no longer hangs in
    // that tree.
    EXPECT_EQ(ContentNode(root.At("map")).At("key").Location(), "f.json: map.key");
    try {
        root.At("map").At("none");
        // Reached if At returned for a missing key, which would otherwise let the test pass
        // unnoticed.
        FAIL();
    } catch (const ContentException& error) {
        EXPECT_EQ(error.Message(), "f.json: map: \"none\" is missing");
    }
}

// A copy shares the members of the value that it was copied from; a change to either leaves the other as it was,
// at every depth.
TEST(ContentNode, ACopyAndItsOriginalChangeApart) {
    const std::string json = R"({"a": {"b": [1, {"c": 2}], "d": 3}, "e": 4})";
    const ContentNode original = ContentNode::Parse(json, "f.json");
    const std::string before = Written(original);

    // Applies one change to a fresh copy, checks that the original still reads as before, and
    // gives the copy's text. Each call starts from the same original, so the cases do not build on
    // each other.
    const auto changed = [&](const auto& change) {
        ContentNode copy = original;
        change(copy);
        EXPECT_EQ(Written(original), before);
        return Written(copy);
    };
    EXPECT_EQ(changed([](ContentNode& copy) { copy.Set("e", copy.MakeText("x")); }),
              R"({"a":{"b":[1,{"c":2}],"d":3},"e":"x"})");
    EXPECT_EQ(changed([](ContentNode& copy) { copy.Remove("a"); }), R"({"e":4})");
    EXPECT_EQ(changed([](ContentNode& copy) { copy.Remove("none"); }), before);
    // Maps merge member by member: d is replaced where it stands, f is added at the end, and b,
    // which the other side does not mention, stays.
    EXPECT_EQ(changed([&](ContentNode& copy) { copy.Merge(ContentNode::Parse(R"({"a": {"d": 5, "f": 6}})", "g")); }),
              R"({"a":{"b":[1,{"c":2}],"d":5,"f":6},"e":4})");
    // The argument lies inside the very value that is being changed, so the merge must not lose or
    // alter it while it adds b and d at the top.
    EXPECT_EQ(changed([&](ContentNode& copy) { copy.Merge(copy.At("a")); }),
              R"({"a":{"b":[1,{"c":2}],"d":3},"e":4,"b":[1,{"c":2}],"d":3})");
    EXPECT_EQ(changed([&](ContentNode& copy) { copy.Merge(copy); }), before);

    // The original changes, and a copy made before keeps what it had.
    ContentNode changing = ContentNode::Parse(json, "f.json");
    const ContentNode kept = changing;
    const ContentNode keptInner = changing.At("a");
    // A null is a value like others here: it replaces the list under b and does not remove the
    // member. The list [7] replaces the number 4 whole.
    changing.Merge(ContentNode::Parse(R"({"a": {"b": null}, "e": [7]})", "g"));
    EXPECT_EQ(Written(changing), R"({"a":{"b":null,"d":3},"e":[7]})");
    EXPECT_EQ(Written(kept), before);
    EXPECT_EQ(Written(keptInner), R"({"b":[1,{"c":2}],"d":3})");
    // A merged value keeps the place where it was written, so a later error names the file that
    // brought it in, while the earlier copy still names the first file.
    EXPECT_EQ(changing.At("a").At("b").Location(), "g: a.b");
    EXPECT_EQ(kept.At("a").At("b").Location(), "f.json: a.b");
}

TEST(ContentNode, MadeValuesCountAsWrittenWhereTheirMakerWas) {
    const ContentNode root = ContentNode::Parse(R"({"at": 1})", "f.json");
    const ContentNode& at = root.At("at");
    // Values built in code have no place of their own in a file, so they take that of the node
    // that makes them, here "f.json: at".
    ContentNode map = at.MakeMap();
    map.Set("list", at.MakeList({at.MakeBool(true), at.MakeNumber(2)}));
    map.Set("numbers", at.MakeNumbers({1, 2}));
    map.Set("empty", at.MakeList());
    EXPECT_EQ(Written(map), R"({"list":[true,2],"numbers":[1,2],"empty":[]})");
    // The second number reports its maker's place as it stands, with no index added.
    EXPECT_EQ(map.At("numbers").Items()[1].Location(), "f.json: at");
    EXPECT_EQ(map.At("numbers").AsFloats(2), (std::vector<float>{1, 2}));
    // The count given to AsFloats must match: an empty list does not pass for one number.
    EXPECT_THROW(map.At("empty").AsFloats(1), ContentException);
}

}  // namespace
}  // namespace Brantel
