/*
 * Holds one event for the mobile SDK and turns it into the SDK's parameter list. Values enter
 * through the `Add` overloads or in bulk through `From`, and both end in `Put`, which keeps
 * insertion order and refuses a repeated key. Nothing is dropped or trimmed until
 * `ToFirebaseParam` walks the list, so the stored values stay whole until then.
 */
#include "libs/analytics/wrapper/event_data.h"

#include <fmt/core.h>

namespace Brantel::Analytics::Wrapper {
namespace {

// Counted in UTF-16 units, not bytes. The warning in `EnsureParameterValueMaxSize` spells out the
// same number in its text, so the two must change together.
constexpr std::size_t kMaxValueLength = 100;

/// Length in UTF-16 units, as the SDK counts.
std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // UTF-8 continuation bytes add nothing, because a character is counted once, at its lead
        // byte.
        if ((byte & 0xC0) == 0x80) continue;
        // A four-byte character needs a surrogate pair in UTF-16. An "a" followed by one such
        // character is 5 bytes but 3 units.
        units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

/// The last `units` UTF-16 units of a text, keeping whole characters.
std::string LastUnits(std::string_view text, std::size_t units) {
    std::size_t at = text.size();
    std::size_t taken = 0;
    // Goes backwards one character per turn: the inner loop steps over continuation bytes to the
    // lead byte, so `at` always rests on a character's start.
    while (at > 0) {
        std::size_t start = at - 1;
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
            --start;
        const std::size_t size = static_cast<unsigned char>(text[start]) >= 0xF0 ? 2 : 1;
        // A pair that doesn't fit is left out whole, so the result can be one unit short: with 99
        // of 100 units taken, a two-unit character ends the walk at 99.
        if (taken + size > units) break;
        taken += size;
        at = start;
    }
    return std::string(text.substr(at));
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void EventData::Parameters::Put(std::string key, Value value) {
    // The check comes before the append, so a rejected key leaves the list as it was.
    for (const auto& entry : _data) {
        if (entry.first == key) throw ArgumentException("An item with the same key has already been added: " + key);
    }
    _data.emplace_back(std::move(key), std::move(value));
}

EventData::Parameters& EventData::Parameters::Add(std::string key, std::optional<std::string> value) {
    // Null is stored as an empty variant and still occupies its key, so adding that key again
    // throws.
    Put(std::move(key), value ? Value(std::move(*value)) : Value());
    return *this;
}

EventData::Parameters& EventData::Parameters::Add(std::string key, int64_t value) {
    Put(std::move(key), value);
    return *this;
}

EventData::Parameters& EventData::Parameters::Add(std::string key, double value) {
    Put(std::move(key), value);
    return *this;
}

EventData::Parameters EventData::Parameters::From(const EventParameters& own) {
    Parameters copy;
    for (const auto& [key, value] : *own.Parameters()) {
        // A type with no branch below adds no entry at all, not even a null one.
        std::visit(
            [&, &key = key](const auto& item) {
                using T = std::decay_t<decltype(item)>;
                if constexpr (std::is_same_v<T, std::monostate>) {
                    copy.Add(key, std::nullopt);
                } else if constexpr (std::is_same_v<T, std::string>) {
                    copy.Add(key, item);
                } else if constexpr (std::is_same_v<T, bool>) {
                    copy.Add(key, std::string(TrueFalse(item)));
                } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
                    // The explicit widening selects the overload: a bare `int32_t` would be
                    // ambiguous between the `int64_t` and `double` versions of `Add`.
                    copy.Add(key, int64_t{item});
                } else if constexpr (std::is_same_v<T, float>) {
                    copy.Add(key, double{item});
                }
            },
            value);
    }
    return copy;
}

EventData::EventData(Log log, std::string eventName, Parameters parameters)
    : EventName(std::move(eventName)), _log(std::move(log)), _parameters(std::move(parameters)) {
    // Tests the member, since the argument has already been moved from.
    if (EventName.empty()) throw ArgumentException("eventName cannot be null or empty.");
}

std::string EventData::EnsureParameterValueMaxSize(const Log& log, const std::string& eventName, const std::string& key,
                                                   const std::string& value) {
    const std::size_t length = Utf16Length(value);
    // A text of exactly 100 units passes unchanged and unlogged; one of 101 is logged and loses
    // its first character, or its first pair.
    if (length <= kMaxValueLength) return value;
    log.WarningFormat(
        "Event {0} has parameter {1} value with a length of {2} "
        "which exceeds Firebase Limit of 100. Trimming value",
        eventName, key, length);
    return LastUnits(value, kMaxValueLength);
}

std::vector<SdkAnalytics::Parameter> EventData::ToFirebaseParam() const {
    std::vector<SdkAnalytics::Parameter> result;
    // A null matches none of the three branches, which is how it gets left out.
    for (const auto& [key, value] : _parameters.Data()) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            result.push_back({key, EnsureParameterValueMaxSize(_log, EventName, key, *text)});
        } else if (const auto* integer = std::get_if<int64_t>(&value)) {
            result.push_back({key, *integer});
        } else if (const auto* real = std::get_if<double>(&value)) {
            result.push_back({key, *real});
        }
    }
    return result;
}

}  // namespace Brantel::Analytics::Wrapper
