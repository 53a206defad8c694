#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/events/event_id.h"
#include "platform/base/listener.h"
#include "platform/scene/component.h"

namespace Brantel {

/// What a machine's connection is taken on.
class IStateMachineConnection {
public:
    virtual ~IStateMachineConnection() = default;
    virtual EventId GetEventId() const = 0;
};

/// Counts how often each of a machine's bus events has fired since it was last reset. A connection on an event that
/// `GetEvents` does not list is never taken.
class StateMachineEventContainer : public Component {
public:
    bool HasTriggered(EventId id) const;
    void HandleEventTriggered(EventId id);
    /// Sets the event's count to 0, for a state that must forget an event latched before it.
    void Reset(EventId id) { _triggeredCount[id] = 0; }
    /// Sets the count of each connection's event to 0.
    template <class T>
    void ResetFrom(const std::vector<T>& connections) {
        for (const IStateMachineConnection& connection : connections) {
            _triggeredCount[connection.GetEventId()] = 0;
        }
    }

protected:
    virtual std::vector<EventId> GetEvents() const = 0;

    void OnCreated() override;
    void OnDestroyed() override;

private:
    /// Listens by id to one event, and hands it to a callback.
    class EventEntry {
    public:
        EventEntry(StateMachineEventContainer& owner, EventId eventId);
        EventEntry(const EventEntry&) = delete;
        EventEntry& operator=(const EventEntry&) = delete;
        void InvokeCallback() const;
        void Destroy();

    private:
        EventId _eventId;
        StateMachineEventContainer* _callback;
        Listener<> _listener;
    };

    std::unordered_map<EventId, int, EventIdComparer, EventIdComparer> _triggeredCount;
    std::vector<std::unique_ptr<EventEntry>> _entries;
};

}  // namespace Brantel
