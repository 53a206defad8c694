/*
 * Reads and writes the JSON of the wire records, turning the library's parse errors into
 * FormatException.
 */
#include "messaging/wire_json.h"

#include <fmt/core.h>

#include "libs/core/ordered_json.h"
#include "platform/base/errors.h"

namespace Brantel::Messaging::WireJson {

std::string Dump(const Json& document) {
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Malformed(std::string message) {
    throw FormatException(std::move(message));
}

Json Parse(std::string_view text) {
    // parse_error derives from Json::exception, so its handler has to come first to report the
    // byte.
    try {
        // Nesting as deep as a hostile server likes would exhaust the stack of the recursive reader.
        return OrderedJson::Parse(text, {.maxDepth = 64, .tooDeep = "The JSON is nested too deeply"});
    } catch (const Json::parse_error& error) {
        Malformed(fmt::format("The JSON is malformed at byte {}", error.byte));
    } catch (const Json::exception&) {
        Malformed("The JSON holds a number that is out of range");
    }
}

// The pointer refers into the object and lasts no longer than that member. A value that isn't an
// object has no members, so find gives end() and the result is null.
const Json* Member(const Json& object, const char* key) {
    const auto member = object.find(key);
    return member == object.end() || member->is_null() ? nullptr : &*member;
}

}  // namespace Brantel::Messaging::WireJson
