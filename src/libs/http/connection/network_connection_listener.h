#pragma once

#include <memory>
#include <string>

#include "libs/core/logging/log.h"
#include "libs/core/singletons/singleton.h"
#include "libs/http/connection/nc_listener_plugin.h"
#include "libs/http/connection/ping_sender.h"
#include "libs/http/connection/server_time_helper.h"
#include "platform/base/clock.h"
#include "platform/base/event.h"
#include "platform/base/hold.h"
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
/// well, and not at all while the application is paused. With the game's own requester a check allocates nothing on
/// the main thread, so that it costs a screen at rest nothing. Main thread only, except for the server time.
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
    /// Where the reachability poll stands. It is stepped once a frame rather than run as a coroutine, and keeps its
    /// request, so that a game at rest allocates nothing for it.
    enum class CheckStep {
        /// Not started, or shut down.
        Stopped,
        /// Until the next look at whether a check is due.
        Sleeping,
        /// A frame's wait before a ping goes out.
        Preparing,
        /// For the ping's answer.
        Sending,
        /// Before a ping that confirms a failure.
        Pausing,
    };

    using Singleton::Initialize;

    void CreateAppStateListener();
    void OnNetworkStatus(NetworkStatus status);
    void ShutDown();

    void Step();
    /// Starts a check if one is due, and otherwise sleeps.
    void LookForCheck();
    void SendPing();
    void OnAnswer(const PingAnswer& answer);
    void OnPingDone(bool reached);
    void FinishCheck(bool reached);
    void Sleep();
    bool ShouldCheckInternet() const;
    TimeSpan TimeUntilNextCheck() const;
    void WakeUp();

    template <class T>
    void SetAndAnnounce(T& field, T value, const Event<T>& changed);
    template <class T>
    Task<> Announce(T value, const Event<T>& changed);

    static inline INetworkAnalyticsSink* _analytics = nullptr;

    Log _logger;
    Shared<NCListenerSettings> _ncListenerSettings;
    Shared<IHttpRequester> _httpRequester;
    std::unique_ptr<NCListenerPlugin> _plugin;
    std::unique_ptr<PingSender> _ping;
    ServerTimeHelper _serverTimeHelper;

    bool _isShutDown = false;
    bool _appInPause = false;
    int _expBackOff = 1;
    int _maxExpBackOff = 1;
    /// On the monotonic clock, so that setting the date back does not stop the checks.
    TimeSpan _nextInternetCheckTime;
    bool _internetCheckDone = false;
    NetworkStatus _networkStatus = NetworkStatus::Invalid;
    bool _isInternetAvailable = false;
    int _lastInternetCheckTimeMS = 0;

    CheckStep _step = CheckStep::Stopped;
    /// Of the step: the end of a sleep, of a ping's time or of the pause before the second ping.
    TimeSpan _stepEnds;
    /// The second ping of a check confirms a failure.
    bool _isSecondPing = false;
    Stopwatch _pingTime;
    /// Released first when the listener goes.
    Hold _stepping;
};

}  // namespace Brantel
