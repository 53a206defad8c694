/*
 * Works out which occurrence of a slot a moment belongs to, as an index with its start and end.
 * The public functions first settle the length of an occurrence, then part ways: a levelled slot
 * is divided into steps and cooldowns, while any other slot is tried at its first occurrence
 * before its repeats are looked at. Daily and weekly repeats are found by counting days from the
 * start, monthly and yearly ones by building a date in now's year. Apart from the logger nothing
 * is kept between calls, so the answer follows from the arguments alone.
 */
#include "meta/events/scheduler/time_slot_rules.h"

#include <algorithm>
#include <optional>

#include "libs/core/logging/log.h"

namespace Brantel::Vovezur::TimeSlotRules {
namespace {

constexpr int kDaysInWeek = 7;
constexpr int kMonthsInYear = 12;
constexpr TimeSlotStatus kNotHappening = TimeSlotStatus::NotHappening;

TimeSlotStatus OccurrenceAt(DateTime now, DateTime start, DateTime end, int occurrence) {
    return {occurrence, start, end, TimeFrameHappening(now, start, end)};
}

// Repeats.

/// Zero for the frequencies that follow the calendar.
int PeriodInDays(const TimeRepetitionData& repetition) {
    // The zero also keeps calendar repeats away from `NextPeriodicIndex`, which divides by the
    // period.
    if (repetition.Frequency == TimeRepetitionFrequency::Daily) return 1;
    return repetition.Frequency == TimeRepetitionFrequency::Weekly ? kDaysInWeek : 0;
}

TimeSlotStatus PeriodicOccurrence(DateTime now, DateTime start, TimeSpan duration, int periodDays, int occurrence) {
    // Widened before the multiplication, so that a large index cannot overflow an int.
    const DateTime occurrenceStart = start.AddDays(static_cast<double>(occurrence) * periodDays);
    return OccurrenceAt(now, occurrenceStart, occurrenceStart + duration, occurrence);
}

/// One occurrence, both of its ends included; a past one only with `includePast`.
TimeSlotStatus GetRecurrentTimeSlotStatus(DateTime now, DateTime occurrenceStart, TimeSpan duration, int occurrence,
                                          bool includePast) {
    const TimeSlotStatus status = OccurrenceAt(now, occurrenceStart, occurrenceStart + duration, occurrence);
    return status.Happening || includePast ? status : kNotHappening;
}

// Needs a `now` at or after the start. With a start on Monday at 10:00 and a length of two hours,
// Wednesday 11:00 is 2 whole days on and lies in occurrence 2; Wednesday 09:00 is only 1 whole day
// on, so Tuesday's occurrence is tried and found to be over.
TimeSlotStatus GetDailyTimeSlotStatus(DateTime now, DateTime start, TimeSpan duration, bool includePast) {
    const int days = (now - start).Days();
    return GetRecurrentTimeSlotStatus(now, start.AddDays(days), duration, days, includePast);
}

/// The first week is the first occurrence's alone.
TimeSlotStatus GetWeeklyTimeSlotStatus(DateTime now, DateTime start, TimeSpan duration, bool includePast) {
    const int days = (now - start).Days();
    if (days < kDaysInWeek && !includePast) return kNotHappening;
    // Rounds down to the week begun last: 10 days after the start gives week 1, whose occurrence
    // began on day 7.
    const int weeks = days / kDaysInWeek;
    return GetRecurrentTimeSlotStatus(now, start.AddDays(static_cast<double>(weeks) * kDaysInWeek), duration, weeks,
                                      includePast);
}

/// The occurrence on a day of now's year, at the start's time of day, if there is such a day and it is happening.
TimeSlotStatus CalendarOccurrence(DateTime now, DateTime start, TimeSpan duration, int month, int day, int occurrence) {
    // Also catches the zero from `DayOfMonthlyOccurrence`. A yearly slot that starts on 29
    // February has an occurrence in leap years only.
    if (day < 1 || day > DateTime::DaysInMonth(now.Year(), month)) return kNotHappening;
    const DateTime occurrenceStart(now.Year(), month, day, start.Hour(), start.Minute(), start.Second());
    return GetRecurrentTimeSlotStatus(now, occurrenceStart, duration, occurrence, false);
}

/// Zero for none.
int DayOfMonthlyOccurrence(DateTime now, const TimeRepetitionData& repetition) {
    if (repetition.DayInMonth >= 1) return repetition.DayInMonth;
    const WeekDayInMonth which = repetition.WeekDayInMonth;
    // The enum's values serve as a number of weeks below, from 0 for `First` to 4 for `Last`, so
    // their order matters. `None` is -1 and would count a week backwards.
    if (which < WeekDayInMonth::First || which > WeekDayInMonth::Last) return 0;

    const int firstWeekday = static_cast<int>(DateTime(now.Year(), now.Month(), 1).DayOfWeek());
    const int weekday = static_cast<int>(repetition.WeekDay) % kDaysInWeek;
    // Adding a week before the remainder keeps it from going negative. In a month of 31 days that
    // begins on a Wednesday (3), the first Monday (1) is 1 + (1 - 3 + 7) % 7 = 6. The third is
    // then the 20th, and the last comes to 34, which the next step takes back to the 27th.
    const int day = 1 + (weekday - firstWeekday + kDaysInWeek) % kDaysInWeek + kDaysInWeek * static_cast<int>(which);
    // Only the last can run past the month's end, as a fourth match falls on the 28th at the latest.
    return day <= DateTime::DaysInMonth(now.Year(), now.Month()) ? day : day - kDaysInWeek;
}

TimeSlotStatus GetMonthlyTimeSlotStatus(DateTime now, DateTime start, TimeSpan duration,
                                        const TimeRepetitionData& repetition) {
    // Counts calendar months, not occurrences that took place: from November to the next February
    // is 12 + 2 - 11 = 3. A month that lacks the day still uses up an index, and so counts towards
    // `MaxOccurrences`.
    const int occurrence = kMonthsInYear * (now.Year() - start.Year()) + now.Month() - start.Month();
    return CalendarOccurrence(now, start, duration, now.Month(), DayOfMonthlyOccurrence(now, repetition), occurrence);
}

TimeSlotStatus GetYearlyTimeSlotStatus(DateTime now, DateTime start, TimeSpan duration) {
    // In the start's own year there is only the first occurrence, which both callers' paths have
    // tried before coming here.
    if (now.Year() == start.Year()) return kNotHappening;
    return CalendarOccurrence(now, start, duration, start.Month(), start.Day(), now.Year() - start.Year());
}

/// Past occurrences are seen only by the daily and weekly repeats.
TimeSlotStatus RecurringStatus(DateTime now, DateTime start, TimeSpan duration, const TimeRepetitionData& repetition,
                               bool includePast) {
    switch (repetition.Frequency) {
        case TimeRepetitionFrequency::Daily:
            return GetDailyTimeSlotStatus(now, start, duration, includePast);
        case TimeRepetitionFrequency::Weekly:
            return GetWeeklyTimeSlotStatus(now, start, duration, includePast);
        case TimeRepetitionFrequency::Monthly:
            return GetMonthlyTimeSlotStatus(now, start, duration, repetition);
        case TimeRepetitionFrequency::Yearly:
            return GetYearlyTimeSlotStatus(now, start, duration);
        default:
            return kNotHappening;
    }
}

int NextPeriodicIndex(DateTime now, DateTime start, const TimeRepetitionData& repetition, bool includeHappening) {
    // Never zero here, as the caller has already returned for slots without a fixed period.
    const int periodDays = PeriodInDays(repetition);
    const int coming = (now - start).Days() / periodDays + (includeHappening ? 0 : 1);
    // Capped at the last occurrence that happens, not at the one numbered MaxOccurrences, which never does: a next
    // occurrence after the last is the last, past, as when the repeats end by their date below.
    const int index = std::min(coming, repetition.LastOccurrence());
    // Steps back by whole periods, rounded up. A weekly index of 5 begins on day 35; with the last
    // date on day 30 that is 5 days too late, (5 + 6) / 7 = 1 period, so index 4 on day 28 is
    // given.
    const int daysTooLate = (start.AddDays(index * periodDays) - repetition.LastDate()).Days();
    if (daysTooLate <= 0) return index;
    // Held at the first: a limit that lies before the start would otherwise pull the index below zero, to an occurrence
    // that begins before the slot does.
    return std::max(index - (daysTooLate + periodDays - 1) / periodDays, 0);
}

// Levelled slots.

int64_t GetTimeLevelledTotalOccurrences(const TimeSlotData& slot, DateTime start, TimeSpan duration) {
    // A rest of at least a second after the last full period counts as one more step. Steps of 60
    // minutes with a cooldown of 30 in a window of 240 give 240 / 90 = 2, and the remaining 60
    // minutes make a third. The period must be above zero.
    const int64_t period = (duration + TimeSpan::FromSeconds(slot.StepCooldownInSeconds)).Ticks();
    const int64_t window = (slot.EndTime - start).Ticks();
    return window / period + (window % period >= TimeSpan::kTicksPerSecond ? 1 : 0);
}

/// The first step that has not ended.
std::optional<int64_t> GetTimeLevelledOccurrence(const TimeSlotData& slot, DateTime start, DateTime now,
                                                 TimeSpan duration) {
    if (now < slot.StartTime) return std::nullopt;
    const TimeSpan period = duration + TimeSpan::FromSeconds(slot.StepCooldownInSeconds);
    // Steps and cooldowns of no length would divide the window by zero and take the process down; such a slot has no
    // step at all.
    if (period <= TimeSpan::Zero()) {
        // No error when the start is at or past the window's end, because there the cut in
        // `GetActualDuration` can by itself leave no length.
        if (start < slot.EndTime) Logger().ErrorFormat("The steps of time slot {0} have no length", slot.ID);
        return std::nullopt;
    }
    const TimeSpan sinceFirstEnd = now - (start + duration);
    // Counts the steps that have ended. With steps of 60 minutes and cooldowns of 30, minute 50
    // gives step 0 and minute 100 gives 40 / 90 + 1 = 1. The time before the first end needs its
    // own case, since division rounds towards zero and would give 1 there as well.
    const int64_t step = sinceFirstEnd < TimeSpan::Zero() ? 0 : sinceFirstEnd.Ticks() / period.Ticks() + 1;
    if (step >= GetTimeLevelledTotalOccurrences(slot, start, duration)) return std::nullopt;
    return step;
}

TimeSlotStatus GetTimeLevelledTOccurrenceTimeSlotStatus(DateTime now, DateTime start, const TimeSlotData& slot,
                                                        TimeSpan duration) {
    const std::optional<int64_t> step = GetTimeLevelledOccurrence(slot, start, now, duration);
    if (!step) return kNotHappening;
    const TimeSpan period = duration + TimeSpan::FromSeconds(slot.StepCooldownInSeconds);
    const DateTime stepStart = start.AddTicks(*step * period.Ticks());
    // The last step may be shorter than the rest: in a window of 220 minutes, one that begins at
    // 180 ends at 220 and not at 240.
    return OccurrenceAt(now, stepStart, std::min(stepStart + duration, slot.EndTime), SaturatingCast<int>(*step));
}

TimeSlotStatus GetTimeLevelledTimeSlotStatus(DateTime now, const TimeSlotData& slot, DateTime start,
                                             TimeSpan duration) {
    const DateTime firstEnd = start + duration;
    // Without a cooldown this is never true. In later cooldowns a step with real dates comes back
    // although it has not begun, so callers must go by `Happening` and not by whether there are
    // dates.
    const bool isInFirstCooldown = firstEnd < now && now < firstEnd.AddSeconds(slot.StepCooldownInSeconds);
    if (now > slot.EndTime || isInFirstCooldown) return kNotHappening;
    return GetTimeLevelledTOccurrenceTimeSlotStatus(now, start, slot, duration);
}

}  // namespace

// A step of 60 minutes that begins 20 minutes before the window's end lasts 20.
TimeSpan GetActualDuration(DateTime stepStart, const TimeSlotData& slot) {
    if (slot.TimeSlotType != TimeSlotType::TimeLevelled) return slot.Duration();
    return std::min(TimeSpan::FromSeconds(slot.StepDurationInSeconds), slot.EndTime - stepStart);
}

TimeSlotStatus GetStatus(DateTime now, DateTime start, const TimeSlotData& slot) {
    if (now < start) return kNotHappening;
    const TimeSpan duration = GetActualDuration(start, slot);
    if (slot.TimeSlotType == TimeSlotType::TimeLevelled)
        return GetTimeLevelledTimeSlotStatus(now, slot, start, duration);
    // Comes before the limits on repeats, so neither of them can cut the first occurrence short.
    if (now - start < duration) return {0, start, start + duration, true};
    // The limit is held against `now`, not against the occurrence's start: with repeats until
    // 18:00, one that runs from 17:00 to 19:00 stops counting after 18:00.
    if (!slot.RepetitionData || now > slot.RepetitionData->LastDate()) return kNotHappening;

    const TimeSlotStatus status = RecurringStatus(now, start, duration, *slot.RepetitionData, false);
    // `NotHappening` has index 0 and passes this test unchanged. With `MaxOccurrences` at 3,
    // indexes 0 to 2 remain.
    return status.Occurrence <= slot.RepetitionData->LastOccurrence() ? status : kNotHappening;
}

TimeSlotStatus GetNextOccurrenceFromStartTime(DateTime now, DateTime start, const TimeSlotData& slot,
                                              bool includeHappening) {
    // Any other slot that has not started yet gets its first occurrence, with `Happening` false.
    if (now < start && slot.TimeSlotType == TimeSlotType::EventBasedStartTime) return kNotHappening;
    const TimeSpan duration = GetActualDuration(start, slot);
    const TimeSlotStatus first = OccurrenceAt(now, start, start + duration, 0);
    if (slot.TimeSlotType == TimeSlotType::TimeLevelled) {
        if (now > slot.EndTime) return kNotHappening;
        // `includeHappening` plays no part for a levelled slot: a step in progress is returned
        // either way.
        return first.Happening ? first : GetTimeLevelledTOccurrenceTimeSlotStatus(now, start, slot, duration);
    }

    const int periodDays = slot.RepetitionData ? PeriodInDays(*slot.RepetitionData) : 0;
    // Slots without repeats, and those that follow the calendar, get their first occurrence even
    // when it is long over.
    if (periodDays == 0 || now < start || (includeHappening && first.Happening)) return first;
    const int index = NextPeriodicIndex(now, start, *slot.RepetitionData, includeHappening);
    return PeriodicOccurrence(now, start, duration, periodDays, index);
}

TimeSlotStatus GetLatestOccurrence(DateTime now, const TimeSlotData& slot) {
    const DateTime start = slot.StartTime;
    if (now < start) return kNotHappening;
    const TimeSpan duration = GetActualDuration(start, slot);
    // Leaves out the end, unlike `OccurrenceAt`. At the very end of a daily slot that lasts 24
    // hours the next occurrence has just begun, and it is the one to return.
    const TimeSlotStatus first(0, start, start + duration, now < start + duration);
    if (first.Happening || !slot.RepetitionData) return first;

    const TimeRepetitionData& repetition = *slot.RepetitionData;
    if (repetition.Frequency == TimeRepetitionFrequency::Monthly) {
        Logger().Error("Latest occurrence for a monthly slot is not supported");
    } else if (repetition.Frequency == TimeRepetitionFrequency::Yearly) {
        Logger().Error("Latest occurrence for a yearly slot is not supported");
    }
    // Monthly and yearly slots are still tried after the error, but give an occurrence only while
    // it is happening.
    return RecurringStatus(now, start, duration, repetition, true);
}

// Built at the first call, so it does not depend on the order in which files initialise their
// statics.
const Log& Logger() {
    static const Log logger(LogChannels::Engine("SchedulerManager", LogLevel::Error | LogLevel::Warning));
    return logger;
}

}  // namespace Brantel::Vovezur::TimeSlotRules
