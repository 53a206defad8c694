/*
 * Turns events into counts that can be polled with HasTriggered. Creation makes one listening
 * entry for each id from GetEvents; a firing passes through that entry's callback into
 * HandleEventTriggered, and the count stays up until a reset or the container's destruction.
 */
#include "core/state/state_machine_event_container.h"

#include "core/events/event_provider.h"
#include "platform/base/describe.h"

namespace Brantel {

DESCRIBE(StateMachineEventContainer) {}

bool StateMachineEventContainer::HasTriggered(EventId id) const {
    const auto found = _triggeredCount.find(id);
    return found != _triggeredCount.end() && found->second > 0;
}

void StateMachineEventContainer::HandleEventTriggered(EventId id) {
    ++_triggeredCount[id];
}

void StateMachineEventContainer::OnCreated() {
    for (const EventId id : GetEvents()) {
        // The listener's lambda holds the entry's address, so entries live on the heap, where
        // growth of the vector cannot move them.
        _entries.push_back(std::make_unique<EventEntry>(*this, id));
    }
}

void StateMachineEventContainer::OnDestroyed() {
    for (const std::unique_ptr<EventEntry>& entry : _entries) {
        entry->Destroy();
    }
    _triggeredCount.clear();
}

StateMachineEventContainer::EventEntry::EventEntry(StateMachineEventContainer& owner, EventId eventId)
    : _eventId(eventId), _callback(&owner), _listener(&owner, [this] { InvokeCallback(); }) {
    EventProvider::TryAddListener(_eventId, _listener);
}

void StateMachineEventContainer::EventEntry::InvokeCallback() const {
    if (_callback != nullptr) _callback->HandleEventTriggered(_eventId);
}

void StateMachineEventContainer::EventEntry::Destroy() {
    EventProvider::TryRemoveListener(_eventId, _listener);
    // A listener call that arrives after this finds null and leaves the counts alone.
    _callback = nullptr;
}

}  // namespace Brantel
