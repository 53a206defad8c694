#pragma once

#include "app/services/session_watchers.h"
#include "platform/base/date_time.h"

namespace Brantel::Vovezur {

/// The play session: it begins when the boot is over, and anew after some hours without the focus.
class SessionManager : public Object {
public:
    void Initialize();
    void StartSession();
    void Update();
    void Clean() { AdsWatcher.Clean(); }
    /// The next frame without the focus begins a new session.
    void Debug_ForceEndSession() { _timeUntilSessionRestart = 0; }

    DateTime SessionStarted() const { return _sessionStarted; }
    DateTime NextRestartDateTime() const { return _nextRestartDateTime; }

    SessionAdsWatcher AdsWatcher;
    SessionViewWatcher ViewWatcher;

private:
    void RestartCountdown();
    void NotifySessionEnd();
    void OnAppFocus(bool focus);
    void OnAppQuit();

    bool _onFocus = true;
    bool _hasStarted = false;
    DateTime _sessionStarted;
    DateTime _nextRestartDateTime;
    /// In seconds.
    double _timeUntilSessionRestart = 0;
};

}  // namespace Brantel::Vovezur
