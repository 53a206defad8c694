#pragma once

#include <mutex>

#include "core/time/date_time_cache.h"
#include "platform/base/event.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

class AppNetwork;
class IDateTimeClock;

/// What time the device says it is, through a clock that can be replaced.
class AppClientTime {
public:
    AppClientTime();

    DateTime UtcNow() const;
    DateTime UtcToday() const { return UtcNow().Date(); }
    const Shared<IDateTimeClock>& Clock() const { return _clock; }
    void SetClock(Shared<IDateTimeClock> clock) { _clock = std::move(clock); }

    Event<> OnTimeChanged;

private:
    Shared<IDateTimeClock> _clock;
};

/// The client's time, corrected by the backend's date as it was when the connection last came or went.
class AppServerTime : public Object {
public:
    explicit AppServerTime(const AppClientTime& clientTime) : _clientTime(clientTime) {}

    void Initialize(AppNetwork& network);
    void SetServerUtcTime(DateTime serverDate);
    DateTime ServerUtcTime();
    DateTime GetCachedTime() const;

private:
    void OnNetworkChanged();

    /// Taken by every change of the pair below, and inside every read of it, so that a read never combines the server
    /// date of one synchronisation with the client date of another.
    mutable std::mutex _updateLockObject;
    /// Taken by the reads of the cached server time.
    std::mutex _getLockObject;
    const AppClientTime& _clientTime;
    Ref<AppNetwork> _network;
    DateTime _lastServerTime = _clientTime.UtcNow();
    DateTime _lastSyncTime = _lastServerTime;
    DateTimeCache _serverTimeCache{[this] { return GetCachedTime(); }};
};

/// The game's clocks, reached as `AppCore::Time()`. Readings are cached, and trail the device by up to two seconds.
/// Rules use `UTCTime`; `ServerUtcTime` is for what must agree with the backend. Main thread only, but for the server
/// clock's pair of dates, which is written and read whole under its locks.
class AppTime {
public:
    AppTime() = default;
    AppTime(const AppTime&) = delete;
    AppTime& operator=(const AppTime&) = delete;

    void Initialize(AppNetwork& network) { _serverTime.Initialize(network); }

    DateTime UTCTime() { return _clientUTCTimeCache.GetTime(); }
    DateTime ClientLocalTime() { return _clientLocalTimeCache.GetTime(); }
    DateTime ClientUTCToday() { return UTCTime().Date(); }
    DateTime ServerUtcTime() { return _serverTime.ServerUtcTime(); }
    /// These three are in milliseconds.
    int64_t ClientUTCUnixTime() const;
    int64_t ClientUnixToday() const;
    int64_t GetAppElapsedTime() const { return ClientUTCUnixTime() - _appStartTime; }

    AppClientTime& Client() { return _clientTime; }

private:
    AppClientTime _clientTime;
    AppServerTime _serverTime{_clientTime};
    DateTimeCache _clientLocalTimeCache{[this] { return _clientTime.UtcNow().ToLocalTime(); }};
    DateTimeCache _clientUTCTimeCache{[this] { return _clientTime.UtcNow().ToUniversalTime(); }};
    int64_t _appStartTime = ClientUTCUnixTime();
};

}  // namespace Brantel::Vovezur
