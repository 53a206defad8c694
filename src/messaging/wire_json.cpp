#include "messaging/wire_json.h"

#include <fmt/core.h>

#include "platform/base/errors.h"

namespace Brantel::Messaging::WireJson {

std::string Dump(const Json& document) {
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Malformed(std::string message) {
    throw FormatException(std::move(message));
}

Json Parse(std::string_view text) {
    try {
        // Nesting as deep as a hostile server likes would exhaust the stack of the recursive reader.
        int depth = 0;
        return Json::parse(text, [&depth](int, Json::parse_event_t event, Json&) {
            if (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) {
                if (++depth > 64) Malformed("The JSON is nested too deeply");
            } else if (event == Json::parse_event_t::object_end || event == Json::parse_event_t::array_end) {
                --depth;
            }
            return true;
        });
    } catch (const Json::parse_error& error) {
        Malformed(fmt::format("The JSON is malformed at byte {}", error.byte));
    } catch (const Json::exception&) {
        Malformed("The JSON holds a number that is out of range");
    }
}

const Json* Member(const Json& object, const char* key) {
    const auto member = object.find(key);
    return member == object.end() || member->is_null() ? nullptr : &*member;
}

}  // namespace Brantel::Messaging::WireJson
