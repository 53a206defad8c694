#include "libs/http/connection/network_connection_listener.h"

#include <algorithm>
#include <cmath>

#include "libs/http/connection/app_state_callback.h"
#include "libs/http/connection/nc_listener_settings.h"
#include "libs/http/http_requester.h"
#include "platform/base/describe.h"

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
    PollNetworkReachability();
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
    _cancellationTokenSource.Cancel();
    _wakeUp.Cancel();
}

void NetworkConnectionListener::WakeUp() {
    if (_cancellationTokenSource.IsCancellationRequested()) return;
    const CancellationTokenSource sleeping = std::exchange(_wakeUp, CancellationTokenSource());
    sleeping.Cancel();
}

template <class T>
Task<> NetworkConnectionListener::SetAndAnnounce(T& field, T value, const Event<T>& changed) {
    if (std::exchange(field, value) == value || changed.IsEmpty()) co_return;
    co_await Yield();
    try {
        if (!_cancellationTokenSource.IsCancellationRequested()) changed(value);
    } catch (const std::exception& error) {
        _logger.Warning(DescribeException(error));
    }
}

void NetworkConnectionListener::OnNetworkStatus(NetworkStatus status) {
    const bool changed = status != _networkStatus;
    if (changed) _nextInternetCheckTime = Clock::Monotonic();
    SetAndAnnounce(_networkStatus, status, NetworkStatusChanged);
    if (changed) WakeUp();
    if (_analytics != nullptr) _analytics->UpdateNetworkStatus(EnumName(status));
}

Task<> NetworkConnectionListener::PollNetworkReachability() {
    for (;;) {
        try {
            if (ShouldCheckInternet()) {
                const float waitSeconds = co_await PerformInternetCheck();
                _nextInternetCheckTime = Clock::Monotonic() + TimeSpan::FromSeconds(waitSeconds);
                if (_analytics != nullptr) _analytics->UpdateNetworkPing(_lastInternetCheckTimeMS);
            }
        } catch (const std::exception& error) {
            if (!_cancellationTokenSource.IsCancellationRequested()) _logger.Exception(error);
        }
        // Sleeps until the next check is due rather than looking every few frames, so that an idle game does no work
        // for it; a new network, a check that a caller asks for and the end of a pause wake it at once.
        try {
            co_await Delay(TimeUntilNextCheck(), _wakeUp.Token());
        } catch (const TaskCanceledException&) {
            if (_cancellationTokenSource.IsCancellationRequested()) throw;
        }
    }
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

Task<float> NetworkConnectionListener::PerformInternetCheck() {
    const NCListenerSettings& settings = *_ncListenerSettings;
    bool reached = co_await PerformNativeInternetCheck();
    if (!reached && _isInternetAvailable) {
        if (settings.Offline_SecondInternetCheckDelaySeconds > 0) {
            co_await DelayMilliseconds(WholeMilliseconds(settings.Offline_SecondInternetCheckDelaySeconds),
                                       _cancellationTokenSource.Token());
        }
        reached = co_await PerformNativeInternetCheck();
    }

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
    co_return waitSeconds;
}

Task<bool> NetworkConnectionListener::PerformNativeInternetCheck() {
    co_await Yield();
    if (_networkStatus == NetworkStatus::NoConnection) co_return false;

    const Stopwatch stopwatch = Stopwatch::StartNew();
    const auto limit = CancellationTokenSource::Linked({_cancellationTokenSource.Token()});
    limit.CancelAfter(TimeSpan::FromSeconds(_ncListenerSettings->PingTimeoutInSeconds));
    try {
        const HttpResponse response =
            co_await _httpRequester->Request({.url = _ncListenerSettings->PingHost}, limit.Token());
        if (response.IsSuccess()) {
            _serverTimeHelper.UpdateServerTime(DateTime::TryParseHttpDate(response.headers.Find("Date").value_or("")));
        }
        _lastInternetCheckTimeMS = SaturatingCast<int>(stopwatch.ElapsedMilliseconds());
        co_return response.IsSuccess();
    } catch (const std::exception&) {
        _lastInternetCheckTimeMS = -1;
        co_return false;
    }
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
