#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/time/vovezur_time.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

enum class TimeSlotType {
    Regular,
    /// Starts at an event in the player's own history.
    EventBasedStartTime,
    /// A window cut into steps, with a cooldown after each.
    TimeLevelled,
};

enum class TimeRepetitionFrequency { None, Daily, Weekly, Monthly, Yearly };

enum class WeekDayInMonth { None = -1, First, Second, Third, Fourth, Last };

struct TimeSlotTriggerEvents {
    static constexpr auto TutorialCompleted = "TutorialCompleted";
    static constexpr auto PromotionOffered = "PromotionOffered";
};

struct TimeRepetitionData {
    /// These two give the last date and the last index that may happen. A limit of zero is none.
    DateTime LastDate() const { return RepeatUntil.Ticks() == 0 ? VovezurTime::MaxValueUTC : RepeatUntil; }
    int LastOccurrence() const { return MaxOccurrences < 1 ? std::numeric_limits<int>::max() : MaxOccurrences - 1; }

    DateTime RepeatUntil = VovezurTime::MaxValueUTC;
    TimeRepetitionFrequency Frequency = TimeRepetitionFrequency::None;
    /// A monthly slot goes by `DayInMonth`, or without one by the weekday.
    Weekday WeekDay = Weekday::Sunday;
    int DayInMonth = 0;
    Vovezur::WeekDayInMonth WeekDayInMonth = Vovezur::WeekDayInMonth::First;
    int MaxOccurrences = std::numeric_limits<int>::max();
};

/// When something is on. `SchedulerManager` answers questions about it.
struct TimeSlotData {
    const std::string& JsonKey() const { return ID; }
    /// Of one occurrence.
    TimeSpan Duration() const;

    std::string ID;
    Vovezur::TimeSlotType TimeSlotType = Vovezur::TimeSlotType::Regular;
    DateTime StartTime;
    /// Counts only without an `EndTime`.
    int DurationInSeconds = 0;
    /// Of the first occurrence, or of a levelled slot's window.
    DateTime EndTime = VovezurTime::MinValueUTC;
    std::optional<TimeRepetitionData> RepetitionData;
    /// One of `TimeSlotTriggerEvents`.
    std::string EventId;
    int StepDurationInSeconds = 0;
    int StepCooldownInSeconds = 0;
};

/// The section "scheduler".
struct SchedulerData {
    using Slots = OrderedMap<std::string, Shared<TimeSlotData>>;

    const Slots& GetTimeSlots() const { return TimeSlots; }
    const Slots& GetEventTimeSlots() const { return EventBasedTimeSlots; }
    /// Looks in both maps. These two give null for an unknown id.
    Shared<TimeSlotData> GetTimeSlotData(std::string_view id) const;
    Shared<TimeSlotData> GetEventBasedTimeSlotData(std::string_view id) const;
    void RegisterReferences();

    Slots TimeSlots;
    Slots EventBasedTimeSlots;
};

}  // namespace Brantel::Vovezur
