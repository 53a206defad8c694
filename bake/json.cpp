/*
 * Parses JSON through a callback that follows which objects are open, so that repeated members and
 * bad syntax both end in an exception.
 */
#include "bake/json.h"

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bake/bake_error.h"

namespace Brantel::Bake {

Json ParseJson(std::string_view text) {
    // The member names seen so far in each open object, innermost last, so a nested object may
    // reuse a name of the one around it.
    std::vector<std::set<std::string>> openObjects;
    const auto checkMembers = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) openObjects.emplace_back();
        if (event == Json::parse_event_t::object_end) openObjects.pop_back();
        if (event == Json::parse_event_t::key && !openObjects.back().insert(parsed.get<std::string>()).second) {
            throw BakeError(fmt::format("the member {} occurs twice in one object", parsed.dump()));
        }
        return true;
    };
    return Json::parse(text, checkMembers, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

}  // namespace Brantel::Bake
