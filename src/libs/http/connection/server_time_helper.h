#pragma once

#include <mutex>
#include <optional>

#include "platform/base/clock.h"

namespace Brantel {

/// Runs the server's last known time forward on the monotonic clock, which the player cannot set. Any thread.
class ServerTimeHelper {
public:
    void UpdateServerTime(std::optional<DateTime> time);
    /// In UTC; the minimum date before the first update.
    DateTime ServerTime() const;
    bool HasFetchedServerTime() const;
    /// Freezes the time.
    void OnShutdown();

private:
    mutable std::mutex _syncLock;
    DateTime _onlineServerTime = DateTime::MinValue().WithKind(DateTimeKind::Utc);
    Stopwatch _stopwatch;
};

}  // namespace Brantel
