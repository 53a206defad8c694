#include "platform/base/event.h"

#include <algorithm>

namespace Brantel {

EventBase::Dispatch::Dispatch(const EventBase& event)
    : _event(&event), _outer(std::exchange(event._dispatch, this)), _end(event._listeners.size()) {}

EventBase::Dispatch::~Dispatch() {
    if (_event == nullptr) return;
    _event->_dispatch = _outer;
    _event->DropSilentListeners();
}

const ListenerBase* EventBase::Dispatch::Next() {
    while (_event != nullptr && _position < _end) {
        const ListenerBase& listener = _event->_listeners[_position++];
        if (!listener) continue;
        _current = listener;
        return &_current;
    }
    return nullptr;
}

EventBase::~EventBase() {
    for (Dispatch* dispatch = _dispatch; dispatch != nullptr; dispatch = dispatch->_outer) {
        dispatch->_event = nullptr;
    }
}

void EventBase::AddErased(ListenerBase listener) {
    if (!listener) return;
    if (_listeners.size() == _listeners.capacity()) DropSilentListeners();
    _listeners.push_back(std::move(listener));
}

bool EventBase::RemoveErased(const ListenerBase& listener) {
    if (!listener) return false;
    const auto found = std::find(_listeners.rbegin(), _listeners.rend(), listener);
    if (found == _listeners.rend()) return false;
    const ListenerBase removed = std::exchange(*found, {});
    DropSilentListeners();
    return true;
}

bool EventBase::ContainsErased(const ListenerBase& listener) const {
    return listener && std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end();
}

void EventBase::RemoveAll(const Object* owner) {
    const ObjectHandle handle(owner);
    for (ListenerBase& listener : _listeners) {
        if (listener.Owner() == handle) listener = {};
    }
    DropSilentListeners();
}

void EventBase::Clear() {
    std::fill(_listeners.begin(), _listeners.end(), ListenerBase());
    DropSilentListeners();
}

int EventBase::Count() const {
    const auto isLive = [](const ListenerBase& listener) { return static_cast<bool>(listener); };
    return static_cast<int>(std::count_if(_listeners.begin(), _listeners.end(), isLive));
}

void EventBase::DropSilentListeners() const {
    if (IsDispatching()) return;  // A dispatch walks by position.
    std::erase_if(_listeners, [](const ListenerBase& listener) { return !listener; });
}

}  // namespace Brantel
