#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "libs/analytics/backends.h"
#include "libs/core/logging/log.h"
#include "platform/base/cancellation.h"
#include "platform/base/event.h"
#include "platform/base/object.h"
#include "platform/base/workers.h"

namespace Brantel::Analytics {

class AnalyticsEvent;
class PersistentAnalyticsEventLog;

/// The pipeline between posting and upload, as the front sees it.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    Event<ProcessAnalyticsEventsResponse> OnSendEventsChunkToServerFinished;
    Event<std::string> OnFlushException;

    virtual void SetupBackend(std::shared_ptr<IBackend> backend, bool startAutoFlush) = 0;
    virtual void PostEvent(AnalyticsEvent& event, bool canBeAsync) = 0;
    virtual void Flush() = 0;
    virtual void Shutdown() = 0;
};

/// Between posting and upload: turns each record into JSON on the posting thread, appends the texts to the log in
/// posting order, and flushes the backend on a timer, whenever a chunk closes, after certain events and on request.
/// Built and driven on the main thread; `PostEvent` and `Flush` may come from any thread.
class DefaultAnalyticsService final : public Object, public IAnalyticsService {
public:
    DefaultAnalyticsService(std::shared_ptr<PersistentAnalyticsEventLog> eventLog, Log logger,
                            int32_t autoFlushDelayInSeconds);
    ~DefaultAnalyticsService() override;

    Event<> OnSendEventsChunkToServerStarted;
    ProcessAnalyticsEventsResponse LastFlushServerResponse = ProcessAnalyticsEventsResponse::None;

    void SetupBackend(std::shared_ptr<IBackend> backend, bool startAutoFlush) override {
        SetupBackend(std::move(backend), startAutoFlush, nullptr);
    }
    /// A trigger list replaces the default names; the automatic flush starts once.
    void SetupBackend(std::shared_ptr<IBackend> backend, bool startAutoFlush, const std::vector<std::string>* triggers);
    /// A failure to append is logged and costs that event only.
    void PostEvent(AnalyticsEvent& event, bool canBeAsync) override;
    void Flush() override;
    /// While held, nothing is uploaded: the events wait on the device. The release flushes.
    void HoldUploads(bool held);
    bool AreUploadsHeld() const { return _uploadsHeld; }
    void Shutdown() override;
    bool InFlush() const { return _inFlush->load(); }

    /// Blocks until the appends queued so far are in the log.
    void WaitForAppends();
    /// Drops every event posted so far that waits for upload, those still being appended too.
    void ClearEvents();
    const std::shared_ptr<PersistentAnalyticsEventLog>& EventLog() const { return _eventLog; }

private:
    /// An append queued to run in posting order.
    struct QueuedAppend {
        std::string json;
        bool flushOnAppend = false;
    };

    void PostEventToLogger(std::string json, bool canBeAsync, bool flushOnAppend);
    void AppendStep(const std::string& json, bool flushOnAppend);
    /// Gives the appender a job that appends what is queued. Main thread.
    void QueueAppends();
    /// Appends what is queued, oldest first. One at a time: on the appender, or on the main thread while it is idle.
    void AppendQueued();
    Task<> RunFlush();

    std::shared_ptr<IBackend> _backend;
    std::shared_ptr<PersistentAnalyticsEventLog> _eventLog;
    Log _logger;
    int32_t _autoFlushDelayInSeconds;
    bool _autoFlushStarted = false;
    Task<> _flushTask;
    bool _uploadsHeld = false;
    CancellationTokenSource _shutdown;
    std::shared_ptr<std::atomic<bool>> _alive = std::make_shared<std::atomic<bool>>(true);
    std::shared_ptr<std::atomic<bool>> _inFlush = std::make_shared<std::atomic<bool>>(false);
    std::vector<std::string> _eventsThatTriggerFlush;
    SerialWorker _appender;
    std::mutex _taskLock;
    std::deque<QueuedAppend> _queuedAppends;
};

}  // namespace Brantel::Analytics
