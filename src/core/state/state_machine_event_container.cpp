#include "core/state/state_machine_event_container.h"

#include <algorithm>

#include "core/events/event_provider.h"
#include "platform/base/describe.h"

namespace Brantel {

DESCRIBE(StateMachineEventContainer) {}

bool StateMachineEventContainer::HasTriggered(EventId id) const {
    return std::ranges::any_of(_entries, [id](const EventEntry& entry) { return entry.id == id && entry.triggered; });
}

void StateMachineEventContainer::HandleEventTriggered(EventId id) {
    SetTriggered(id, true);
}

void StateMachineEventContainer::Reset(EventId id) {
    SetTriggered(id, false);
}

void StateMachineEventContainer::SetTriggered(EventId id, bool triggered) {
    for (EventEntry& entry : _entries) {
        if (entry.id == id) entry.triggered = triggered;
    }
}

void StateMachineEventContainer::OnCreated() {
    for (const EventId id : GetEvents()) {
        _entries.push_back({id, {this, [this, id] { HandleEventTriggered(id); }}});
        EventProvider::TryAddListener(id, _entries.back().listener);
    }
}

void StateMachineEventContainer::OnDestroyed() {
    for (const EventEntry& entry : _entries) {
        EventProvider::TryRemoveListener(entry.id, entry.listener);
    }
    _entries.clear();
}

}  // namespace Brantel
