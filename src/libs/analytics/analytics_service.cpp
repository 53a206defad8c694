#include "libs/analytics/analytics_service.h"

#include <algorithm>

#include "libs/analytics/analytics_event.h"
#include "libs/analytics/persistent_event_log.h"
#include "libs/analytics/session_handler.h"
#include "platform/base/hold.h"
#include "platform/base/scheduler.h"

namespace Brantel::Analytics {
namespace {

const std::vector<std::string> kDefaultTriggers = {"ad_impression", "bootstrap_end", "bootstrap_start", "session_data",
                                                   "session_start", "transaction",   "user_engagement", "xp_click"};

}  // namespace

DefaultAnalyticsService::DefaultAnalyticsService(std::shared_ptr<PersistentAnalyticsEventLog> eventLog, Log logger,
                                                 int32_t autoFlushDelayInSeconds)
    : _eventLog(std::move(eventLog)),
      _logger(std::move(logger)),
      _autoFlushDelayInSeconds(autoFlushDelayInSeconds),
      _eventsThatTriggerFlush(kDefaultTriggers) {
    // Raised under the log's lock, perhaps on a worker: the flush starts in the next frame. A chunk that a flush
    // closed to send it is already being sent, so that flush's request is the one under way.
    _eventLog->OnNewChunkCreated = [alive = _alive, inFlush = _inFlush, this] {
        if (inFlush->load()) return;
        Scheduler::Post([alive, this] {
            if (alive->load()) Flush();
        });
    };
}

DefaultAnalyticsService::~DefaultAnalyticsService() {
    _alive->store(false);
    _shutdown.Cancel();
    WaitForAppends();
    _eventLog->OnNewChunkCreated = nullptr;
}

void DefaultAnalyticsService::SetupBackend(std::shared_ptr<IBackend> backend, bool startAutoFlush,
                                           const std::vector<std::string>* triggers) {
    _backend = std::move(backend);
    _backend->Listeners.OnSendEventsChunkToServerStarted = [this] {
        if (!OnSendEventsChunkToServerStarted.IsEmpty()) OnSendEventsChunkToServerStarted();
    };
    _backend->Listeners.OnSendEventsChunkToServerFinished = [this](ProcessAnalyticsEventsResponse response) {
        LastFlushServerResponse = response;
        if (!OnSendEventsChunkToServerFinished.IsEmpty()) OnSendEventsChunkToServerFinished(response);
    };
    _backend->Listeners.OnFlushException = [this](const std::string& message) {
        if (!OnFlushException.IsEmpty()) OnFlushException(message);
    };
    _backend->Listeners.OnFlushEnded = [flag = _inFlush] { flag->store(false); };
    if (triggers != nullptr) _eventsThatTriggerFlush = *triggers;
    if (startAutoFlush && !_autoFlushStarted) {
        _autoFlushStarted = true;
        _flushTask = Utils::StartAutoCaller(_autoFlushDelayInSeconds, [this] { Flush(); }, true, _shutdown.Token());
    }
}

void DefaultAnalyticsService::PostEvent(AnalyticsEvent& event, bool canBeAsync) {
    event.PrepareEvent();
    std::string json = event.ToJsonString();
    const bool flushOnAppend =
        std::ranges::find(_eventsThatTriggerFlush, event.EventName) != _eventsThatTriggerFlush.end();
    PostEventToLogger(std::move(json), canBeAsync, flushOnAppend);
}

void DefaultAnalyticsService::PostEventToLogger(std::string json, bool canBeAsync, bool flushOnAppend) {
    if (!canBeAsync) {
        AppendStep(json, flushOnAppend);
        return;
    }
    {
        const std::lock_guard lock(_taskLock);
        _queuedAppends.push_back({std::move(json), flushOnAppend});
    }
    if (Scheduler::IsMainThread()) return QueueAppends();
    // Work goes to the workers from the main thread only; the event already has its place in the queue.
    Scheduler::Post([alive = _alive, this] {
        if (alive->load()) QueueAppends();
    });
}

void DefaultAnalyticsService::QueueAppends() {
    // Queued appends that have not started when the app quits still run: the quit waits for the workers, and what
    // was logged must survive.
    _appender.Run([this] { AppendQueued(); });
}

void DefaultAnalyticsService::AppendQueued() {
    for (;;) {
        QueuedAppend next;
        {
            const std::lock_guard lock(_taskLock);
            if (_queuedAppends.empty()) return;
            next = std::move(_queuedAppends.front());
            _queuedAppends.pop_front();
        }
        AppendStep(next.json, next.flushOnAppend);
    }
}

void DefaultAnalyticsService::AppendStep(const std::string& json, bool flushOnAppend) {
    try {
        _eventLog->Append(json);
    } catch (const std::exception& error) {
        // Losing one event is better than failing the boot, a pause or the consent flow.
        _logger.Error(std::string("Analytics could not log an event: ") + error.what());
        return;
    }
    if (flushOnAppend) Flush();
}

void DefaultAnalyticsService::WaitForAppends() {
    _appender.Flush();
    // Those queued from another thread whose job the main thread has not given yet.
    AppendQueued();
}

void DefaultAnalyticsService::ClearEvents() {
    _appender.Flush();
    {
        const std::lock_guard lock(_taskLock);
        _queuedAppends.clear();
    }
    _eventLog->Clear();
}

void DefaultAnalyticsService::Flush() {
    // From another thread the flush starts in the next frame, on the main thread: the backend reads the player's
    // identity token, which belongs to the main thread, and the flush is a task, which runs there only.
    if (!Scheduler::IsMainThread()) {
        Scheduler::Post([alive = _alive, this] {
            if (alive->load()) Flush();
        });
        return;
    }
    if (!_backend || _uploadsHeld || _shutdown.IsCancellationRequested() || !_eventLog->HasData()) return;
    if (_inFlush->exchange(true)) return;
    if (_backend->FlushesOnItsOwn()) return _backend->StartFlush(_eventLog, _shutdown.Token());
    RunFlush();
}

void DefaultAnalyticsService::HoldUploads(bool held) {
    _uploadsHeld = held;
    if (!held) Flush();
}

Task<> DefaultAnalyticsService::RunFlush() {
    // Cleared however the flush ends, so that a failed one does not stop uploads for the rest of the run.
    const ScopeExit clear([flag = _inFlush] { flag->store(false); });
    try {
        co_await _backend->Flush(_eventLog, _shutdown.Token());
    } catch (const std::exception&) {
        // A cancelled flush resumes at the next start; failures of a send were reported by the backend.
    }
}

void DefaultAnalyticsService::Shutdown() {
    _shutdown.Cancel();
}

}  // namespace Brantel::Analytics
