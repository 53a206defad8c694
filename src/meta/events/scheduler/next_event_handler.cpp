/*
 * Keeps a sorted list of the moments at which time slots change, with slots that register for the
 * same second sharing an entry. Register adds to it, and Update reports when the earliest moment
 * has passed and moves the passed entries on to their next change.
 */
#include "meta/events/scheduler/next_event_handler.h"

#include <algorithm>

#include "meta/events/scheduler/scheduler_manager.h"

namespace Brantel::Vovezur {

DateTime NextEventHandler::ComputeNextChange(DateTime now, const TimeSlotData& slot, const ProfileModel& profile) {
    const TimeSlotStatus next = SchedulerManager::GetNextOccurrence(now, slot, profile, false);
    if (next.Happening) return next.EndTime;
    return next.StartTime > now ? next.StartTime : VovezurTime::MinValueUTC;
}

void NextEventHandler::Register(DateTime now, const Shared<TimeSlotData>& slot, const ProfileModel& profile) {
    if (!slot) return;
    const DateTime next = ComputeNextChange(now, *slot, profile);
    if (VovezurTime::IsMinValueUTC(next)) return;

    // Changes at 12:00:00.2 and 12:00:00.7 fall into one entry, which keeps the earlier time and
    // its first slot as the main one.
    const auto sameSecond = std::ranges::find(
        _entries, next.ToUnixSeconds(), [](const NextEventEntry& entry) { return entry.NextChange.ToUnixSeconds(); });
    if (sameSecond != _entries.end()) {
        sameSecond->TimeSlotData.TryAdd(slot->ID, slot);
        return;
    }
    _entries.push_back({next, slot, {{slot->ID, slot}}});
    SortEntries();
}

bool NextEventHandler::Update(DateTime now, const ProfileModel& profile) {
    _lastCheck = std::min(_lastCheck, now);  // The clock may have been set back.
    // The interval must be exceeded: after a check at second 10, one at exactly 11 is still
    // refused.
    if (now <= _lastCheck.AddSeconds(SecondsBetweenUpdates)) return false;
    _lastCheck = now;
    return CheckForTimeSlotExpiration(now, profile);
}

bool NextEventHandler::CheckForTimeSlotExpiration(DateTime now, const ProfileModel& profile) {
    // The list is sorted, so the front entry alone tells whether anything is due.
    if (_entries.empty() || now < _entries.front().NextChange) return false;
    for (NextEventEntry& entry : _entries) {
        if (entry.NextChange <= now) entry.NextChange = ComputeNextChange(now, *entry.MainTimeSlotData, profile);
    }
    // The minimum date marks an entry whose main slot has no further change.
    std::erase_if(_entries, [](const NextEventEntry& entry) { return VovezurTime::IsMinValueUTC(entry.NextChange); });
    SortEntries();
    return true;
}

void NextEventHandler::SortEntries() {
    std::ranges::sort(_entries, {}, &NextEventEntry::NextChange);
}

}  // namespace Brantel::Vovezur
