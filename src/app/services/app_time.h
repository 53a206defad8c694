#pragma once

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
    DateTime ServerUtcTime() { return _serverTimeCache.GetTime(); }
    DateTime GetCachedTime() const { return _lastServerTime + (_clientTime.UtcNow() - _lastSyncTime); }

private:
    void OnNetworkChanged();

    const AppClientTime& _clientTime;
    Ref<AppNetwork> _network;
    DateTime _lastServerTime = _clientTime.UtcNow();
    DateTime _lastSyncTime = _lastServerTime;
    DateTimeCache _serverTimeCache{[this] { return GetCachedTime(); }};
};

/// The game's clocks, reached as `AppCore::Time()`. Readings are cached, and trail the device by up to two seconds.
/// Rules use `UTCTime`; `ServerUtcTime` is for what must agree with the backend. Main thread only.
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
