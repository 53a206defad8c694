/*
 * Opens numbered analytics sessions, posting `session_start` for each and `user_engagement` on a
 * timer while the app is in the foreground. `Start` opens the first session and then subscribes to
 * focus, pause and quit events; a resume after a long enough absence opens another. Each new
 * session replaces the running `TrackEngagement` coroutine, whose periods go through `AutoCaller`
 * to a poster thread that makes the event. `_lockObject` guards the session stopwatch, and the
 * poster's own mutex guards its request counters and the stored failure.
 */
#include "libs/analytics/session_handler.h"

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <thread>

#include "libs/analytics/analytics_event.h"
#include "platform/assets/preferences.h"
#include "platform/base/guid.h"
#include "platform/base/random.h"
#include "platform/base/scheduler.h"
#include "platform/base/workers.h"
#include "platform/device/app_status.h"

namespace Brantel::Analytics {
namespace {

constexpr int kSampleValues = 100;
constexpr int kFirstEngagementDelayMs = 1000;
constexpr int64_t kMillisecondsPerSecond = 1000;

}  // namespace

PrefsStorage::PrefsStorage() {
    _userId = Preferences::GetString(UserIdKey);
    if (_userId.empty()) {
        _userId = Guid::NewGuid().ToString();
        Preferences::SetString(UserIdKey, _userId);
    }
    _sessionNo = Preferences::GetInt(SessionNoKey, 0);
    // Presence is tested by key, because 0 is itself a value that can be drawn and could not stand
    // for "not drawn yet".
    if (Preferences::HasKey(SampleValueKey)) {
        _sampleValue = Preferences::GetInt(SampleValueKey);
    } else {
        _sampleValue = GlobalRandom().Range(0, kSampleValues);
        Preferences::SetInt(SampleValueKey, _sampleValue);
    }
    Preferences::Save();
}

void PrefsStorage::SetSessionNo(int32_t value) {
    _sessionNo = value;
    Preferences::SetInt(SessionNoKey, value);
    Preferences::Save();
}

AppStateListener::AppStateListener() {
    // `OnAppPaused` is looked up when the status changes, so a subscriber may be added after
    // construction; changes before that are dropped.
    AppStatus::PauseChanged().Add(this, [this](bool paused) {
        if (!OnAppPaused.IsEmpty()) OnAppPaused(paused);
    });
    AppStatus::FocusChanged().Add(this, [this](bool focused) {
        if (!OnAppFocus.IsEmpty()) OnAppFocus(focused);
    });
    AppStatus::Quitting().Add(this, [this] {
        if (!OnAppQuit.IsEmpty()) OnAppQuit();
    });
}

/// Posts the engagement event of each period from a thread of its own, which it keeps, so that a period allocates
/// nothing on the main thread: the event is made, written and logged there. While the workers are deterministic the
/// main thread waits for the post, which then lands where one made on the main thread would; otherwise the two run
/// side by side, as a post from any worker may. A post that throws ends the period's timer, at the next period when
/// they run side by side.
class SessionHandler::EngagementPoster {
public:
    explicit EngagementPoster(SessionHandler& handler) : _handler(handler), _thread([this] { Serve(); }) {}

    // The flag is set under the mutex so that the thread cannot miss it between testing its
    // condition and going to sleep. The join waits for a post in progress, while requests not yet
    // taken are dropped.
    ~EngagementPoster() {
        {
            const std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _changed.notify_all();
        _thread.join();
    }

    EngagementPoster(const EngagementPoster&) = delete;
    EngagementPoster& operator=(const EngagementPoster&) = delete;

    void Post() {
        std::unique_lock lock(_mutex);
        // A failure kept from an earlier post surfaces here, on the caller's thread. The exchange
        // clears it, so it is thrown once.
        if (_failure) std::rethrow_exception(std::exchange(_failure, nullptr));
        ++_asked;
        _changed.notify_all();
        if (!Workers::IsDeterministic()) return;
        const PacedWaits::Timed waiting(PacedWaits::Kind::Engagement);
        _changed.wait(lock, [this] { return _posted == _asked; });
        if (_failure) std::rethrow_exception(std::exchange(_failure, nullptr));
    }

private:
    void Serve() {
        std::unique_lock lock(_mutex);
        for (;;) {
            _changed.wait(lock, [this] { return _stopping || _asked > _taken; });
            if (_stopping) return;
            // Requests that piled up during a slow post are merged: with 3 taken and 5 asked for,
            // one event is made and both counters end at 5.
            _taken = _asked;
            // Unlocked while the event is made, so that `Post` can register a request meanwhile
            // without blocking.
            lock.unlock();
            std::exception_ptr failure;
            try {
                _handler.PostUserEngagementEvent();
            } catch (...) {
                failure = std::current_exception();
            }
            lock.lock();
            if (failure) _failure = failure;
            // Set under the same lock as the failure and after it, so a waiting `Post` that sees
            // its number reached also sees whether the post threw.
            _posted = _taken;
            _changed.notify_all();
        }
    }

    SessionHandler& _handler;
    std::mutex _mutex;
    std::condition_variable _changed;
    /// Posts are numbered from 1: the last asked for, taken by the thread and made.
    std::uint64_t _asked = 0;
    std::uint64_t _taken = 0;
    std::uint64_t _posted = 0;
    std::exception_ptr _failure;
    bool _stopping = false;
    // Declared last because the thread starts in the constructor's initializer list and `Serve`
    // uses the members above at once.
    std::thread _thread;
};

SessionHandler::SessionHandler(IAppStateListener* listener, IDataStorage* storage,
                               Shared<AnalyticsPackageSettings> settings, CorePropertySetter coreSetter,
                               EventPoster poster, Log log)
    : _listener(listener),
      _sessionDataStorage(storage),
      _packageSettings(std::move(settings)),
      _coreSetter(std::move(coreSetter)),
      _postFunc(std::move(poster)),
      _log(std::move(log)),
      _poster(std::make_unique<EngagementPoster>(*this)) {}

// The tracker is cancelled before its poster goes away. The reset then joins the thread while
// `_postFunc`, which a post in progress may be calling, still exists.
SessionHandler::~SessionHandler() {
    StopEngagementTracker();
    _poster.reset();
}

void SessionHandler::Start() {
    OnNewSession();
    if (_listener != nullptr) SetupAppStateListener(*_listener);
}

void SessionHandler::OnNewSession() {
    const int32_t number = _sessionDataStorage->SessionNo() + 1;
    _sessionDataStorage->SetSessionNo(number);
    {
        const std::lock_guard lock(_lockObject);
        _sessionTimeWatch = Stopwatch::StartNew();
    }
    // Both properties are set before `session_start` is posted, so that event already goes out
    // under the new session.
    _coreSetter("session_id", Utils::GetUnixTimeInMillis(AnalyticsEvent::GetEventTime()));
    _coreSetter("session_no", number);
    PostSessionStartEvent();
    StopEngagementTracker();
    _engagementTracker.emplace();
    TrackEngagement(_engagementTracker->Token());
}

void SessionHandler::StopEngagementTracker() {
    if (_engagementTracker) _engagementTracker->Cancel();
    _engagementTracker.reset();
}

// Focus and pause feed one handler, with pause inverted, so it can be told of the same direction
// twice in a row.
void SessionHandler::SetupAppStateListener(IAppStateListener& listener) {
    listener.OnAppFocus.Add(this, [this](bool focused) { OnAppResumedEvent(focused); });
    listener.OnAppPaused.Add(this, [this](bool paused) { OnAppResumedEvent(!paused); });
    listener.OnAppQuit.Add(this, [this] { StopEngagementTracker(); });
}

void SessionHandler::OnAppResumedEvent(bool resumed) {
    _appInBackground = !resumed;
    if (resumed) {
        _needsEngagementPost = true;
        // With a timeout of 30 seconds, 30000 ms away continues the session and 30001 ms opens a
        // new one. Replacing the watch afterwards makes a second resume measure no absence, so it
        // opens no further session.
        if (_backgroundTimeWatch.ElapsedMilliseconds() >
            int64_t{_packageSettings->SessionTimeoutSeconds} * kMillisecondsPerSecond) {
            OnNewSession();
        }
        _backgroundTimeWatch = Stopwatch();
        const std::lock_guard lock(_lockObject);
        _sessionTimeWatch.Start();
        return;
    }
    // Losing focus and then being paused would otherwise post twice for one departure; the flag is
    // set again by the next resume.
    if (_needsEngagementPost) {
        _needsEngagementPost = false;
        PostUserEngagementEvent();
    }
    if (!_backgroundTimeWatch.IsRunning()) _backgroundTimeWatch.Start();
    const std::lock_guard lock(_lockObject);
    _sessionTimeWatch.Stop();
}

int64_t SessionHandler::GetCurrentSessionTimeInMillis() const {
    const std::lock_guard lock(_lockObject);
    return _sessionTimeWatch.ElapsedMilliseconds();
}

void SessionHandler::PostSessionStartEvent() {
    auto event = std::make_shared<AnalyticsEventWithDeviceData>();
    event->EventName = "session_start";
    _postFunc(std::move(event));
}

void SessionHandler::PostUserEngagementEvent() {
    auto event = std::make_shared<AnalyticsEventWithDeviceData>();
    event->EventName = "user_engagement";
    _postFunc(std::move(event));
}

// With an interval of 60 seconds, posts fall due at about 1, 61 and 121 seconds. Periods in the
// background are skipped, but the timer keeps running.
Task<> SessionHandler::TrackEngagement(CancellationToken token) {
    try {
        co_await DelayMilliseconds(kFirstEngagementDelayMs, token);
        if (!_appInBackground) _poster->Post();
    } catch (const std::exception&) {
        // Cancelled by a new session or the quit, or the post failed: this tracker is over.
        co_return;
    }
    co_await Utils::AutoCaller(
        _packageSettings->EngagementTrackingIntervalInSeconds,
        [this] {
            if (!_appInBackground) _poster->Post();
        },
        false, token);
}

namespace Utils {

Task<> AutoCaller(int32_t delaySeconds, std::function<void()> action, bool callActionFirst, CancellationToken token) {
    // Multiplied in 64 bits and then clamped: 3,000,000 seconds would be 3,000,000,000 ms, more
    // than a 32-bit int holds.
    const int periodMs = SaturatingCast<int>(int64_t{delaySeconds} * kMillisecondsPerSecond);
    try {
        if (callActionFirst) action();
    } catch (const std::exception&) {
        co_return;
    }
    if (token.IsCancellationRequested()) co_return;
    // One repeating timer for all periods: a new delay each period would allocate behind whatever screen rests.
    const TaskCompletionSource<> over;
    // Declared before it is assigned because the callback releases it by reference. `action` and
    // `timer` live in the coroutine's frame, which stays alive while `over` is awaited.
    Hold timer;
    timer = Scheduler::Every(TimeSpan::FromMilliseconds(periodMs), [&action, &timer, over] {
        try {
            action();
        } catch (const std::exception&) {
            // A failing action ends the timer quietly.
            timer.Release();
            over.TrySetResult();
        }
    });
    // Cancellation and a failed action complete the same source, whichever comes first;
    // `TrySetResult` tolerates the second. Either way the awaiting tracker resumes without an
    // exception.
    const Hold cancelled = token.Register([over] { over.TrySetResult(); });
    co_await over.GetTask();
}

}  // namespace Utils

}  // namespace Brantel::Analytics
