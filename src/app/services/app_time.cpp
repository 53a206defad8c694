/*
 * Estimates the server's time as the last date from the backend plus the time the client's clock
 * has counted since. Both dates are replaced together when the network reports a change and has a
 * server date.
 */
#include "app/services/app_time.h"

#include "app/services/app_network.h"
#include "app/services/date_time_clocks.h"
#include "core/time/date_time_extensions.h"

namespace Brantel::Vovezur {

AppClientTime::AppClientTime() : _clock(MakeShared<CurrentDateTimeClock>()) {}

DateTime AppClientTime::UtcNow() const {
    return _clock->UtcNow();
}

void AppServerTime::Initialize(AppNetwork& network) {
    _network = &network;
    // Until a server date comes, the server clock runs level with the client's.
    SetServerUtcTime(_clientTime.UtcNow());
    network.OnChanged.Add(this, &AppServerTime::OnNetworkChanged);
    OnNetworkChanged();
}

void AppServerTime::SetServerUtcTime(DateTime serverDate) {
    const std::scoped_lock lock(_updateLockObject);
    _lastServerTime = serverDate;
    _lastSyncTime = _clientTime.UtcNow();
}

DateTime AppServerTime::ServerUtcTime() {
    // Held while the cache may call GetCachedTime, which takes _updateLockObject: the locks are
    // taken in this order, never the reverse.
    const std::scoped_lock lock(_getLockObject);
    return _serverTimeCache.GetTime();
}

DateTime AppServerTime::GetCachedTime() const {
    const std::scoped_lock lock(_updateLockObject);
    // Synchronised at 12:00:00 with the client at 11:58:00, it gives 12:00:30 when the client
    // reads 11:58:30.
    return _lastServerTime + (_clientTime.UtcNow() - _lastSyncTime);
}

void AppServerTime::OnNetworkChanged() {
    if (_network->HasServerTime()) SetServerUtcTime(_network->ServerUtcTime());
}

int64_t AppTime::ClientUTCUnixTime() const {
    return DateTimeExtensions::ToUnixTimeMilliseconds(_clientTime.UtcNow());
}

int64_t AppTime::ClientUnixToday() const {
    return DateTimeExtensions::ToUnixTimeMilliseconds(_clientTime.UtcToday());
}

}  // namespace Brantel::Vovezur
