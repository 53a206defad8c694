#include "meta/events/scheduler/time_slot_rules.h"

#include <algorithm>

#include "libs/core/logging/log.h"

namespace Brantel::Vovezur::TimeSlotRules {
namespace {

constexpr int kDaysInWeek = 7;
constexpr int kMonthsInYear = 12;
constexpr TimeSlotStatus kNotHappening = TimeSlotStatus::NotHappening;

TimeSlotStatus OccurrenceAt(DateTime now, DateTime start, DateTime end, int occurrence) {
    return {occurrence, start, end, TimeFrameHappening(now, start, end)};
}

TimeSlotStatus OnlyIfHappening(const TimeSlotStatus& status) {
    return status.Happening ? status : kNotHappening;
}

// Repeats.

/// Zero for the frequencies that follow the calendar.
int PeriodInDays(const TimeRepetitionData& repetition) {
    if (repetition.Frequency == TimeRepetitionFrequency::Daily) return 1;
    return repetition.Frequency == TimeRepetitionFrequency::Weekly ? kDaysInWeek : 0;
}

TimeSlotStatus PeriodicOccurrence(DateTime now, DateTime start, TimeSpan duration, int periodDays, int occurrence) {
    const DateTime occurrenceStart = start.AddDays(static_cast<double>(occurrence) * periodDays);
    return OccurrenceAt(now, occurrenceStart, occurrenceStart + duration, occurrence);
}

TimeSlotStatus LatestPeriodicOccurrence(DateTime now, DateTime start, TimeSpan duration, int periodDays) {
    return PeriodicOccurrence(now, start, duration, periodDays, (now - start).Days() / periodDays);
}

/// The occurrence on a day of now's year, at the start's time of day, if there is such a day and it is happening.
TimeSlotStatus CalendarOccurrence(DateTime now, DateTime start, TimeSpan duration, int month, int day, int occurrence) {
    if (day < 1 || day > DateTime::DaysInMonth(now.Year(), month)) return kNotHappening;
    const DateTime occurrenceStart(now.Year(), month, day, start.Hour(), start.Minute(), start.Second());
    return OnlyIfHappening(OccurrenceAt(now, occurrenceStart, occurrenceStart + duration, occurrence));
}

/// Zero for none.
int DayOfMonthlyOccurrence(DateTime now, const TimeRepetitionData& repetition) {
    if (repetition.DayInMonth >= 1) return repetition.DayInMonth;
    const WeekDayInMonth which = repetition.WeekDayInMonth;
    if (which < WeekDayInMonth::First || which > WeekDayInMonth::Last) return 0;

    const int firstWeekday = static_cast<int>(DateTime(now.Year(), now.Month(), 1).DayOfWeek());
    const int weekday = static_cast<int>(repetition.WeekDay) % kDaysInWeek;
    const int day = 1 + (weekday - firstWeekday + kDaysInWeek) % kDaysInWeek + kDaysInWeek * static_cast<int>(which);
    return day <= DateTime::DaysInMonth(now.Year(), now.Month()) ? day : day - kDaysInWeek;
}

TimeSlotStatus GetMonthlyTimeSlotStatus(DateTime now, DateTime start, TimeSpan duration,
                                        const TimeRepetitionData& repetition) {
    const int occurrence = kMonthsInYear * (now.Year() - start.Year()) + now.Month() - start.Month();
    return CalendarOccurrence(now, start, duration, now.Month(), DayOfMonthlyOccurrence(now, repetition), occurrence);
}

TimeSlotStatus GetYearlyTimeSlotStatus(DateTime now, DateTime start, TimeSpan duration) {
    if (now.Year() == start.Year()) return kNotHappening;
    return CalendarOccurrence(now, start, duration, start.Month(), start.Day(), now.Year() - start.Year());
}

TimeSlotStatus GetRecurrentTimeSlotStatus(DateTime now, DateTime start, TimeSpan duration,
                                          const TimeRepetitionData& repetition) {
    switch (repetition.Frequency) {
        case TimeRepetitionFrequency::Weekly:
            if ((now - start).Days() < kDaysInWeek) return kNotHappening;
            [[fallthrough]];
        case TimeRepetitionFrequency::Daily:
            return OnlyIfHappening(LatestPeriodicOccurrence(now, start, duration, PeriodInDays(repetition)));
        case TimeRepetitionFrequency::Monthly:
            return GetMonthlyTimeSlotStatus(now, start, duration, repetition);
        case TimeRepetitionFrequency::Yearly:
            return GetYearlyTimeSlotStatus(now, start, duration);
        default:
            return kNotHappening;
    }
}

int NextPeriodicIndex(DateTime now, DateTime start, const TimeRepetitionData& repetition, bool includeHappening) {
    const int periodDays = PeriodInDays(repetition);
    const int coming = (now - start).Days() / periodDays + (includeHappening ? 0 : 1);
    // Capped at the last occurrence that happens, not at the one numbered MaxOccurrences, which never does: a next
    // occurrence after the last is the last, past, as when the repeats end by their date below.
    const int index = std::min(coming, repetition.LastOccurrence());
    const int daysTooLate = (start.AddDays(index * periodDays) - repetition.LastDate()).Days();
    if (daysTooLate <= 0) return index;
    return std::max(index - (daysTooLate + periodDays - 1) / periodDays, 0);
}

// Levelled slots.

int64_t GetTimeLevelledTotalOccurrences(const TimeSlotData& slot, DateTime start, TimeSpan period) {
    const int64_t window = (slot.EndTime - start).Ticks();
    return window / period.Ticks() + (window % period.Ticks() >= TimeSpan::kTicksPerSecond ? 1 : 0);
}

/// The first step that has not ended.
TimeSlotStatus CurrentOrComingStep(DateTime now, DateTime start, const TimeSlotData& slot, TimeSpan duration) {
    const TimeSpan period = duration + TimeSpan::FromSeconds(slot.StepCooldownInSeconds);
    if (period <= TimeSpan::Zero()) {
        if (start < slot.EndTime) Logger().ErrorFormat("The steps of time slot {0} have no length", slot.ID);
        return kNotHappening;
    }
    const TimeSpan sinceFirstEnd = now - (start + duration);
    const int64_t step = sinceFirstEnd < TimeSpan::Zero() ? 0 : sinceFirstEnd.Ticks() / period.Ticks() + 1;
    if (now < slot.StartTime || step >= GetTimeLevelledTotalOccurrences(slot, start, period)) return kNotHappening;

    const DateTime stepStart = start.AddTicks(step * period.Ticks());
    return OccurrenceAt(now, stepStart, std::min(stepStart + duration, slot.EndTime), SaturatingCast<int>(step));
}

TimeSlotStatus GetTimeLevelledTimeSlotStatus(DateTime now, DateTime start, const TimeSlotData& slot,
                                             TimeSpan duration) {
    const DateTime firstEnd = start + duration;
    const bool isInFirstCooldown = firstEnd < now && now < firstEnd.AddSeconds(slot.StepCooldownInSeconds);
    if (now > slot.EndTime || isInFirstCooldown) return kNotHappening;
    return CurrentOrComingStep(now, start, slot, duration);
}

}  // namespace

TimeSpan GetActualDuration(DateTime stepStart, const TimeSlotData& slot) {
    if (slot.TimeSlotType != TimeSlotType::TimeLevelled) return slot.Duration();
    return std::min(TimeSpan::FromSeconds(slot.StepDurationInSeconds), slot.EndTime - stepStart);
}

TimeSlotStatus GetStatus(DateTime now, DateTime start, const TimeSlotData& slot) {
    if (now < start) return kNotHappening;
    const TimeSpan duration = GetActualDuration(start, slot);
    if (slot.TimeSlotType == TimeSlotType::TimeLevelled)
        return GetTimeLevelledTimeSlotStatus(now, start, slot, duration);
    if (now - start < duration) return {0, start, start + duration, true};
    if (!slot.RepetitionData || now > slot.RepetitionData->LastDate()) return kNotHappening;

    const TimeSlotStatus status = GetRecurrentTimeSlotStatus(now, start, duration, *slot.RepetitionData);
    return status.Occurrence <= slot.RepetitionData->LastOccurrence() ? status : kNotHappening;
}

TimeSlotStatus GetNextOccurrenceFromStartTime(DateTime now, DateTime start, const TimeSlotData& slot,
                                              bool includeHappening) {
    if (now < start && slot.TimeSlotType == TimeSlotType::EventBasedStartTime) return kNotHappening;
    const TimeSpan duration = GetActualDuration(start, slot);
    const TimeSlotStatus first = OccurrenceAt(now, start, start + duration, 0);
    if (slot.TimeSlotType == TimeSlotType::TimeLevelled) {
        if (now > slot.EndTime) return kNotHappening;
        return first.Happening ? first : CurrentOrComingStep(now, start, slot, duration);
    }

    const int periodDays = slot.RepetitionData ? PeriodInDays(*slot.RepetitionData) : 0;
    if (periodDays == 0 || now < start || (includeHappening && first.Happening)) return first;
    const int index = NextPeriodicIndex(now, start, *slot.RepetitionData, includeHappening);
    return PeriodicOccurrence(now, start, duration, periodDays, index);
}

TimeSlotStatus GetLatestOccurrence(DateTime now, const TimeSlotData& slot) {
    const DateTime start = slot.StartTime;
    if (now < start) return kNotHappening;
    const TimeSpan duration = GetActualDuration(start, slot);
    const TimeSlotStatus first(0, start, start + duration, now < start + duration);
    if (first.Happening || !slot.RepetitionData) return first;

    const TimeRepetitionData& repetition = *slot.RepetitionData;
    if (const int periodDays = PeriodInDays(repetition))
        return LatestPeriodicOccurrence(now, start, duration, periodDays);
    if (repetition.Frequency == TimeRepetitionFrequency::Monthly) {
        Logger().Error("Latest occurrence for a monthly slot is not supported");
    } else if (repetition.Frequency == TimeRepetitionFrequency::Yearly) {
        Logger().Error("Latest occurrence for a yearly slot is not supported");
    }
    return GetRecurrentTimeSlotStatus(now, start, duration, repetition);
}

const Log& Logger() {
    static const Log logger(LogChannels::Engine("SchedulerManager", LogLevel::Error | LogLevel::Warning));
    return logger;
}

}  // namespace Brantel::Vovezur::TimeSlotRules
