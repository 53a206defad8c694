/*
 * Checks dates, time spans, time zones and the clocks that drive them, mostly by comparing printed
 * text or whole values at the edges of their ranges. A ManualClock takes effect by being
 * constructed: later calls such as Clock::LocalNow, ToLocalTime or Stopwatch::StartNew read it
 * without being handed it. It therefore has to be declared before the code that depends on it and
 * stay in scope until the last check.
 */
#include "platform/base/date_time.h"

#include "platform/base/clock.h"
#include "platform/base/culture.h"
#include "platform/base/format.h"

namespace Brantel {
namespace {

TEST(DateTimeTest, HoldsTheFirstAndTheLastYear) {
    const DateTime first = DateTime::MinValue();
    const DateTime last = DateTime::MaxValue();
    EXPECT_EQ(first.ToString(), "0001-01-01T00:00:00.0000000");
    EXPECT_EQ(last.ToString(), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(DateTime::TryParse(last.ToString()), last);
    EXPECT_EQ(first.DayOfWeek(), Weekday::Monday);
    EXPECT_EQ(last.DayOfWeek(), Weekday::Friday);
    EXPECT_EQ(last.DayOfYear(), 365);
    // The span is one tick short of 3,652,059 days, and Days() drops the fraction toward zero.
    EXPECT_EQ((first - last).Days(), -3'652'058);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(first.ToUnixMilliseconds()), first);
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentOutOfRangeException);
}

TEST(DateTimeTest, ArithmeticSaturates) {
    // Nine hours ahead of UTC, so converting the first moment to UTC or the last one to local time
    // would leave the range.
    const ManualClock clock(DateTime::UnixEpoch(), TimeZone::Fixed(TimeSpan::FromHours(9)));
    const DateTime first = DateTime::MinValue();
    const DateTime last = DateTime::MaxValue();
    EXPECT_EQ(last + TimeSpan::MaxValue(), last);
    // The smallest span has no positive counterpart in 64 bits, so subtracting it cannot be done
    // by negating it first.
    EXPECT_EQ(last - TimeSpan::MinValue(), last);
    EXPECT_EQ(first.AddDays(-1e300), first);
    EXPECT_EQ(first.AddYears(INT32_MAX), last);
    EXPECT_EQ(first.AddMonths(-1), first);
    EXPECT_EQ(first.ToUniversalTime(), first);
    EXPECT_EQ(last.ToLocalTime(), last);
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX), last);
    EXPECT_EQ(TimeSpan::MinValue().Abs(), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromSeconds(NAN), TimeSpan::Zero());
    // -1.6 ms rounds to -2 ms, which is -20,000 ticks of 100 ns.
    EXPECT_EQ(TimeSpan::FromSeconds(-0.0016).Ticks(), -20'000);
}

TEST(DateTimeTest, FollowsTheCalendar) {
    EXPECT_EQ(DateTime(2024, 2, 29, 8).AddYears(1), DateTime(2025, 2, 28, 8));
    // November has no 31st, so the day is cut to the last one of the month.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(-2), DateTime(2023, 11, 30));
    // This Sunday still belongs to the last ISO week of 2020, so week and year must be read
    // together.
    EXPECT_EQ(DateTime(2021, 1, 3).IsoWeek(), 53);
    EXPECT_EQ(DateTime(2021, 1, 3).IsoWeekYear(), 2020);
    EXPECT_EQ(DateTime(2024, 12, 30).IsoWeek(), 1);
}

TEST(DateTimeTest, ConvertsByTheZoneOfTheClock) {
    const ManualClock clock(DateTime::Utc(2024, 7, 1, 12), *TimeZone::Find("Europe/Berlin"));
    EXPECT_EQ(Clock::LocalNow().ToString("HH:mmK"), "14:00+02:00");
    // A date without a zone counts as UTC here but as local time in ToUniversalTime, so noon moves
    // to 13 one way and to 11 the other. Berlin is one hour ahead in January.
    EXPECT_EQ(DateTime(2024, 1, 1, 12).ToLocalTime().Hour(), 13);
    EXPECT_EQ(DateTime(2024, 1, 1, 12).ToUniversalTime().Hour(), 11);
    EXPECT_EQ(DateTime(2024, 10, 27, 2, 30).ToUniversalTime().Hour(), 1) << "the repeated hour is standard time";
    EXPECT_FALSE(TimeZone::Find("Europe/Nowhere"));
}

TEST(DateTimeTest, ParsesIsoAndHttpDates) {
    // Digits past the seventh are cut, not rounded. An offset is subtracted to reach UTC, so
    // 00:30+01:00 lands on the evening before.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-03-05", "2024-03-05T00:00:00.0000000"},
        {"2024-03-05 06:07", "2024-03-05T06:07:00.0000000"},
        {"2024-03-05T06:07:08.123456789Z", "2024-03-05T06:07:08.1234567Z"},
        {"2024-03-05T00:30:00+01:00", "2024-03-04T23:30:00.0000000Z"},
        {"2024-03-05T00:30:00-0130", "2024-03-05T02:00:00.0000000Z"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(DateTime::TryParse(text).value().ToString(), expected);
    }
    for (const char* bad :
         {"", "0000-01-01", "2023-02-29", "2024-03-05T24:00", "2024-03-05T06:07:08.", "2024-03-05x"}) {
        EXPECT_FALSE(DateTime::TryParse(bad)) << bad;
    }
    EXPECT_EQ(DateTime::TryParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT"), DateTime(1994, 11, 6, 8, 49, 37));
    // The weekday and layout are well formed, but November has 30 days.
    EXPECT_FALSE(DateTime::TryParseHttpDate("Sun, 31 Nov 1994 08:49:37 GMT"));
}

TEST(DateTimeTest, WritesPatterns) {
    const DateTime date = DateTime::Utc(2024, 3, 5, 16, 7, 8).AddMilliseconds(120);
    EXPECT_EQ(date.ToString("yyyy_MM_dd_HH_mm_ss_fff"), "2024_03_05_16_07_08_120");
    EXPECT_EQ(date.ToString("d/M/yy h tt"), "5/3/24 4 PM");
    // F drops trailing zeros, so 120 ms prints as .12. With no fraction left the dot goes too, as
    // the next check shows.
    EXPECT_EQ(date.ToString("ss.FFFFFFFK"), "08.12Z");
    EXPECT_EQ(date.Date().ToString("ss.FFFFFFFK"), "00Z");
    // "r" is a fixed format and ignores the culture, unlike "D" below.
    EXPECT_EQ(date.ToString("r", Culture::Get("de")), "Tue, 05 Mar 2024 16:07:08 GMT");
    EXPECT_EQ(date.ToString("D", Culture::Get("de")), "Dienstag, 5. März 2024");
    EXPECT_THROW(date.ToString("yyyy'"), FormatException);
}

TEST(TimeSpanTest, ReadsWhatItWrites) {
    for (const char* text : {"00:00:00", "-1.02:03:04.5000000", "23:59:59"}) {
        EXPECT_EQ(TimeSpan::TryParse(text).value().ToString(), text);
    }
    EXPECT_EQ(TimeSpan::TryParse(TimeSpan::MaxValue().ToString()), TimeSpan::MaxValue());
    EXPECT_FALSE(TimeSpan::TryParse("1:60"));
    // A colon in a custom time span pattern must be escaped; the bare one below throws.
    EXPECT_EQ(TimeSpan::FromSeconds(65).ToString("m\\:ss"), "1:05");
    EXPECT_THROW(TimeSpan::Zero().ToString("m:ss"), FormatException);
}

TEST(ClockTest, StopwatchCountsOnlyTimeThatPassesWhileItRuns) {
    ManualClock clock;
    Stopwatch stopwatch = Stopwatch::StartNew();
    clock.AdvanceSeconds(2);
    // Moving the calendar time does not count as elapsed time, so the total is 2 s plus 0.5 s.
    clock.SetUtcNow(DateTime(2000, 1, 1));
    stopwatch.Stop();
    clock.AdvanceSeconds(10);
    stopwatch.Start();
    clock.AdvanceSeconds(0.5);
    EXPECT_EQ(stopwatch.ElapsedMilliseconds(), 2500);
}

TEST(ClockTest, FrameBudgetCountsStepsUnderAManualClock) {
    const ManualClock clock;
    FrameBudget budget = FrameBudget::OfMilliseconds(2);
    int steps = 1;
    // Nothing advances this clock, so the budget has to run out by the number of times it is
    // asked. It says no 19 times and yes on the 20th.
    while (!budget.IsSpent()) {
        ++steps;
    }
    EXPECT_EQ(steps, 20);
}

}  // namespace
}  // namespace Brantel
