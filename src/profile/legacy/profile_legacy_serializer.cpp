#include "profile/legacy/profile_legacy_serializer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <ranges>

#include "json/json_dom.h"
#include "platform/base/diagnostics.h"
#include "platform/base/format.h"
#include "platform/base/type.h"

namespace Brantel::Vovezur {
namespace {

/// A value of the tree, with the dict or list that holds it.
struct Place {
    Shared<JsonDict> dict;
    std::string key;
    Shared<JsonList> list;
    int index = -1;
    JsonValue value;
    /// The last key on the way there, which names the value in a report.
    std::string name;
};

/// The place that a problem's path names, such as "Profile.wallet.currencies.Coins" or "missions[2].goal". A key may
/// hold a "." or a "[" itself, so at each step the longest key of the dict that the path goes on from is taken.
std::optional<Place> Find(const JsonValue& root, std::string_view path) {
    Place place{.value = root};
    while (!path.empty()) {
        if (path.front() == '.') path.remove_prefix(1);
        if (path.front() == '[') {
            const size_t close = path.find(']');
            const Shared<JsonList> list = place.value.AsList();
            int index = -1;
            if (!list || close == std::string_view::npos) return std::nullopt;
            const std::from_chars_result read = std::from_chars(path.data() + 1, path.data() + close, index);
            if (read.ptr != path.data() + close || index < 0 || index >= list->Count()) return std::nullopt;
            place = {.list = list, .index = index, .value = (*list)[index], .name = place.name};
            path.remove_prefix(close + 1);
            continue;
        }
        const Shared<JsonDict> dict = place.value.AsDict();
        if (!dict) return std::nullopt;
        const JsonDict::Entry* found = nullptr;
        for (const JsonDict::Entry& entry : *dict) {
            const size_t length = entry.first.size();
            // A key longer than the rest of the path cannot be its next step, and must not be read past its end.
            if (length > path.size()) continue;
            const bool endsThere = path.size() == length || path[length] == '.' || path[length] == '[';
            if (endsThere && dict->Find(path.substr(0, length)) == &entry.second &&
                (!found || length > found->first.size())) {
                found = &entry;
            }
        }
        if (!found) return std::nullopt;
        place = {.dict = dict, .key = found->first, .value = found->second, .name = found->first};
        path.remove_prefix(found->first.size());
    }
    return place;
}

std::optional<std::pair<int64_t, int64_t>> RangeOf(const TypeInfo& type) {
    switch (type.Kind()) {
        case TypeKind::Int8:
            return std::pair<int64_t, int64_t>(std::numeric_limits<int8_t>::min(), std::numeric_limits<int8_t>::max());
        case TypeKind::UInt8:
            return std::pair<int64_t, int64_t>(0, std::numeric_limits<uint8_t>::max());
        case TypeKind::Int16:
            return std::pair<int64_t, int64_t>(std::numeric_limits<int16_t>::min(),
                                               std::numeric_limits<int16_t>::max());
        case TypeKind::UInt16:
            return std::pair<int64_t, int64_t>(0, std::numeric_limits<uint16_t>::max());
        case TypeKind::Int32:
            return std::pair<int64_t, int64_t>(std::numeric_limits<int32_t>::min(),
                                               std::numeric_limits<int32_t>::max());
        case TypeKind::UInt32:
            return std::pair<int64_t, int64_t>(0, std::numeric_limits<uint32_t>::max());
        case TypeKind::Int64:
            return std::pair<int64_t, int64_t>(std::numeric_limits<int64_t>::min(),
                                               std::numeric_limits<int64_t>::max());
        default:
            return std::nullopt;
    }
}

/// The number held to the range, if the value is a number at all.
std::optional<int64_t> Held(const JsonValue& value, std::pair<int64_t, int64_t> range) {
    if (value.AsString() || value.AsBool()) return std::nullopt;
    if (const std::optional<int64_t> integer = value.AsInteger())
        return std::clamp(*integer, range.first, range.second);
    const std::optional<double> number = value.AsNumber();
    if (!number || std::isnan(*number)) return std::nullopt;
    // Compared as doubles, which hold both ends of every range closely enough to tell which side a number lies on.
    if (*number <= static_cast<double>(range.first)) return range.first;
    if (*number >= static_cast<double>(range.second)) return range.second;
    return static_cast<int64_t>(*number);
}

}  // namespace

std::string ProfileLegacySerializer::WithLongWholeNumbersAsReals(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    bool inText = false;
    for (size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (inText) {
            result += c;
            if (c == '\\' && at + 1 < text.size()) result += text[++at];
            if (c == '"') inText = false;
            ++at;
            continue;
        }
        if (c == '"') inText = true;
        if (c != '-' && (c < '0' || c > '9')) {
            result += c;
            ++at;
            continue;
        }
        size_t end = at;
        while (end < text.size() && std::string_view("0123456789+-.eExX").find(text[end]) != std::string_view::npos) {
            ++end;
        }
        const std::string_view run = text.substr(at, end - at);
        int64_t whole = 0;
        const bool isWhole = run.find_first_not_of("-0123456789") == std::string_view::npos &&
                             run.find('-', 1) == std::string_view::npos;
        const std::from_chars_result read = std::from_chars(run.data(), run.data() + run.size(), whole);
        result += run;
        if (isWhole && read.ec == std::errc::result_out_of_range) result += ".0";
        at = end;
    }
    return result;
}

bool ProfileLegacySerializer::HoldValues(const JsonValue& tree, const std::vector<JsonProblem>& problems) {
    bool changed = false;
    // From the last: leaving out an element of a list moves those after it, never those before.
    for (const JsonProblem& problem : std::views::reverse(problems)) {
        const std::optional<Place> place = Find(tree, problem.Path);
        if (!place || (!place->dict && !place->list)) continue;
        const std::optional<std::pair<int64_t, int64_t>> range = problem.Type ? RangeOf(*problem.Type) : std::nullopt;
        const std::optional<int64_t> held = range ? Held(place->value, *range) : std::nullopt;
        if (held) {
            Diagnostics::Warning(
                Format("An older save's {0} of {1} is imported as {2}", place->name, place->value.ToString(), *held));
            place->dict ? place->dict->Set(place->key, *held) : void((*place->list)[place->index] = *held);
        } else {
            // The value itself stays out of the log: it is the player's own.
            Diagnostics::Warning(
                Format("An older save's {0} is of another kind than it should be and is left out", place->name));
            place->dict ? void(place->dict->Remove(place->key)) : place->list->RemoveAt(place->index);
        }
        changed = true;
    }
    return changed;
}

}  // namespace Brantel::Vovezur
