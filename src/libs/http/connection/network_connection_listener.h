#pragma once

#include <memory>
#include <string>

#include "libs/core/logging/log.h"
#include "libs/core/singletons/singleton.h"
#include "libs/http/connection/nc_listener_plugin.h"
#include "libs/http/connection/server_time_helper.h"
#include "platform/base/event.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"

namespace Brantel {

class IHttpRequester;
class NCListenerSettings;

/// The game's analytics, as the connection listener sees them.
class INetworkAnalyticsSink {
public:
    virtual ~INetworkAnalyticsSink() = default;

    virtual void UpdateNetworkStatus(const std::string& statusName) = 0;
    /// -1 after a failed request.
    virtual void UpdateNetworkPing(int milliseconds) = 0;
};

/// Knows whether the backend can be reached and what time it is there. It pings at intervals that grow while all is
/// well, and not at all while the application is paused. Main thread only, except for the server time.
class NetworkConnectionListener final : public Singleton<NetworkConnectionListener> {
public:
    /// The sink must live until it is replaced; null removes it.
    /// The analytics wrapper sets it when it starts, before the listener is initialised.
    static void SetAnalyticsSink(INetworkAnalyticsSink* sink) { _analytics = sink; }

    /// Starts the checks; throws when repeated. Null settings stand for those of the settings files.
    void Initialize(Shared<IHttpRequester> requester, Log logger, Shared<NCListenerSettings> settings = nullptr);
    bool IsInitialized() const { return _plugin != nullptr; }

    bool IsInternetAvailable() const { return _isInternetAvailable; }
    NetworkStatus CurrentNetworkStatus() const { return _networkStatus; }
    /// -1 if the last request failed.
    int LastInternetCheckTimeMS() const { return _lastInternetCheckTimeMS; }
    DateTime ServerTime() const { return _serverTimeHelper.ServerTime(); }
    bool HasFetchedServerTime() const { return _serverTimeHelper.HasFetchedServerTime(); }

    /// Asks for a check at the next tick and gives its result.
    Task<bool> ScheduleInternetConnectionCheck(CancellationToken ct = {});

    /// Both are raised in the frame after the change.
    Event<bool> InternetAvailabilityChanged;
    Event<NetworkStatus> NetworkStatusChanged;

private:
    using Singleton::Initialize;

    void CreateAppStateListener();
    void OnNetworkStatus(NetworkStatus status);
    void ShutDown();

    Task<> PollNetworkReachability();
    bool ShouldCheckInternet() const;
    TimeSpan TimeUntilNextCheck() const;
    void WakeUp();
    /// Gives the wait until the next check, in seconds.
    Task<float> PerformInternetCheck();
    Task<bool> PerformNativeInternetCheck();

    template <class T>
    Task<> SetAndAnnounce(T& field, T value, const Event<T>& changed);

    static inline INetworkAnalyticsSink* _analytics = nullptr;

    Log _logger;
    Shared<NCListenerSettings> _ncListenerSettings;
    Shared<IHttpRequester> _httpRequester;
    std::unique_ptr<NCListenerPlugin> _plugin;
    CancellationTokenSource _cancellationTokenSource;
    /// Cancelled, and replaced, to end the reachability poll's sleep early.
    CancellationTokenSource _wakeUp;
    ServerTimeHelper _serverTimeHelper;

    bool _appInPause = false;
    int _expBackOff = 1;
    int _maxExpBackOff = 1;
    /// On the monotonic clock, so that setting the date back does not stop the checks.
    TimeSpan _nextInternetCheckTime;
    bool _internetCheckDone = false;
    NetworkStatus _networkStatus = NetworkStatus::Invalid;
    bool _isInternetAvailable = false;
    int _lastInternetCheckTimeMS = 0;
};

}  // namespace Brantel
