#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

/// The JSON of the mailbox's and the cross-promotion's wire records, read alike from servers that may be hostile.
namespace Brantel::Messaging::WireJson {

using Json = nlohmann::ordered_json;

/// Compact, with any broken UTF-8 replaced.
std::string Dump(const Json& document);
/// Throws `FormatException` with the message.
[[noreturn]] void Malformed(std::string message);
/// Throws `FormatException` for malformed text, a number out of range or nesting deeper than 64.
Json Parse(std::string_view text);
/// Null when absent or null.
const Json* Member(const Json& object, const char* key);

}  // namespace Brantel::Messaging::WireJson
