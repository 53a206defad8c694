#pragma once

#include <map>
#include <string>

#include "bake/json.h"

namespace Brantel::Bake {

/// Turns a recipe of dated content into shares of game-data sections, so that years of seasons, calendars and events
/// need no hand-written dates. A recipe is `x.dated.gamedata.json`:
///
///     { "series": [{
///         "section": "calendars", "list": "calendars",      // appends to that array; "map" adds by the id instead
///         "every": "week",                                  // "day", "week" or "month", from each start to the next
///         "from": "2025-01-06T00:00:00Z", "until": "2031-01-06T00:00:00Z",
///         "id": "week_{date}",
///         "cycles": { "theme": ["blue", "green"] },         // the n-th item takes the (n mod length)-th value
///         "item": { "id": "{id}", "startTime": "{start}", "durationDays": 7, "ui": { "colorSchema": "{theme}" } } }] }
///
/// In the item's texts `{id}`, `{n}` (from 0), `{start}` and `{end}` (ISO 8601, UTC), `{date}` (yyyyMMdd of the
/// start), `{year}`, `{month}` (two digits) and `{seconds}` (the length) are replaced, as is the name of a cycle. A
/// text that is nothing but one placeholder becomes its value, so `"{seconds}"` is a number and a cycle may hold
/// objects. A series may also have `"offset"` (seconds added to each start) and `"length"` (seconds, in place of the
/// time to the next start).
std::map<std::string, Json> ExpandDatedContent(const Json& recipe);

}  // namespace Brantel::Bake
