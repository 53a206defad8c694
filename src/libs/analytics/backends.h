#pragma once

#include <functional>
#include <memory>
#include <string>

#include "libs/core/logging/log.h"
#include "platform/base/object.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"

namespace Brantel {
class IHttpRequester;
}

namespace Brantel::Analytics {

class PersistentAnalyticsEventLog;

enum class ProcessAnalyticsEventsResponse {
    None = 0,
    RequestError = 1,
    BackendUnavailable = 2,
    AcceptedByServer = 3,
    RejectedByServer = 4,
};

/// Only 200 is acceptance; 0 means that no answer came.
ProcessAnalyticsEventsResponse GetResponseFromStatusCode(int status);

/// What a backend reports of its sends. Main thread.
struct BackendListeners {
    std::function<void()> OnSendEventsChunkToServerStarted;
    std::function<void(ProcessAnalyticsEventsResponse)> OnSendEventsChunkToServerFinished;
    std::function<void(const std::string& message)> OnFlushException;
};

/// Sends the log's chunks oldest first and consumes each once the collection service has accepted it.
class IBackend {
public:
    virtual ~IBackend() = default;

    BackendListeners Listeners;

    virtual bool NeedsMainThreadForFlush() const = 0;
    /// Ends when the log is empty, a send failed, or the token is cancelled. Main thread.
    virtual Task<> Flush(std::shared_ptr<PersistentAnalyticsEventLog> consumer, CancellationToken token) = 0;
};

class HttpBackendException : public Exception {
public:
    using Exception::Exception;
};

/// Posts the chunks to "{base}/v1.0/analytics/send" through the HTTP requester, once more at once after a 5xx. The
/// service takes events only from a known player, so a chunk waits until there is an identity token to send with it.
class HttpBackend final : public Object, public IBackend {
public:
    /// The player's identity token as it stands, or empty. Main thread.
    using IdentityTokenSource = std::function<std::string()>;
    /// Set by the game once it has an account; until then nothing is sent.
    static void SetIdentityTokenSource(IdentityTokenSource source);

    HttpBackend(Log logger, Shared<IHttpRequester> requester, std::string baseURL, bool useCompression,
                bool debugEnabled);

    bool NeedsMainThreadForFlush() const override { return false; }
    Task<> Flush(std::shared_ptr<PersistentAnalyticsEventLog> consumer, CancellationToken token) override;

    /// "{base}/v1.0/analytics/send" while the app runs, ".../blob" for a sender that works while it is closed.
    std::string GetServerEndpoint(bool appRunning) const;

private:
    Task<ProcessAnalyticsEventsResponse> PostDataWithRetry(std::string bytes, std::string md5, CancellationToken token);
    Task<ProcessAnalyticsEventsResponse> PostData(std::string bytes, std::string md5, CancellationToken token);
    void DebugLogResponse(ProcessAnalyticsEventsResponse response, std::size_t postedBytes,
                          std::size_t uncompressedBytes, const std::string& url, const std::string& text,
                          int status) const;
    void TriggerOnFlushException(const std::string& message) const;

    Log _logger;
    Shared<IHttpRequester> _requester;
    std::string _baseURL;
    bool _useCompression;
    bool _debugEnabled;
};

}  // namespace Brantel::Analytics
