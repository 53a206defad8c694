#pragma once

#include <string>
#include <vector>

#include "meta/events/scheduler/time_slot_data.h"

namespace Brantel::Vovezur {

class ProfileModel;

/// One watched moment.
struct NextEventEntry {
    DateTime NextChange;
    /// The slot that is followed further once the moment has passed.
    Shared<Vovezur::TimeSlotData> MainTimeSlotData;
    /// Every slot that changes in the same second, by id.
    OrderedMap<std::string, Shared<Vovezur::TimeSlotData>> TimeSlotData;
};

/// The scheduler's watch list: the moments at which observed slots next start or end.
class NextEventHandler {
public:
    static constexpr int SecondsBetweenUpdates = 1;

    explicit NextEventHandler(DateTime now) : _lastCheck(now) {}

    /// The slot's end while it is happening, or else its coming start; the minimum date if it has neither.
    static DateTime ComputeNextChange(DateTime now, const TimeSlotData& slot, const ProfileModel& profile);

    /// Passes over a null slot, and one with nothing left to watch.
    void Register(DateTime now, const Shared<TimeSlotData>& slot, const ProfileModel& profile);
    /// Checks about once a second, and returns whether any moment has passed.
    [[nodiscard]] bool Update(DateTime now, const ProfileModel& profile);
    /// Puts the next check off by a whole interval.
    void Postpone(DateTime now) { _lastCheck = now; }

    /// Earliest first.
    const std::vector<NextEventEntry>& NextEventEntries() const { return _entries; }

private:
    bool CheckForTimeSlotExpiration(DateTime now, const ProfileModel& profile);
    void SortEntries();

    DateTime _lastCheck;
    std::vector<NextEventEntry> _entries;
};

}  // namespace Brantel::Vovezur
