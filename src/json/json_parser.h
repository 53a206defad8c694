#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "json/json_dom.h"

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
/// failure is logged and gives null; so does an empty text, without being a failure.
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

/// A position in bytes, or -1.
int GetLastErrorIndex();
std::string GetLastErrorSnippet();

/// Pure ASCII. Nothing if the tree holds bytes or a GUID, or is too deep; throws `JsonSerializationException` for NaN
/// and infinity.
std::optional<std::string> SerializeDom(const JsonValue& value, const JsonContext& context);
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
