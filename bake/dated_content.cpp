/*
 * Expands each series of a dated recipe into items and collects them by section and member.
 * ExpandSeries checks the series, then walks from `from` up to `until`, with StartAt giving each
 * start. For each start it gathers the placeholder values, fills the id and then the item, and
 * adds the result to its target. Moments are held as whole seconds, and two calendar functions
 * turn days into dates and back.
 */
#include "bake/dated_content.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "bake/bake_error.h"

namespace Brantel::Bake {
namespace {

/// Seconds since 1970-01-01 UTC; whole days are counted by the civil calendar's rules.
using Seconds = int64_t;
constexpr Seconds kDay = 86400;

struct Civil {
    int year;
    int month;
    int day;
};

// The year is counted from March, which puts the leap day at its end, and years are grouped into
// eras of 400 years or 146097 days. For 2026-01-05 the year becomes 2025, so era 5, year 25 of the
// era and day 310 of the year; the day of the era is 9441, and the result 730485 + 9441 - 719468 =
// 20458.
int64_t DaysFromCivil(Civil date) {
    const int year = date.year - (date.month <= 2 ? 1 : 0);
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    const int dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return static_cast<int64_t>(era) * 146097 + dayOfEra - 719468;
}

// The inverse of DaysFromCivil. Day 0 becomes 719468, which is era 4 and day 135080 of it, then
// year 369 and day 306 of that year. `shifted` is the month counted from March, here 10, which
// gives January 1, and the year goes up by one to 1970 because January belongs to the March year
// before.
Civil CivilFromDays(int64_t days) {
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t shifted = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
    const int month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
    return {static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

Seconds ParseMoment(const Json& value, const std::string& where) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    const std::string text = value.is_string() ? value.get<std::string>() : "";
    // A value that is no string becomes an empty text, for which sscanf fails, so `back()` is not
    // reached on it. The count of six says nothing about the final Z, hence its own check.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ", &year, &month, &day, &hour, &minute, &second) != 6 ||
        text.back() != 'Z' || month < 1 || month > 12 || day < 1 || day > 31) {
        throw BakeError(fmt::format("{} must be a UTC moment such as 2026-01-05T00:00:00Z", where));
    }
    return DaysFromCivil({year, month, day}) * kDay + hour * 3600 + minute * 60 + second;
}

std::string FormatMoment(Seconds moment) {
    // Rounds down for moments before 1970 as well: -1 gives day -1 and 86399 seconds, thus
    // 1969-12-31T23:59:59Z.
    const int64_t days = moment >= 0 ? moment / kDay : (moment - kDay + 1) / kDay;
    const Seconds time = moment - days * kDay;
    const Civil date = CivilFromDays(days);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", date.year, date.month, date.day, time / 3600,
                       time / 60 % 60, time % 60);
}

int DaysInMonth(int year, int month) {
    const Civil next = month == 12 ? Civil{year + 1, 1, 1} : Civil{year, month + 1, 1};
    return static_cast<int>(DaysFromCivil(next) - DaysFromCivil({year, month, 1}));
}

/// The n-th start counted from `from`. Months keep the day of the month, or the month's last day where it is shorter.
Seconds StartAt(Seconds from, const std::string& every, int n) {
    // Each start is computed from `from` and not from the start before, so a short month does not
    // shorten the later ones: from January 31, 2026, n = 1 gives February 28 and n = 2 gives March
    // 31.
    if (every == "day") return from + n * kDay;
    if (every == "week") return from + n * 7 * kDay;
    const int64_t days = from / kDay;
    const Civil first = CivilFromDays(days);
    // Months count from 0 here, so the division carries into the year: November is 10, and two
    // months on 12 gives month 1 of the next year.
    const int months = first.month - 1 + n;
    const int year = first.year + months / 12;
    const int month = months % 12 + 1;
    const Civil date{year, month, std::min(first.day, DaysInMonth(year, month))};
    return DaysFromCivil(date) * kDay + (from - days * kDay);
}

using Values = std::map<std::string, Json>;

// Returns a filled copy. In objects just the values are filled, not the member names.
Json Fill(const Json& item, const Values& values) {
    if (item.is_structured()) {
        Json copy = item;
        for (auto& child : copy)
            child = Fill(child, values);
        return copy;
    }
    if (!item.is_string()) return item;
    const std::string& text = item.get_ref<const std::string&>();
    // A text that is one placeholder takes the value with its type. The search for a second brace
    // sends "{start}{end}" to the loop below instead.
    if (text.size() > 2 && text.front() == '{' && text.back() == '}' && text.find('{', 1) == text.npos) {
        if (const auto value = values.find(text.substr(1, text.size() - 2)); value != values.end())
            return value->second;
    }
    std::string result;
    // Replaces from left to right and does not scan inserted values again. An unknown name stays
    // with its braces, and after a brace that is not closed the rest is copied unchanged.
    // "week_{date}" becomes "week_20260105".
    for (size_t at = 0; at < text.size();) {
        const size_t open = text.find('{', at);
        const size_t close = open == text.npos ? text.npos : text.find('}', open);
        if (close == text.npos) {
            result += text.substr(at);
            break;
        }
        result += text.substr(at, open - at);
        const auto value = values.find(text.substr(open + 1, close - open - 1));
        if (value == values.end()) {
            result += text.substr(open, close - open + 1);
        } else {
            result += value->second.is_string() ? value->second.get<std::string>() : value->second.dump();
        }
        at = close + 1;
    }
    return result;
}

void ExpandSeries(const Json& series, std::map<std::string, Json>& sections, const std::string& where) {
    const std::string section = series.value("section", "");
    const std::string every = series.value("every", "");
    if (section.empty()) throw BakeError(where + " needs a \"section\"");
    if (every != "day" && every != "week" && every != "month") {
        throw BakeError(where + ": \"every\" must be day, week or month");
    }
    const bool asMap = series.contains("map");
    const std::string member = asMap ? series.value("map", "") : series.value("list", "");
    if (member.empty()) throw BakeError(where + " needs a \"list\" or a \"map\" to fill");
    if (!series.contains("item") || !series["item"].is_object()) throw BakeError(where + " needs an \"item\" object");
    const Seconds from = ParseMoment(series.value("from", Json()), where + ".from");
    const Seconds until = ParseMoment(series.value("until", Json()), where + ".until");
    const Seconds offset = series.value("offset", 0);
    const std::optional<Seconds> length =
        series.contains("length") ? std::optional<Seconds>(series["length"].get<Seconds>()) : std::nullopt;
    const Json cycles = series.value("cycles", Json::object());
    for (const auto& [name, list] : cycles.items()) {
        if (!list.is_array() || list.empty()) throw BakeError(fmt::format("{}.cycles.{} must be a list", where, name));
    }

    Json& target = sections[section][member];
    // An earlier series may have filled this member already; then the new items join it.
    if (target.is_null()) target = asMap ? Json::object() : Json::array();
    int n = 0;
    // `until` is exclusive and compared with the start before `offset` is added.
    for (Seconds start = from; start < until; start = StartAt(from, every, ++n)) {
        const Seconds begin = start + offset;
        // Without a length the item ends where the next one begins, so a weekly item has 604800
        // seconds.
        const Seconds end = length ? begin + *length : StartAt(from, every, n + 1) + offset;
        const Civil date = CivilFromDays(begin / kDay);
        Values values = {{"n", n},
                         {"start", FormatMoment(begin)},
                         {"end", FormatMoment(end)},
                         {"seconds", end - begin},
                         {"date", fmt::format("{:04}{:02}{:02}", date.year, date.month, date.day)},
                         {"year", fmt::format("{:04}", date.year)},
                         {"month", fmt::format("{:02}", date.month)}};
        for (const auto& [name, list] : cycles.items()) {
            // Set after the fixed values, so a cycle of the same name takes their place.
            values[name] = list[static_cast<size_t>(n) % list.size()];
        }
        // Filled before the item, which may then use {id}. The id itself can use cycles.
        values["id"] = Fill(series.value("id", "{date}"), values);
        const Json item = Fill(series["item"], values);
        if (asMap) {
            // The id must be a text here, so a bare "{n}", which becomes a number, makes this
            // throw. An equal id replaces the earlier item.
            target[values["id"].get<std::string>()] = item;
        } else {
            target.push_back(item);
        }
    }
}

}  // namespace

std::map<std::string, Json> ExpandDatedContent(const Json& recipe) {
    if (!recipe.is_object() || !recipe.contains("series") || !recipe["series"].is_array()) {
        throw BakeError("a dated recipe holds a list \"series\"");
    }
    std::map<std::string, Json> sections;
    for (size_t i = 0; i < recipe["series"].size(); ++i) {
        ExpandSeries(recipe["series"][i], sections, fmt::format("series[{}]", i));
    }
    return sections;
}

}  // namespace Brantel::Bake
