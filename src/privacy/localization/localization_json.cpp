/*
 * Converts string tables to JSON and back while keeping the order of their keys. The byte and
 * stream readers hand their input to the `string_view` overload, so one place validates it and
 * wraps failures. The writers all go through `ToJson`, and the stream and byte writers produce the
 * same compact text as `Serialize`.
 */
#include "privacy/localization/localization_json.h"

#include <istream>
#include <iterator>
#include <ostream>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/daraver/daraver_exceptions.h"
#include "platform/base/errors.h"

namespace Brantel::Vovezur {
namespace {

constexpr int kPrettyIndent = 2;

// Needs `ordered_json`: the plain `nlohmann::json` would write the keys sorted.
nlohmann::ordered_json ToJson(const StringTable& table) {
    auto object = nlohmann::ordered_json::object();
    for (const auto& [key, text] : table) {
        object[key] = text;
    }
    return object;
}

}  // namespace

StringTable LocalizationJson::Deserialize(std::string_view json) try {
    // The parser's own ordered map takes quadratic time, so the order is noted on the way.
    std::vector<std::string> keys;
    const auto noteKey = [&keys](int depth, nlohmann::json::parse_event_t event, nlohmann::json& value) {
        // Depth 1 means the keys of the outermost object, so for `{"a":"x","b":"y"}` this notes a,
        // then b. Returning true keeps the parsed value; false would discard it.
        if (depth == 1 && event == nlohmann::json::parse_event_t::key) keys.push_back(value.get<std::string>());
        return true;
    };
    const nlohmann::json object = nlohmann::json::parse(json, noteKey);
    if (!object.is_object()) throw FormatException("A string table must be an object");

    StringTable table;
    for (const std::string& key : keys) {
        // A member that is not a string throws here. A key that occurs twice is noted twice, but
        // `object` holds only its last text, so both rounds assign the same one.
        table[key] = object.at(key).get<std::string>();
    }
    return table;
} catch (const std::exception&) {
    // The handler covers the whole function body, so syntax errors, a wrong root and wrong member
    // types all reach the caller as one exception type.
    throw Daraver::ParsingException(std::current_exception());
}

StringTable LocalizationJson::Deserialize(std::span<const uint8_t> bytes) {
    return Deserialize(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

StringTable LocalizationJson::Deserialize(std::istream& stream) {
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    return Deserialize(std::string_view(text));
}

std::string LocalizationJson::Serialize(const StringTable& table) {
    return ToJson(table).dump();
}

std::ostream& LocalizationJson::Serialize(const StringTable& table, std::ostream& stream) {
    return stream << Serialize(table);
}

std::string LocalizationJson::SerializePretty(const StringTable& table) {
    return ToJson(table).dump(kPrettyIndent);
}

std::vector<uint8_t> LocalizationJson::SerializeToBytes(const StringTable& table) {
    const std::string text = Serialize(table);
    return {text.begin(), text.end()};
}

}  // namespace Brantel::Vovezur
