#include "privacy/localization/localization_json.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "platform/base/errors.h"

namespace Brantel::Vovezur {
namespace {

constexpr int kPrettyIndent = 2;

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
        if (depth == 1 && event == nlohmann::json::parse_event_t::key) keys.push_back(value.get<std::string>());
        return true;
    };
    const nlohmann::json object = nlohmann::json::parse(json, noteKey);
    if (!object.is_object()) throw FormatException("A string table must be an object");

    StringTable table;
    for (const std::string& key : keys) {
        table[key] = object.at(key).get<std::string>();
    }
    return table;
} catch (const nlohmann::json::exception& error) {
    throw FormatException(error.what());
}

std::string LocalizationJson::Serialize(const StringTable& table) {
    return ToJson(table).dump();
}

std::string LocalizationJson::SerializePretty(const StringTable& table) {
    return ToJson(table).dump(kPrettyIndent);
}

}  // namespace Brantel::Vovezur
