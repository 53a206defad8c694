#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/base/listener.h"

namespace Brantel {

/// The listener list behind every `Event`. A copy of an event starts with no listeners.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) noexcept {}
    EventBase& operator=(const EventBase&) noexcept { return *this; }
    ~EventBase();

    /// Removes every method and lambda of one owner.
    void RemoveAll(const Object* owner);
    void Clear();
    /// The number of listeners that a dispatch would call.
    int Count() const;
    bool IsEmpty() const { return Count() == 0; }
    bool IsDispatching() const { return _dispatch != nullptr; }

protected:
    /// One running dispatch: walks the listeners that were there when it began.
    class Dispatch {
    public:
        explicit Dispatch(const EventBase& event);
        ~Dispatch();
        Dispatch(const Dispatch&) = delete;
        Dispatch& operator=(const Dispatch&) = delete;

        /// The next listener to call, valid whatever that call does to the event; null at the end.
        const ListenerBase* Next();

    private:
        friend class EventBase;

        const EventBase* _event;
        Dispatch* _outer;
        std::size_t _position = 0;
        std::size_t _end;
        ListenerBase _current;
    };

    void AddErased(ListenerBase listener);
    bool RemoveErased(const ListenerBase& listener);
    bool ContainsErased(const ListenerBase& listener) const;
    bool HasEntries() const { return !_listeners.empty(); }

private:
    void DropSilentListeners() const;

    // Mutable because a dispatch, which is const, tidies up after itself.
    mutable std::vector<ListenerBase> _listeners;
    mutable Dispatch* _dispatch = nullptr;
};

/// Calls its listeners in the order added, without allocating. One added during a dispatch waits for the next; one
/// removed or destroyed before its turn is skipped; the event itself may be destroyed by a listener. An exception
/// from a listener ends the dispatch and reaches the caller. Main thread only.
///
///     wallet.Changed.Add(this, &CoinLabel::Refresh);
///     wallet.Changed.Add(this, [this](int coins) { Show(coins); });
template <class... Args>
class Event : public EventBase {
public:
    /// Adding a listener twice makes it run twice.
    void Add(Listener<Args...> listener) { AddErased(std::move(listener)); }
    template <class Owner, class Callable>
    void Add(Owner* owner, Callable callable) {
        AddErased(Listener<Args...>(owner, std::move(callable)));
    }

    /// Removes the latest equal listener; returns false if there is none.
    bool Remove(const Listener<Args...>& listener) { return RemoveErased(listener); }
    template <class Owner, class Method, class Class>
    bool Remove(Owner* owner, Method Class::* method) {
        return RemoveErased(Listener<Args...>(owner, method));
    }

    bool Contains(const Listener<Args...>& listener) const { return ContainsErased(listener); }

    void Invoke(const Args&... args) const {
        if (!HasEntries()) return;
        Dispatch dispatch(*this);
        while (const ListenerBase* listener = dispatch.Next()) {
            listener->Call<Args...>(args...);
        }
    }
    void operator()(const Args&... args) const { Invoke(args...); }
};

}  // namespace Brantel
