// Feeds arbitrary text to the JSON reader and mapper. Whatever is read must be written as text that reads back.

#include <cstdlib>

#include "json/field_flag_attributes.h"
#include "json/json_api.h"
#include "json/json_context.h"
#include "json/serialize_file_attribute.h"
#include "platform/base/date_time.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/errors.h"
#include "platform/base/guid.h"

namespace Brantel::Fuzz {

enum class Bits : uint8_t { A = 1, B = 2, C = 4 };
DESCRIBE_FLAGS(Bits, A, B, C);

/// Its keys are single letters, which the fuzzer soon finds.
struct Leaf {
    // Runs after loading, so a leaf is written with a count one higher than was read; 65535 wraps
    // to 0.
    void OnLoaded() { ++Count; }

    std::string Key;
    uint16_t Count = 0;
};
DESCRIBE(Leaf) {
    FIELD(Key, "k", kJsonKey);
    FIELD(Count, "n");
    AFTER_LOAD(OnLoaded);
}

struct Node {
    // The fields cover the kinds of value that the mapper is driven over. Next and Children hold
    // further nodes, so a document can nest as deeply as its text does.
    int64_t Whole = 0;
    std::optional<int8_t> Small;
    float Real = 0;
    char16_t Letter = 0;
    std::deque<bool> Flags;
    std::string Text;
    Bits Choice{};
    DateTime Date;
    TimeSpan Span;
    Guid Id;
    Shared<JsonDict> Raw;
    Shared<Node> Next;
    std::vector<Shared<Leaf>> Leaves;
    std::vector<Shared<Leaf>> References;
    OrderedMap<Bits, std::vector<Node>> Children;
    OrderedMap<int, Leaf> ByNumber;
    OrderedMap<Shared<Leaf>, double> ByLeaf;
};
DESCRIBE(Node) {
    FIELD(Whole, "a");
    FIELD(Small, "b");
    FIELD(Real, "c");
    FIELD(Letter, "d");
    FIELD(Flags, "e");
    FIELD(Text, "f", SerializedSizeLimitAttribute(3, true));
    FIELD(Choice, "g", kEnumAsString);
    FIELD(Date, "h");
    FIELD(Span, "i");
    FIELD(Id, "j");
    FIELD(Raw, "k");
    FIELD(Next, "l");
    FIELD(Leaves, "m");
    FIELD(References, "n", kKeyOnly);
    FIELD(Children, "o");
    FIELD(ByNumber, "p");
    FIELD(ByLeaf, "q");
}

void RequireReadable(const std::string& text) {
    JsonApi::DeserializeDom(text);
    // The flag belongs to the decode just made, so it is read before anything else is parsed.
    // Aborting is what the fuzzer records as a finding.
    if (!JsonApi::LastDecodeSuccessful()) std::abort();
}

// The context is taken by value, as mapping receives a pointer to it and the caller's copy should
// stay as it was. Written text that does not read back still ends the process, because abort is
// not caught below.
void Map(const JsonValue& tree, JsonContext context) {
    try {
        const auto node = JsonApi::ReflectionDeserializeDom<Node>(tree, &context);
        RequireReadable(JsonApi::Serialize(node));
    } catch (const Exception&) {
        // Refusing a document is fine.
    }
}

void Run(std::string_view text) {
    const JsonValue tree = JsonApi::DeserializeDom(text);
    // Either the text was refused or it was a plain null; both leave nothing to map.
    if (tree.IsNull()) return;
    RequireReadable(JsonApi::SerializeDom(tree).value());
    Map(tree, JsonContext());
    JsonContext strict;
    // The same tree is mapped again with a problem callback set, which ignores what it is told.
    strict.ReportProblem = [](const JsonProblem&) {};
    Map(tree, strict);
}

}  // namespace Brantel::Fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Brantel::Diagnostics::SetConsoleOutput(false);
    // The data has no terminating zero, so the size must go with it.
    Brantel::Fuzz::Run({reinterpret_cast<const char*>(data), size});
    return 0;
}
