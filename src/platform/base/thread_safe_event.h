#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace Brantel {

/// A list of callbacks that any thread may add to, remove from and raise, as the callbacks of a vendor SDK need. No
/// lock is held while a callback runs, so a callback may change the list; it runs on the thread that raised it. The
/// game's `Event` is for the main thread; this is for the edges where an SDK's own threads report.
template <class... Args>
class ThreadSafeEvent {
public:
    using Callback = std::function<void(const Args&...)>;

    /// Returns what `Remove` takes.
    uint64_t Add(Callback callback) {
        const std::lock_guard lock(_mutex);
        _entries.emplace_back(++_lastId, std::move(callback));
        return _lastId;
    }
    void Remove(uint64_t id) {
        const std::lock_guard lock(_mutex);
        std::erase_if(_entries, [id](const auto& entry) { return entry.first == id; });
    }
    bool HasSubscribers() const {
        const std::lock_guard lock(_mutex);
        return !_entries.empty();
    }
    void Clear() {
        const std::lock_guard lock(_mutex);
        _entries.clear();
    }
    void Raise(const Args&... args) const {
        std::vector<std::pair<uint64_t, Callback>> entries;
        {
            const std::lock_guard lock(_mutex);
            entries = _entries;
        }
        for (const auto& entry : entries)
            entry.second(args...);
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::pair<uint64_t, Callback>> _entries;
    uint64_t _lastId = 0;
};

}  // namespace Brantel
