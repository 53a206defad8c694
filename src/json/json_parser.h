#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "json/json_dom.h"
#include "platform/base/type.h"

namespace Brantel {

class JsonContext;
class StringCache;

/// Between JSON text and trees. Other modules go through `JsonApi`. Any thread may call it; the last error is kept for
/// each thread.
namespace JsonParser {

/// The characters shown on each side of a failure in the log.
constexpr int kParseErrorContextSize = 40;
/// The deepest nesting of objects and arrays that is read or written. It bounds the recursion over outside input.
constexpr int kMaximumDepth = 512;

/// Reads the first value of the text and ignores what follows. Spare commas and hexadecimal integers are accepted. A
/// failure is logged and gives null; so does an empty text, without being a failure. Only a text whose first value
/// cannot begin, a bad number or escape, or nesting beyond `kMaximumDepth` fail: a malformed object, array or string
/// is a null value in its container, and at the top a null result of a successful parse.
JsonValue DeserializeDom(std::string_view json);
bool LastDecodeSuccessful();

/// While one lives, the thread's failures to parse are neither logged nor kept as a snippet: for text that must stay
/// out of the log, such as the player's own, whose reader reports the failure in its own words.
class Quiet {
public:
    Quiet();
    ~Quiet();
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;
};

/// While one lives, the thread's parses are strict: any malformed object, array or string fails the whole parse, as a
/// failure at the top does. For stored text that must be whole or be refused, such as the player's profile and the
/// game data, where a member silently read as null would lose what it held.
class Strict {
public:
    Strict();
    ~Strict();
    Strict(const Strict&) = delete;
    Strict& operator=(const Strict&) = delete;
};

/// A position in bytes, or -1.
int GetLastErrorIndex();
std::string GetLastErrorSnippet();

/// Pure ASCII. Nothing if the tree holds bytes or a GUID, or is too deep; throws `JsonSerializationException` for NaN
/// and infinity.
std::optional<std::string> SerializeDom(const JsonValue& value, const JsonContext& context);
/// Maps the object to a tree with the context as given, then writes it with that context or a default one. Nothing
/// where `SerializeDom` gives nothing.
std::optional<std::string> Serialize(TypedPointer object, JsonContext* context = nullptr);
template <class T>
std::optional<std::string> Serialize(const T& object, JsonContext* context = nullptr) {
    return Serialize(Reflect(object), context);
}
/// Throws `JsonSerializationException` where `SerializeDom` gives nothing.
std::string SerializeDomOrThrow(const JsonValue& value, const JsonContext& context);
/// The room that the writer starts with.
int BuilderCapacity();
void SetBuilderCapacity(int capacity);

void RegisterCommonString(std::string_view text);
/// The calling thread's registered strings.
const StringCache& CommonStrings();

}  // namespace JsonParser
}  // namespace Brantel
