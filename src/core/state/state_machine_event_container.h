#pragma once

#include <vector>

#include "core/events/event_id.h"
#include "platform/base/listener.h"
#include "platform/scene/component.h"

namespace Brantel {

/// Remembers which of a machine's bus events have fired since they were last reset. A connection on an event that
/// `GetEvents` does not list is never taken.
class StateMachineEventContainer : public Component {
public:
    bool HasTriggered(EventId id) const;
    void HandleEventTriggered(EventId id);
    void Reset(EventId id);

protected:
    virtual std::vector<EventId> GetEvents() const = 0;

    void OnCreated() override;
    void OnDestroyed() override;

private:
    struct EventEntry {
        EventId id;
        Listener<> listener;
        bool triggered = false;
    };

    void SetTriggered(EventId id, bool triggered);

    std::vector<EventEntry> _entries;
};

}  // namespace Brantel
