/*
 * Ties components to events by id: one listens from its creation to its destruction, the other
 * dispatches when `RaiseEvent` is called.
 */
#include "core/events/event_components.h"

#include "core/events/event_provider.h"
#include "platform/base/describe.h"

namespace Brantel {

DESCRIBE(EventListener) {
    FIELD(_listenedEventId);
    FIELD(_firedEvent);
}

void EventListener::OnCreated() {
    EventProvider::TryAddListener(_listenedEventId, {this, &EventListener::OnEvent});
}

void EventListener::OnDestroyed() {
    // Must name the same id and method as `OnCreated` did, so `_listenedEventId` has to stay
    // unchanged in between.
    EventProvider::TryRemoveListener(_listenedEventId, {this, &EventListener::OnEvent});
}

DESCRIBE(EventRaiser) {
    FIELD(_eventId);
    METHOD(RaiseEvent);
}

void EventRaiser::RaiseEvent() const {
    EventProvider::TryDispatchEvent(_eventId);
}

}  // namespace Brantel
