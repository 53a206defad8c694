#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "libs/analytics/analytics_settings.h"
#include "libs/analytics/event_parameters.h"
#include "libs/core/logging/log.h"
#include "platform/base/cancellation.h"
#include "platform/base/clock.h"
#include "platform/base/event.h"
#include "platform/base/object.h"
#include "platform/base/task.h"

namespace Brantel::Analytics {

class AnalyticsEvent;

/// The installation's user id, session number and sample value.
class IDataStorage {
public:
    virtual ~IDataStorage() = default;
    virtual std::string UserID() const = 0;
    virtual int32_t SessionNo() const = 0;
    virtual void SetSessionNo(int32_t value) = 0;
    virtual int32_t SampleValue() const = 0;
};

/// Keeps them in the device's preferences; the id and the sample value (0 to 99) are made on the first run.
class PrefsStorage final : public IDataStorage {
public:
    static constexpr std::string_view UserIdKey = "AnalyticsPackage_UserID";
    static constexpr std::string_view SessionNoKey = "AnalyticsPackage_SessionNo";
    static constexpr std::string_view SampleValueKey = "AnalyticsPackage_UserSampleVal";

    PrefsStorage();

    std::string UserID() const override { return _userId; }
    int32_t SessionNo() const override { return _sessionNo; }
    void SetSessionNo(int32_t value) override;
    int32_t SampleValue() const override { return _sampleValue; }

private:
    std::string _userId;
    int32_t _sessionNo = 0;
    int32_t _sampleValue = 0;
};

/// Pause, focus and quit, on the main thread.
class IAppStateListener {
public:
    virtual ~IAppStateListener() = default;
    Event<bool> OnAppPaused;
    Event<bool> OnAppFocus;
    Event<> OnAppQuit;
};

/// Hears of them from the application.
class AppStateListener final : public Object, public IAppStateListener {
public:
    AppStateListener();
};

/// Numbers the sessions, stamps the core block with them, posts "session_start" and "user_engagement", and starts a new
/// session when the app comes back after more than the time-out in the background. Main thread, but for the session
/// time.
class SessionHandler final : public Object {
public:
    using EventPoster = std::function<void(std::shared_ptr<AnalyticsEvent>)>;
    using CorePropertySetter = std::function<void(const std::string&, ParameterValue)>;

    SessionHandler(IAppStateListener* listener, IDataStorage* storage, Shared<AnalyticsPackageSettings> settings,
                   CorePropertySetter coreSetter, EventPoster poster, Log log);
    ~SessionHandler() override;

    void Start();
    void OnNewSession();
    void SetupAppStateListener(IAppStateListener& listener);
    /// Foreground time of the session. Any thread.
    int64_t GetCurrentSessionTimeInMillis() const;
    void PostSessionStartEvent();
    void PostUserEngagementEvent();

    /// The app-state handler: `resumed` after a return, else when leaving.
    void OnAppResumedEvent(bool resumed);

private:
    class EngagementPoster;

    Task<> TrackEngagement(CancellationToken token);
    void StopEngagementTracker();

    IAppStateListener* _listener;
    IDataStorage* _sessionDataStorage;
    Shared<AnalyticsPackageSettings> _packageSettings;
    CorePropertySetter _coreSetter;
    EventPoster _postFunc;
    Log _log;
    std::optional<CancellationTokenSource> _engagementTracker;
    mutable std::mutex _lockObject;
    Stopwatch _sessionTimeWatch;
    Stopwatch _backgroundTimeWatch;
    std::atomic<bool> _appInBackground = false;
    bool _needsEngagementPost = true;
    /// Gone first, since its thread posts through the members above.
    std::unique_ptr<EngagementPoster> _poster;
};

namespace Utils {

/// Runs `action` every `delaySeconds` until the token is cancelled or the action throws; first at once when
/// `callActionFirst`. Main thread.
Task<> AutoCaller(int32_t delaySeconds, std::function<void()> action, bool callActionFirst, CancellationToken token);
/// Starts `AutoCaller` and hands back its task at once, for an owner that keeps it while the timer runs.
inline Task<> StartAutoCaller(int32_t delaySeconds, std::function<void()> action, bool callActionFirst,
                              CancellationToken token) {
    return AutoCaller(delaySeconds, std::move(action), callActionFirst, std::move(token));
}

}  // namespace Utils

}  // namespace Brantel::Analytics
