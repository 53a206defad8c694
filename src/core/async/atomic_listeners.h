#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/base/listener.h"
#include "platform/base/scheduler.h"

namespace Brantel {

/// Listeners that any thread may add or remove while the owner's thread raises them. Each change replaces the whole
/// list at once, so a raise walks a list that nobody changes under it: one removed meanwhile may still hear that
/// raise, and one added meanwhile waits for the next. A listener with an owner falls silent once the owner is gone,
/// which the raising thread checks.
template <class... Args>
class AtomicListeners {
public:
    AtomicListeners() = default;
    /// A copy starts with no listeners and an assignment keeps its own, as an `Event`'s do.
    AtomicListeners(const AtomicListeners&) noexcept {}
    AtomicListeners& operator=(const AtomicListeners&) noexcept { return *this; }

    /// Returns the id that removes the listener.
    int Add(Listener<Args...> listener) {
        const int id = _nextId++;
        Change([&](List& list) { list.emplace_back(id, listener); });
        return id;
    }
    template <class Owner, class Callable>
    int Add(Owner* owner, Callable callable) {
        return Add(Listener<Args...>(owner, std::move(callable)));
    }
    void Remove(int id) {
        Change([id](List& list) { std::erase_if(list, [id](const Entry& entry) { return entry.first == id; }); });
    }
    /// Removes every entry equal to the listener, such as one made again from the same object and method.
    void Remove(const Listener<Args...>& listener) {
        Change([&](List& list) {
            std::erase_if(
                list, [&](const Entry& entry) { return static_cast<const ListenerBase&>(entry.second) == listener; });
        });
    }
    template <class Owner, class Method, class Class>
    void Remove(Owner* owner, Method Class::* method) {
        Remove(Listener<Args...>(owner, method));
    }
    /// Removes every listener of that owner.
    void RemoveAll(const Object* owner) {
        const ObjectHandle handle(owner);
        Change([&](List& list) {
            std::erase_if(list, [&](const Entry& entry) { return entry.second.Owner() == handle; });
        });
    }
    bool IsEmpty() const { return !_hasListeners.load(std::memory_order_acquire); }

    /// Calls each listener added before the call, in the order added.
    void operator()(const Args&... args) const {
        if (IsEmpty()) return;
        const std::shared_ptr<const List> list = Load();
        if (!list) return;
        for (const auto& [id, listener] : *list) {
            listener(args...);
        }
    }

private:
    using Entry = std::pair<int, Listener<Args...>>;
    using List = std::vector<Entry>;

    std::shared_ptr<const List> Load() const {
        const std::lock_guard lock(_mutex);
        return _list;
    }

    template <class Edit>
    void Change(const Edit& edit) {
        const std::lock_guard lock(_mutex);
        auto changed = std::make_shared<List>(_list ? *_list : List());
        edit(*changed);
        // Listeners whose owner is gone are dropped here, so that a long-lived list does not grow with them. Only the
        // main thread may ask, as owners die there.
        if (Scheduler::IsMainThread()) {
            std::erase_if(*changed, [](const Entry& entry) { return !entry.second; });
        }
        _list = changed->empty() ? nullptr : std::shared_ptr<const List>(std::move(changed));
        _hasListeners.store(_list != nullptr, std::memory_order_release);
    }

    // The list's pointer is swapped under a lock rather than held in an atomic shared pointer: the standard library's
    // atomic shared pointer lets go of its inner lock after a load without release ordering, so a raise's read of the
    // list and another thread's swap that follows it are not ordered, a data race that the thread checker reports.
    mutable std::mutex _mutex;
    /// Null while empty.
    std::shared_ptr<const List> _list;
    /// Whether the list holds anyone, so that a raise with no listener costs one load and no lock.
    std::atomic<bool> _hasListeners = false;
    std::atomic<int> _nextId = 1;
};

}  // namespace Brantel
