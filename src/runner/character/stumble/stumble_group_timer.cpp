/*
 * Keeps one countdown for each stumble group, in an array indexed by the group's enum value.
 * `AddStumble` fills a slot and `Update` counts it down until it expires.
 */
#include "runner/character/stumble/stumble_group_timer.h"

#include <algorithm>

#include "core/events/event_provider.h"
#include "core/time/vovezur_time.h"

namespace Brantel::Vovezur {

// Overwrites the slot, so a repeated stumble restarts the time instead of adding to it.
void StumbleGroupTimer::AddStumble(StumbleGroup group, float duration) {
    _entries.at(static_cast<size_t>(group)) = {group, true, duration};
}

void StumbleGroupTimer::Clear() {
    *this = {};
}

void StumbleGroupTimer::Update() {
    for (GroupEntry& entry : _entries) {
        if (!entry.Active) continue;
        entry.Timer -= VovezurTime::deltaTime;
        if (entry.Timer > 0) continue;
        // Closed before the event goes out, so a listener that calls `HasActive` already sees the
        // window as shut.
        entry.Active = false;
        EventProvider::Motor_StumbleGroupExpired.DispatchEvent(entry.Group);
    }
}

bool StumbleGroupTimer::HasAnyActive() const {
    return std::ranges::any_of(_entries, &GroupEntry::Active);
}

}  // namespace Brantel::Vovezur
