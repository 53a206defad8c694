/*
 * Bakes recipes of repeating items and compares the finished game data with dates worked out by
 * hand. One series fills a list by weeks and the other a map by months, which covers both shapes
 * of section. Faulty recipes are then tried one by one and must be refused with the place of the
 * mistake.
 */
#include <gmock/gmock.h>

#include "tests/bake/bake_fixture.h"

namespace Brantel::Bake {
namespace {

// A recipe's series become dated items of their sections, beside what other files give those sections; a month steps
// by the calendar, across the end of a year and a short February.
TEST_F(BakeFixture, ADatedRecipeGivesAnItemForEachStepOfItsSeries) {
    Write("a/client.manifest.json", R"({"game": "toy", "version": "1.0.0"})");
    Write("a/calendars.gamedata.json", R"({"calendars": [{"id": "welcome"}]})");
    // The weeks begin on 28 December, 4 January and 11 January; the next would be 18 January, past
    // `until`. The cycle of two looks starts over at n = 2, which is "blue" again.
    Write("a/events.dated.gamedata.json", R"({"series": [
        {"section": "calendars", "list": "calendars", "every": "week", "id": "week_{date}",
         "from": "2026-12-28T00:00:00Z", "until": "2027-01-12T00:00:00Z", "cycles": {"look": ["blue", {"x": 1}]},
         "item": {"id": "{id}", "startTime": "{start}", "n": "{n}", "look": "{look}", "title": "week of {look}"}},
        {"section": "scheduler", "map": "timeSlots", "every": "month", "id": "season_{year}_{month}",
         "from": "2027-01-31T08:00:00Z", "until": "2027-04-01T00:00:00Z", "offset": 3600,
         "item": {"startTime": "{start}", "endTime": "{end}", "duration": "{seconds}"}}]})");
    Bake();

    // A placeholder that is the whole text keeps its type, so n is a number and the look an
    // object. Inside a longer text the object is written out as JSON.
    EXPECT_EQ(BakedJson("daraver/gamedata/calendars.json"), nlohmann::json::parse(R"({"calendars": [
        {"id": "welcome"},
        {"id": "week_20261228", "startTime": "2026-12-28T00:00:00Z", "n": 0, "look": "blue", "title": "week of blue"},
        {"id": "week_20270104", "startTime": "2027-01-04T00:00:00Z", "n": 1, "look": {"x": 1},
         "title": "week of {\"x\":1}"},
        {"id": "week_20270111", "startTime": "2027-01-11T00:00:00Z", "n": 2, "look": "blue", "title": "week of blue"}]})"));
    const nlohmann::json slots = BakedJson("daraver/gamedata/scheduler.json")["timeSlots"];
    // The offset of 3600 seconds moves 08:00 to 09:00.
    EXPECT_EQ(slots["season_2027_01"]["endTime"], "2027-02-28T09:00:00Z");
    EXPECT_EQ(slots["season_2027_02"]["startTime"], "2027-02-28T09:00:00Z");
    // Months are counted from the first date, the 31st. Stepping on from 28 February would end
    // this item on 28 April. An item that starts before `until` may end after it.
    EXPECT_EQ(slots["season_2027_03"]["endTime"], "2027-04-30T09:00:00Z");
    // From 31 January to 28 February are 28 days, whatever the length of the month.
    EXPECT_EQ(slots["season_2027_01"]["duration"], 28 * 86400);

    ExpectRefused("b/x.dated.gamedata.json", R"({"series": [{"section": "s", "list": "l", "every": "year"}]})",
                  "\"every\" must be day, week or month");
    // A date without a time of day is not enough.
    ExpectRefused("b/x.dated.gamedata.json",
                  R"({"series": [{"section": "s", "list": "l", "every": "day", "from": "2026-01-01", "item": {}}]})",
                  "series[0].from must be a UTC moment");
}

}  // namespace
}  // namespace Brantel::Bake
