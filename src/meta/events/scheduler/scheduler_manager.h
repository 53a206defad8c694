#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "meta/events/scheduler/next_event_handler.h"
#include "meta/events/scheduler/time_slot_status.h"
#include "platform/base/object.h"

namespace Brantel::Vovezur {

/// Answers whether time slots are happening, and has the game data processed again whenever an observed one starts or
/// ends, and at every full hour. Reached as `AppManagers::Scheduler()`. Where no moment or profile is given, the app
/// clock's UTC time and the current profile count. See also `TimeSlotRules`.
class SchedulerManager : public Object {
public:
    SchedulerManager();

    void Initialize();
    void Update();
    /// Starts the watch list afresh: when the profile is loaded or merged, and when the game data has been processed.
    /// Features hear of these later, and must then observe their slots again.
    void ProcessEvents();

    void ObserveTimeSlot(DateTime now, const Shared<TimeSlotData>& slot, const ProfileModel& profile);
    void ObserveTimeSlot(std::string id, DateTime now, DateTime start, DateTime end, const ProfileModel& profile);
    const std::vector<NextEventEntry>& GetNextEvents() const { return _nextEventHandler.NextEventEntries(); }

    /// An unknown or null slot is not happening. With `useLocalTime` its dates are read off the player's wall clock.
    static TimeSlotStatus GetTimeSlotStatus(std::string_view slotId);
    static TimeSlotStatus GetTimeSlotStatus(std::string_view slotId, DateTime date);
    static TimeSlotStatus GetTimeSlotStatus(const Shared<TimeSlotData>& slot, bool useLocalTime = false);
    static TimeSlotStatus GetTimeSlotStatus(const Shared<TimeSlotData>& slot, DateTime date, bool useLocalTime = false);
    static TimeSlotStatus GetDerivedTimeSlotStatus(const TimeSlotData& slot, const ProfileModel& profile,
                                                   bool useLocalTime, DateTime now);

    static DateTime GetActualStartTime(const TimeSlotData& slot);
    static DateTime GetActualStartTime(const TimeSlotData& slot, const ProfileModel& profile);
    static TimeSlotStatus GetNextOccurrence(DateTime now, const TimeSlotData& slot, const ProfileModel& profile,
                                            bool includeHappening);
    /// These two count from the slot's own `StartTime`.
    static TimeSlotStatus GetNextOccurrence(DateTime now, const TimeSlotData& slot, bool includeHappening);
    static TimeSlotStatus GetLatestOccurrence(DateTime now, const TimeSlotData& slot);

    /// Both ends count.
    static bool IsHappening(const TimeSlotStatus& status);
    static bool IsHappening(DateTime now, const TimeSlotStatus& status);
    static bool IsHappening(const Shared<TimeSlotData>& slot);
    /// Whether `now` lies in the occurrence of the present.
    static bool IsHappening(DateTime now, const Shared<TimeSlotData>& slot);
    static bool IsHappening(DateTime start, DateTime end);
    static bool IsHappening(DateTime now, DateTime start, DateTime end);

private:
    void ObserveNextHour(std::string id, DateTime now, DateTime clockReading, const ProfileModel& profile);

    NextEventHandler _nextEventHandler;
};

}  // namespace Brantel::Vovezur
