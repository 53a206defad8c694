/*
 * Tests when time slots happen and when their state next changes. The first tests are tables: a
 * slot written as JSON fields, a moment, and the expected status as a short text, which Check
 * compares for whichever function it is given. The NextEventHandler tests then register slots and
 * step the time forward by hand. The last tests start the real scheduler with a fixed clock in a
 * zone of UTC+05:30, which separates UTC from the player's own time.
 */
#include "app/app_managers.h"
#include "json/json_api.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/events/scheduler/time_slot_rules.h"
#include "runner/session/tutorial/tutorial_model.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/profile_fixture.h"

namespace Brantel::Vovezur {
namespace {

/// One hour from ten o'clock on Monday, 6 January 2025, unless `fields` says otherwise.
Shared<TimeSlotData> Slot(std::string_view fields) {
    // `fields` is a list of JSON members without the braces, so an empty text gives a slot with
    // default values.
    auto slot = JsonApi::Deserialize<Shared<TimeSlotData>>(fmt::format("{{{}}}", fields));
    // A start that was not given is still the default DateTime, and just then it is filled in. The
    // duration is set after the parsing, so it is an hour for each slot here; the steps of a
    // levelled slot have their own length.
    if (slot->StartTime == DateTime()) slot->StartTime = DateTime::Utc(2025, 1, 6, 10);
    slot->DurationInSeconds = 3600;
    return slot;
}

/// "2 on 01-08 10:00-11:00", or "none".
std::string Describe(const TimeSlotStatus& status) {
    if (status.Equals(TimeSlotStatus::NotHappening)) return "none";
    return fmt::format("{} {} {}-{}", status.Occurrence, status.Happening ? "on" : "off",
                       status.StartTime.ToString("MM-dd HH:mm"), status.EndTime.ToString("HH:mm"));
}

struct Case {
    const char* slot;
    const char* now;
    const char* expected;
};

// `ask` is a plain function pointer, so a function with another signature is wrapped in a lambda
// without captures.
void Check(std::initializer_list<Case> cases, TimeSlotStatus (*ask)(DateTime now, const TimeSlotData& slot)) {
    for (const auto& [slot, now, expected] : cases) {
        EXPECT_EQ(Describe(ask(DateTime::TryParse(now).value(), *Slot(slot))), expected) << slot << " at " << now;
    }
}

TimeSlotStatus StatusAt(DateTime now, const TimeSlotData& slot) {
    return TimeSlotRules::GetStatus(now, slot.StartTime, slot);
}

constexpr const char* kDaily = R"("repeats":{"frequency":"Daily"})";
constexpr const char* kThreeDays = R"("repeats":{"frequency":"Daily","maxOccurrences":3})";
constexpr const char* kWeekly = R"("repeats":{"frequency":"Weekly"})";
constexpr const char* kWeeklyUntil = R"("repeats":{"frequency":"Weekly","repeatUntil":"2025-01-20T10:15:00Z"})";
constexpr const char* kLastFriday = R"("repeats":{"frequency":"Monthly","weekDay":"Friday","weekDayInMonth":"Last"})";
constexpr const char* kThe31st = R"("repeats":{"frequency":"Monthly","dayInMonth":31})";
constexpr const char* kLeapDay = R"("startTime":"2024-02-29T10:00:00Z","repeats":{"frequency":"Yearly"})";
constexpr const char* kNightly = R"("startTime":"2025-12-30T23:30:00Z","repeats":{"frequency":"Daily"})";
constexpr const char* kNewYearsEve = R"("startTime":"2025-12-24T23:30:00Z","repeats":{"frequency":"Weekly"})";
// Steps of two hours with an hour's pause from 10:00 on: 10:00-12:00, 13:00-15:00, and 16:00 until
// the end time of 17:00, which cuts the last step short.
constexpr const char* kSteps =
    R"("timeSlotType":"TimeLevelled","endTime":"2025-01-06T17:00:00Z","stepDuration":7200,"stepCooldown":3600)";

// A single slot is over at 11:00 exactly, while a repeating one still counts at 11:00 and not a
// millisecond later. `repeatUntil` stops a running occurrence at 10:15, although its end still
// reads 11:00. Months without a 31st are skipped but counted, so January 2026 is number 12; leap
// days count years in the same way, so 2028 is 4. In the pause at 12:30 there is no status, but at
// 15:30 the shortened last step is given as `off`.
TEST(TimeSlots, Status) {
    Check({{"", "2025-01-06 09:59", "none"},
           {"", "2025-01-06 10:59:59.999", "0 on 01-06 10:00-11:00"},
           {"", "2025-01-06 11:00", "none"},
           {kDaily, "2025-01-06 11:00", "0 on 01-06 10:00-11:00"},
           {kDaily, "2025-01-06 11:00:00.001", "none"},
           {kThreeDays, "2025-01-08 10:30", "2 on 01-08 10:00-11:00"},
           {kThreeDays, "2025-01-09 10:30", "none"},
           {kWeekly, "2025-01-09 10:30", "none"},
           {kWeeklyUntil, "2025-01-20 10:10", "2 on 01-20 10:00-11:00"},
           {kWeeklyUntil, "2025-01-20 10:30", "none"},
           {kLastFriday, "2025-02-28 10:30", "1 on 02-28 10:00-11:00"},
           {kLastFriday, "2025-05-23 10:30", "none"},
           {kLastFriday, "2025-05-30 10:30", "4 on 05-30 10:00-11:00"},
           {kThe31st, "2025-04-30 10:30", "none"},
           {kThe31st, "2026-01-31 10:30", "12 on 01-31 10:00-11:00"},
           {kLeapDay, "2025-02-28 10:30", "none"},
           {kLeapDay, "2028-02-29 10:30", "4 on 02-29 10:00-11:00"},
           {kNightly, "2025-12-30 23:29", "none"},
           {kNightly, "2025-12-31 00:15", "0 on 12-30 23:30-00:30"},
           {kNightly, "2025-12-31 00:31", "none"},
           {kNightly, "2026-01-01 00:29", "1 on 12-31 23:30-00:30"},
           {kNightly, "2026-01-01 23:45", "2 on 01-01 23:30-00:30"},
           {kNewYearsEve, "2026-01-01 00:10", "1 on 12-31 23:30-00:30"},
           {kNewYearsEve, "2026-01-01 00:31", "none"},
           {kNewYearsEve, "2026-01-07 23:40", "2 on 01-07 23:30-00:30"},
           {kSteps, "2025-01-06 12:30", "none"},
           {kSteps, "2025-01-06 13:00", "1 on 01-06 13:00-15:00"},
           {kSteps, "2025-01-06 15:30", "2 off 01-06 16:00-17:00"},
           {kSteps, "2025-01-06 17:00:01", "none"}},
          StatusAt);
}

// The next occurrence passes over a running one: on 9 January at 10:30 number 3 runs, and number 4
// is given. When none is left, the last one is given although it is past, as for the single slot
// asked about in February.
TEST(TimeSlots, NextAndLatestOccurrence) {
    Check({{"", "2025-02-01", "0 off 01-06 10:00-11:00"},
           {kDaily, "2025-01-09 10:30", "4 off 01-10 10:00-11:00"},
           {kThreeDays, "2025-01-08 12:00", "2 off 01-08 10:00-11:00"},
           {kWeekly, "2025-01-07", "1 off 01-13 10:00-11:00"},
           {kWeeklyUntil, "2025-03-01", "2 off 01-20 10:00-11:00"},
           {kSteps, "2025-01-06 12:30", "1 off 01-06 13:00-15:00"},
           // A limit before the start pulls the next occurrence back to the first, not before it.
           {R"("repeats":{"frequency":"Daily","repeatUntil":"2025-01-01T00:00:00Z"})", "2025-01-09 10:30",
            "0 off 01-06 10:00-11:00"}},
          [](DateTime now, const TimeSlotData& slot) { return SchedulerManager::GetNextOccurrence(now, slot, false); });
    // Looking back, there is nothing before the first start. `maxOccurrences` does not limit this
    // answer: with three repeats, 11 January still gives number 4 of 10 January.
    Check({{kDaily, "2025-01-01", "none"},
           {kThreeDays, "2025-01-11 09:00", "4 off 01-10 10:00-11:00"},
           {kWeekly, "2025-01-09", "0 off 01-06 10:00-11:00"}},
          SchedulerManager::GetLatestOccurrence);
}

// The slot has an end time but no `stepDuration`; the hour that Slot sets does not stand in for
// it. The problem is logged and the status is empty.
TEST(TimeSlots, StepsWithoutALengthNeverHappen) {
    const Testing::ExpectError logged("have no length");
    Check({{R"("timeSlotType":"TimeLevelled","endTime":"2025-01-07T00:00:00Z")", "2025-01-06 12:00", "none"}},
          StatusAt);
}

// The occurrence numbered maxOccurrences never happens, so after the last one a slot has no next occurrence to wait for
// or to show: the next one is the last, past, as when the repeats end by their date.
TEST(NextEventHandler, WaitsForNoOccurrenceAfterTheLastOne) {
    const ProfileModel profile;
    const Shared<TimeSlotData> slot = Slot(kThreeDays);
    const DateTime afterTheLast = DateTime::Utc(2025, 1, 8, 12);
    EXPECT_EQ(Describe(StatusAt(DateTime::Utc(2025, 1, 9, 10, 30), *slot)), "none");
    // MinValueUTC is the answer for no change to wait for, and Register then adds no entry.
    EXPECT_EQ(NextEventHandler::ComputeNextChange(afterTheLast, *slot, profile), VovezurTime::MinValueUTC);
    NextEventHandler handler(afterTheLast);
    handler.Register(afterTheLast, slot, profile);
    EXPECT_TRUE(handler.NextEventEntries().empty());
}

// `a` starts at 10:00 and `b` half a second later, so they share one entry, while `past` has no
// change ahead and is not kept.
TEST(NextEventHandler, ReportsEachChangeOnceAndAtMostOnceASecond) {
    const ProfileModel profile;
    const DateTime nine = DateTime::Utc(2025, 1, 6, 9);
    NextEventHandler handler(nine);
    for (const char* fields : {R"("id":"a")", R"("id":"b","startTime":"2025-01-06T10:00:00.5Z")",
                               R"("id":"past","startTime":"2025-01-01T10:00:00Z")"}) {
        handler.Register(nine, Slot(fields), profile);
    }
    ASSERT_EQ(handler.NextEventEntries().size(), 1u);
    EXPECT_EQ(handler.NextEventEntries()[0].TimeSlotData.Keys(), (std::vector<std::string>{"a", "b"}));

    // Seconds after nine o'clock, so 3600 is 10:00. At 3600.2 `b` has not started and nothing is
    // reported; at 3600.6 both have. The ends, at 7200 and 7200.5, are reported together by the
    // update at 9000. The handler keeps its state between ticks, so their order matters.
    const std::pair<double, bool> ticks[] = {{3599.5, false}, {3600.2, false}, {3600.6, true},
                                             {3700, false},   {9000, true},    {9999, false}};
    for (const auto& [seconds, hasPassed] : ticks) {
        EXPECT_EQ(handler.Update(nine.AddSeconds(seconds), profile), hasPassed) << seconds;
    }
    EXPECT_TRUE(handler.NextEventEntries().empty());
}

class SchedulerInGame : public Testing::ProfileFixture {
protected:
    // Zone and clock are set before the scheduler starts, as its next events are worked out from
    // them: 04:45 UTC is 10:15 for the player.
    SchedulerInGame() {
        TestClock().SetZone(TimeZone::Fixed(TimeSpan::FromHours(5.5)));
        TestClock().SetUtcNow(DateTime::Utc(2025, 1, 6, 4, 45));
        AppManagers::Scheduler().Initialize();
        Boot(AppManagers::Profiles());
    }
};

// The next full hour is 05:00 in UTC, but 11:00 for the player, which is 05:30 UTC. The half-hour
// zone keeps the two apart.
TEST_F(SchedulerInGame, WatchesBothFullHoursAndTheGracePeriod) {
    std::vector<std::string> watched;
    for (const NextEventEntry& entry : AppManagers::Scheduler().GetNextEvents()) {
        watched.push_back(entry.NextChange.ToString("HH:mm ") + entry.MainTimeSlotData->ID);
    }
    // Makes sure that there are three entries to copy and at least one after them.
    ASSERT_GT(watched.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(watched.begin(), watched.begin() + 3),
              (std::vector<std::string>{"05:00 next_hour", "05:30 next_hour_local", "05:45 grace_period"}));
    // The live events' slots come after them.
    EXPECT_NE(std::ranges::find(watched, "00:00 daily_event_tuesday"), watched.end());
}

TEST_F(SchedulerInGame, ReadsTheWallClockAndThePlayersHistory) {
    // The flag chooses the player's clock: 10:15 lies within the slot's hour from 10:00, and 04:45
    // UTC does not.
    EXPECT_TRUE(SchedulerManager::GetTimeSlotStatus(Slot(""), true).Happening);
    EXPECT_FALSE(SchedulerManager::GetTimeSlotStatus(Slot(""), false).Happening);

    // The slot counts as happening while the tutorial is not completed. Completed on 5 January at
    // midnight, its hour is long over on the 6th.
    const auto afterTutorial = Slot(R"("timeSlotType":"EventBasedStartTime","eventId":"TutorialCompleted")");
    EXPECT_TRUE(SchedulerManager::IsHappening(afterTutorial));
    AppManagers::Profiles().Current()->Tutorial->MarkCompletedTutorial(TutorialID::FTUERun, DateTime::Utc(2025, 1, 5));
    EXPECT_FALSE(SchedulerManager::IsHappening(afterTutorial));
}

}  // namespace
}  // namespace Brantel::Vovezur
