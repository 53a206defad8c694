#include "libs/http/connection/network_connection_listener.h"

#include <algorithm>
#include <cmath>

#include "libs/http/connection/app_state_callback.h"
#include "libs/http/connection/nc_listener_settings.h"
#include "libs/http/http_requester.h"
#include "platform/base/describe.h"
#include "platform/base/scheduler.h"

namespace Brantel {

DESCRIBE(AppStateCallback) {}

namespace {

int WholeMilliseconds(float seconds) {
    return SaturatingCast<int>(seconds * 1000);
}

}  // namespace

void NetworkConnectionListener::Initialize(Shared<IHttpRequester> requester, Log logger,
                                           Shared<NCListenerSettings> settings) {
    if (IsInitialized()) throw Exception("Already initialized");
    _logger = logger;
    _httpRequester = std::move(requester);
    _ncListenerSettings = settings ? settings : Settings::Fetch<NCListenerSettings>();
    CreateAppStateListener();
    if (_analytics != nullptr) {
        _analytics->UpdateNetworkPing(0);
        _analytics->UpdateNetworkStatus(EnumName(_networkStatus));
    }
    _plugin =
        std::make_unique<NCListenerPlugin>(Listener<NetworkStatus>(this, &NetworkConnectionListener::OnNetworkStatus));
    _maxExpBackOff = SaturatingCast<int>(std::ceil(_ncListenerSettings->MaxCheckIntervalInSeconds_WithConnection /
                                                   _ncListenerSettings->MinCheckIntervalInSeconds_WithConnection));
    _ping = PingSender::For(_httpRequester, _ncListenerSettings->PingHost);
    // Every frame: a repeating timer allocates nothing once made. A step that throws is logged by the scheduler and
    // the next frame steps again, where ending the polling at the first failure would leave IsInternetAvailable and
    // the server time frozen at their last values for the rest of the session.
    _stepping = Scheduler::Every(TimeSpan::FromTicks(1), [this] { Step(); });
    LookForCheck();
}

void NetworkConnectionListener::CreateAppStateListener() {
    const Ref<SceneObject> host = SceneObject::Create("NC_AppStateCallback");
    host->KeepAcrossScenes();
    const Ref<AppStateCallback> callback = host->AddComponent<AppStateCallback>();
    callback->OnAppPaused = {this, [this](bool paused) {
                                 _appInPause = paused;
                                 if (!paused) WakeUp();
                             }};
    callback->OnAppQuit = {this, &NetworkConnectionListener::ShutDown};
}

void NetworkConnectionListener::ShutDown() {
    _serverTimeHelper.OnShutdown();
    _plugin->ShutDown();
    _isShutDown = true;
    _step = CheckStep::Stopped;
    _stepping.Release();
    _ping->Abandon();
}

void NetworkConnectionListener::WakeUp() {
    // A sleep ends at the next step; a check under way goes on, and its end sets the next.
    if (_step == CheckStep::Sleeping) _stepEnds = TimeSpan::MinValue();
}

template <class T>
void NetworkConnectionListener::SetAndAnnounce(T& field, T value, const Event<T>& changed) {
    if (std::exchange(field, value) != value && !changed.IsEmpty()) Announce(value, changed);
}

template <class T>
Task<> NetworkConnectionListener::Announce(T value, const Event<T>& changed) {
    co_await Yield();
    try {
        if (!_isShutDown) changed(value);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): a handler's failure is its own to report.
    }
}

void NetworkConnectionListener::OnNetworkStatus(NetworkStatus status) {
    const bool changed = status != _networkStatus;
    if (changed) _nextInternetCheckTime = Clock::Monotonic();
    SetAndAnnounce(_networkStatus, status, NetworkStatusChanged);
    if (changed) WakeUp();
    if (_analytics != nullptr) _analytics->UpdateNetworkStatus(EnumName(status));
}

void NetworkConnectionListener::Step() {
    switch (_step) {
        case CheckStep::Stopped:
            return;
        case CheckStep::Sleeping:
            if (Clock::Monotonic() >= _stepEnds) LookForCheck();
            return;
        case CheckStep::Preparing:
            SendPing();
            return;
        case CheckStep::Sending:
            if (const std::optional<PingAnswer> answer = _ping->Poll()) {
                OnAnswer(*answer);
            } else if (Clock::Monotonic() >= _stepEnds) {
                _ping->Abandon();
                OnAnswer({});
            }
            return;
        case CheckStep::Pausing:
            if (Clock::Monotonic() >= _stepEnds) _step = CheckStep::Preparing;
            return;
    }
}

void NetworkConnectionListener::LookForCheck() {
    if (!ShouldCheckInternet()) return Sleep();
    _isSecondPing = false;
    _step = CheckStep::Preparing;
}

void NetworkConnectionListener::SendPing() {
    if (_networkStatus == NetworkStatus::NoConnection) return OnPingDone(false);
    _pingTime = Stopwatch::StartNew();
    _stepEnds = Clock::Monotonic() +
                std::min(TimeSpan::FromSeconds(_ncListenerSettings->PingTimeoutInSeconds), _ping->TimeLimit());
    _step = CheckStep::Sending;
    if (const std::optional<PingAnswer> answer = _ping->Send()) OnAnswer(*answer);
}

void NetworkConnectionListener::OnAnswer(const PingAnswer& answer) {
    if (!answer.answered) {
        _lastInternetCheckTimeMS = -1;
        return OnPingDone(false);
    }
    if (answer.succeeded) _serverTimeHelper.UpdateServerTime(answer.serverTime);
    _lastInternetCheckTimeMS = SaturatingCast<int>(_pingTime.ElapsedMilliseconds());
    OnPingDone(answer.succeeded);
}

void NetworkConnectionListener::OnPingDone(bool reached) {
    if (reached || _isSecondPing || !_isInternetAvailable) return FinishCheck(reached);
    // A failure while online is confirmed by a second ping before it counts.
    _isSecondPing = true;
    const float pause = _ncListenerSettings->Offline_SecondInternetCheckDelaySeconds;
    if (pause > 0) {
        _stepEnds = Clock::Monotonic() + TimeSpan::FromMilliseconds(WholeMilliseconds(pause));
        _step = CheckStep::Pausing;
    } else {
        _step = CheckStep::Preparing;
    }
}

void NetworkConnectionListener::FinishCheck(bool reached) {
    const NCListenerSettings& settings = *_ncListenerSettings;
    const bool online = reached && _networkStatus != NetworkStatus::NoConnection;
    float waitSeconds = settings.CheckIntervalInSeconds_NoConnection;
    if (online) {
        waitSeconds = std::min(settings.MinCheckIntervalInSeconds_WithConnection * static_cast<float>(_expBackOff),
                               settings.MaxCheckIntervalInSeconds_WithConnection);
        if (_expBackOff < _maxExpBackOff) ++_expBackOff;
    } else {
        _expBackOff = 1;
    }
    SetAndAnnounce(_isInternetAvailable, online, InternetAvailabilityChanged);
    _internetCheckDone = true;
    _nextInternetCheckTime = Clock::Monotonic() + TimeSpan::FromSeconds(waitSeconds);
    // A failure here would otherwise end the polling for good, freezing IsInternetAvailable at its last value for the
    // rest of the session: the game would never hear that the internet came back or went away. It is logged so that
    // the broken analytics call is still seen.
    try {
        if (_analytics != nullptr) _analytics->UpdateNetworkPing(_lastInternetCheckTimeMS);
    } catch (const std::exception& error) {
        _logger.Exception(error);
    }
    Sleep();
}

void NetworkConnectionListener::Sleep() {
    // Sleeps until the next check is due rather than looking every few frames; a new network, a check that a caller
    // asks for and the end of a pause wake it at once.
    _step = CheckStep::Sleeping;
    _stepEnds = Clock::Monotonic() + TimeUntilNextCheck();
}

TimeSpan NetworkConnectionListener::TimeUntilNextCheck() const {
    const TimeSpan least =
        TimeSpan::FromMilliseconds(WholeMilliseconds(_ncListenerSettings->CheckInternetTaskDelayInSeconds));
    if (_appInPause) return least;
    return std::max(least, _nextInternetCheckTime - Clock::Monotonic());
}

bool NetworkConnectionListener::ShouldCheckInternet() const {
    return !_appInPause && Clock::Monotonic() >= _nextInternetCheckTime;
}

Task<bool> NetworkConnectionListener::ScheduleInternetConnectionCheck(CancellationToken ct) {
    _internetCheckDone = false;
    _nextInternetCheckTime = Clock::Monotonic();
    if (_ncListenerSettings->UserRequestedCheckResetsSystem) _expBackOff = 1;
    WakeUp();
    do {
        co_await Yield();
        ct.ThrowIfCancellationRequested();
    } while (!_internetCheckDone);
    co_return _isInternetAvailable;
}

}  // namespace Brantel
