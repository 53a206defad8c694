#pragma once

#include <functional>
#include <utility>

#include "core/events/event_id.h"
#include "platform/base/event.h"

namespace Brantel {

using VovezurDelegate = Listener<>;
template <class T>
using VovezurDataDelegate = Listener<T>;

/// What all events of the bus share. They are made by `EventProvider` alone, and live as long as the process.
class BaseEvent {
public:
    explicit BaseEvent(EventId id);
    virtual ~BaseEvent() = default;
    BaseEvent(const BaseEvent&) = delete;
    BaseEvent& operator=(const BaseEvent&) = delete;

    EventId Id() const { return _id; }

    /// Lets the game say whether misuse of the bus also goes to the crash reporter. Until it does, none goes.
    static void SetLogDuplicatedEventListeners(std::function<bool()> isSet);

protected:
    void WarnDuplicatedListener() const;
    void WarnDoubleDispatching() const;

private:
    friend class EventProvider;

    static BaseEvent* Find(EventId id);

    EventId _id;
};

/// An `Event` that refuses, and reports, a listener that it already has and a dispatch from inside its own.
template <class Base, class... Args>
class BusEvent : public Base {
public:
    using Base::Base;

    void AddListener(Listener<Args...> listener) {
        if (HasListener(listener)) return this->WarnDuplicatedListener();
        _listeners.Add(std::move(listener));
    }
    template <class Owner, class Callable>
    void AddListener(Owner* owner, Callable callable) {
        AddListener({owner, std::move(callable)});
    }

    void RemoveListener(const Listener<Args...>& listener) { _listeners.Remove(listener); }
    template <class Owner, class Method, class Class>
    void RemoveListener(Owner* owner, Method Class::* method) {
        _listeners.Remove(owner, method);
    }
    /// Removes every method and lambda of one owner. A lambda listener is equal only to its own copies, so one built
    /// afresh to remove it finds nothing: without this, a disabled component's lambdas would go on running.
    void RemoveListeners(const Object* owner) { _listeners.RemoveAll(owner); }

    bool HasListener(const Listener<Args...>& listener) const { return _listeners.Contains(listener); }

    void DispatchEvent(const Args&... data) const {
        if (!_listeners.IsDispatching()) {
            _listeners(data...);
        } else if (!_listeners.IsEmpty()) {
            this->WarnDoubleDispatching();
        }
    }

private:
    Event<Args...> _listeners;
};

/// A bus event without a payload.
class VovezurEvent final : public BusEvent<BaseEvent> {
public:
    using BusEvent::BusEvent;
};

/// Keeps the listeners that were added by id to an event with a payload, and do not take it.
class BaseDataEvent : public BaseEvent {
public:
    using BaseEvent::BaseEvent;

protected:
    friend class EventProvider;

    Event<> _dataLessListeners;
};

/// A bus event whose listeners take a `const T&`, or nothing.
template <class T>
class VovezurDataEvent final : public BusEvent<BaseDataEvent, T> {
public:
    explicit VovezurDataEvent(EventId id) : BusEvent<BaseDataEvent, T>(id) {
        this->AddListener([this](const T&) { this->_dataLessListeners(); });
    }
};

}  // namespace Brantel
