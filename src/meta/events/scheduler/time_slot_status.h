#pragma once

#include "platform/base/date_time.h"

namespace Brantel::Vovezur {

/// One occurrence of a time slot, and whether the moment asked about lies in it.
struct TimeSlotStatus {
    /// No occurrence at all: both dates are in the year 1.
    static const TimeSlotStatus NotHappening;

    constexpr TimeSlotStatus() = default;
    constexpr TimeSlotStatus(int occurrence, DateTime start, DateTime end, bool happening)
        : Happening(happening), Occurrence(occurrence), StartTime(start), EndTime(end) {}

    /// Compares the dates alone.
    bool Equals(const TimeSlotStatus& other) const { return StartTime == other.StartTime && EndTime == other.EndTime; }
    /// Without the ends.
    bool Contains(DateTime date) const { return StartTime < date && date < EndTime; }
    /// Keeps the readings.
    void SpecifyTimeKind(DateTimeKind kind) {
        StartTime = StartTime.WithKind(kind);
        EndTime = EndTime.WithKind(kind);
    }

    bool Happening = false;
    /// Counts from 0.
    int Occurrence = 0;
    DateTime StartTime;
    DateTime EndTime;
};

inline constexpr TimeSlotStatus TimeSlotStatus::NotHappening{};

}  // namespace Brantel::Vovezur
