#pragma once

#include "core/events/event_id.h"
#include "platform/scene/callback_list.h"
#include "platform/scene/component.h"

namespace Brantel {

/// Runs the calls that content binds to it whenever a bus event fires, even while it is disabled.
class EventListener : public Component {
    DESCRIBED(EventListener);

    void OnCreated() override;
    void OnDestroyed() override;
    void OnEvent() { _firedEvent(); }

    EventId _listenedEventId = EventId::None;
    CallbackList<> _firedEvent;
};

/// Lets content raise a bus event that has no payload.
class EventRaiser : public Component {
    DESCRIBED(EventRaiser);

public:
    void RaiseEvent() const;

private:
    EventId _eventId = EventId::None;
};

}  // namespace Brantel
