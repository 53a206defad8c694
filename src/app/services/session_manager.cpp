/*
 * Decides when a play session ends by counting down while the app is out of focus. StartSession
 * sets the first countdown and starts both watchers, and Update runs it frame by frame. When it
 * reaches zero, the start date is renewed, the ad counts are cleared and the countdown begins
 * again.
 */
#include "app/services/session_manager.h"

#include "app/app_core.h"
#include "app/services/app_life_cycle.h"
#include "app/services/app_time.h"
#include "backend/gamedata/general_data.h"
#include "core/gamedata/game_data_manager.h"
#include "core/time/vovezur_time.h"

namespace Brantel::Vovezur {
namespace {

constexpr int kDefaultResetHours = 24;

// Falls back to 24 hours while the game data is not there. It is read at each restart of the
// countdown, so a changed value applies from the next one.
TimeSpan ResetTime() {
    const GameDataManager& gameData = GameDataManager::Instance();
    const bool isConfigured = gameData.HasDataObject() && gameData.General();
    return TimeSpan::FromHours(isConfigured ? gameData.General()->HoursUntilSessionReset : kDefaultResetHours);
}

}  // namespace

void SessionManager::Initialize() {
    const Ref<AppLifeCycle> lifeCycle = AppCore::Instance().LifeCycle();
    if (!lifeCycle) return;
    lifeCycle->OnApplicationQuitEvent.Add(this, &SessionManager::OnAppQuit);
    lifeCycle->OnApplicationFocusEvent.Add(this, &SessionManager::OnAppFocus);
}

void SessionManager::StartSession() {
    _hasStarted = true;
    _sessionStarted = AppCore::Time().UTCTime();
    RestartCountdown();
    AdsWatcher.StartSession();
    ViewWatcher.StartSession();
}

void SessionManager::Update() {
    // Time in focus does not count, and nothing counts before StartSession.
    if (!_hasStarted || _onFocus) return;
    _timeUntilSessionRestart -= VovezurTime::deltaTime;
    if (_timeUntilSessionRestart > 0) return;
    _sessionStarted = AppCore::Time().UTCTime();
    NotifySessionEnd();
    RestartCountdown();
}

void SessionManager::RestartCountdown() {
    const TimeSpan resetTime = ResetTime();
    _nextRestartDateTime = AppCore::Time().UTCTime() + resetTime;
    // Both values come from the same span: 24 hours put the date one day ahead and the countdown
    // at 86400.
    _timeUntilSessionRestart = resetTime.TotalSeconds();
}

// The view counts are left alone, because they run across sessions.
void SessionManager::NotifySessionEnd() {
    AdsWatcher.SessionEnd();
    AdsWatcher.Clean();
}

void SessionManager::OnAppFocus(bool focus) {
    _onFocus = focus;
    // Each loss of focus starts the full span anew, so absences do not add up: with 24 hours, 20
    // away, a return and 5 more away end no session.
    if (!focus) RestartCountdown();
}

void SessionManager::OnAppQuit() {
    // A quit before StartSession has no session to end, but the subscriptions from Initialize must
    // still go.
    if (_hasStarted) NotifySessionEnd();
    const Ref<AppLifeCycle> lifeCycle = AppCore::Instance().LifeCycle();
    lifeCycle->OnApplicationQuitEvent.RemoveAll(this);
    lifeCycle->OnApplicationFocusEvent.RemoveAll(this);
    AdsWatcher.Destroy();
    ViewWatcher.Destroy();
}

}  // namespace Brantel::Vovezur
