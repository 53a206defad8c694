#pragma once

#include <functional>
#include <memory>
#include <string>

#include "libs/core/logging/log.h"
#include "platform/base/hold.h"
#include "platform/base/object.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"

namespace Brantel {
class IHttpRequester;
struct HttpRequest;
}  // namespace Brantel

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
    /// A flush that `StartFlush` began is over.
    std::function<void()> OnFlushEnded;
};

/// Sends the log's chunks oldest first and consumes each once the collection service has accepted it.
class IBackend {
public:
    virtual ~IBackend() = default;

    BackendListeners Listeners;

    virtual bool NeedsMainThreadForFlush() const = 0;
    /// Ends when the log is empty, a send failed, or the token is cancelled. Main thread.
    virtual Task<> Flush(std::shared_ptr<PersistentAnalyticsEventLog> consumer, CancellationToken token) = 0;
    /// Whether it sends from a thread of its own, so that `StartFlush` takes the place of `Flush`.
    virtual bool FlushesOnItsOwn() const { return false; }
    /// Sends as `Flush` does, without a task, and raises `OnFlushEnded` once that is over. One at a time. Main thread.
    virtual void StartFlush(const std::shared_ptr<PersistentAnalyticsEventLog>& /*consumer*/,
                            const CancellationToken& /*token*/) {}
};

class HttpBackendException : public Exception {
public:
    using Exception::Exception;
};

/// Posts the chunks to "{base}/v1.0/analytics/send" through the HTTP requester, once more at once after a 5xx. The
/// service takes events only from a known player, so a chunk is refused and waits until there is an identity token to
/// send with it.
///
/// Over the game's plain requester it sends from a thread of its own, so that a flush costs the main thread no
/// allocation; through any other requester it sends as any request goes.
class HttpBackend final : public Object, public IBackend {
public:
    /// Writes the player's identity token as it stands into `token`, or leaves it empty. Main thread.
    using IdentityTokenSource = std::function<void(std::string& token)>;
    /// Set by the game once it has an account; until then every post is refused.
    static void SetIdentityTokenSource(IdentityTokenSource source);

    HttpBackend(Log logger, Shared<IHttpRequester> requester, std::string baseURL, bool useCompression,
                bool debugEnabled);
    ~HttpBackend() override;

    bool NeedsMainThreadForFlush() const override { return false; }
    Task<> Flush(std::shared_ptr<PersistentAnalyticsEventLog> consumer, CancellationToken token) override;
    bool FlushesOnItsOwn() const override { return _sender != nullptr; }
    void StartFlush(const std::shared_ptr<PersistentAnalyticsEventLog>& consumer,
                    const CancellationToken& token) override;

    /// "{base}/v1.0/analytics/send" while the app runs, ".../blob" for a sender that works while it is closed.
    std::string GetServerEndpoint(bool appRunning) const;

private:
    class ChunkSender;

    Task<ProcessAnalyticsEventsResponse> PostDataWithRetry(std::string bytes, std::string md5, CancellationToken token);
    Task<ProcessAnalyticsEventsResponse> PostData(std::string bytes, std::string md5, CancellationToken token);
    void DebugLogResponse(ProcessAnalyticsEventsResponse response, std::size_t postedBytes,
                          std::size_t uncompressedBytes, const std::string& url, const std::string& text,
                          int status) const;
    void TriggerOnFlushException(const std::string& message) const;
    /// "Content-Type", and with a gzipped body and a digest "Content-Encoding" and the uncompressed body's
    /// "Content-Md5".
    static void SetupHeaders(HttpRequest& request, const std::string& md5, bool gzipped);
    static void SetAuthorization(HttpRequest& request, const std::string& identityToken);

    Log _logger;
    Shared<IHttpRequester> _requester;
    std::string _baseURL;
    bool _useCompression;
    bool _debugEnabled;
    std::unique_ptr<ChunkSender> _sender;
    /// Each frame while there is a sender; released first when the backend goes.
    Hold _stepping;
};

}  // namespace Brantel::Analytics
