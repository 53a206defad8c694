/*
 * Keeps the last server time beside a stopwatch that restarts whenever a new time arrives, and
 * adds the two up on reading.
 */
#include "libs/http/connection/server_time_helper.h"

namespace Brantel {

void ServerTimeHelper::UpdateServerTime(std::optional<DateTime> time) {
    if (!time) return;
    const std::lock_guard lock(_syncLock);
    // Restarted under the same lock that stores the time, so no reader adds old elapsed
    // milliseconds to a new base.
    _stopwatch.Restart();
    _onlineServerTime = time->ToUniversalTime();
}

DateTime ServerTimeHelper::ServerTime() const {
    const std::lock_guard lock(_syncLock);
    return _onlineServerTime.AddTicks(_stopwatch.ElapsedMilliseconds() * TimeSpan::kTicksPerMillisecond);
}

bool ServerTimeHelper::HasFetchedServerTime() const {
    const std::lock_guard lock(_syncLock);
    return _onlineServerTime != DateTime::MinValue();
}

void ServerTimeHelper::OnShutdown() {
    const std::lock_guard lock(_syncLock);
    _stopwatch.Stop();
}

}  // namespace Brantel
