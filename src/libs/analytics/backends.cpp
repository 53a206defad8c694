/*
 * Posts the chunks of the persistent event log to the collection server and removes a chunk from
 * the log only once the server has accepted it. There are two ways to do so: the coroutine
 * `Flush`, which posts through the requester, and `StartFlush`, which hands the log to a sender
 * with its own thread. Both try a chunk a second time when the server is unavailable and stop at
 * the first chunk that is not accepted. The sender's thread never calls a listener itself: it
 * queues reports, which a repeating timer raises from `Step`.
 */
#include "libs/analytics/backends.h"

#include <fmt/core.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <typeinfo>
#include <vector>

#include "libs/analytics/persistent_event_log.h"
#include "libs/core/gzip.h"
#include "libs/http/http_requester.h"
#include "platform/base/scheduler.h"
#include "platform/base/workers.h"
#include "platform/device/http_transfer.h"

namespace Brantel::Analytics {
namespace {

constexpr int kAccepted = 200;
constexpr std::string_view kVersion = "v1.0";

// One source for all backends. It is read where a flush is started and in `PostData`, without a
// lock of its own, and never on the sender's thread.
HttpBackend::IdentityTokenSource& TokenSource() {
    static HttpBackend::IdentityTokenSource source;
    return source;
}

}  // namespace

// Both senders leave the status at 0 when the transfer throws, so 0 means that no answer came.
// Only 200 counts as accepted: 503 is unavailable and worth a second try, while 404 and also 204
// are rejected.
ProcessAnalyticsEventsResponse GetResponseFromStatusCode(int status) {
    if (status == 0) return ProcessAnalyticsEventsResponse::RequestError;
    if (status == kAccepted) return ProcessAnalyticsEventsResponse::AcceptedByServer;
    if (status >= 500 && status <= 599) return ProcessAnalyticsEventsResponse::BackendUnavailable;
    return ProcessAnalyticsEventsResponse::RejectedByServer;
}

/// Sends the log's chunks from a thread of its own, which it keeps, as `Flush` would. The main thread only hands over
/// the log, the token and the identity token, written into room that is kept, and takes back what the listeners are
/// to hear, so that a flush allocates nothing there.
///
/// It keeps the pace of the workers: while they are deterministic, a flush started in one frame is carried in the next,
/// the main thread waiting for it, so that its reports come in the same frame on every run; while peers may hang, or in
/// the game, it runs free. A transfer that outlasts the requester's time-out is cancelled.
class HttpBackend::ChunkSender {
public:
    // The thread starts in the initialiser list and may already run while the body reserves room.
    // That is no conflict, since it touches no report before the first `Start`.
    ChunkSender(const HttpBackend& backend, const HttpHeaders& defaultHeaders, TimeSpan timeout)
        : _backend(backend),
          _defaultHeaders(defaultHeaders),
          _timeout(std::chrono::milliseconds(timeout.Ticks() / TimeSpan::kTicksPerMillisecond)),
          _thread([this] { Serve(); }) {
        _reports.reserve(kReportsKept);
        _delivering.reserve(kReportsKept);
    }

    // Stopping is set and the transfer cancelled under one lock. `Send` checks the flag under the
    // same lock before it publishes its transfer, so it either sees the stop or has its transfer
    // cancelled here; otherwise the join could wait for a whole transfer.
    ~ChunkSender() {
        {
            const std::lock_guard lock(_mutex);
            _stopping = true;
            _transfer.Cancel();
        }
        _changed.notify_all();
        _thread.join();
    }

    ChunkSender(const ChunkSender&) = delete;
    ChunkSender& operator=(const ChunkSender&) = delete;

    void Start(const std::shared_ptr<PersistentAnalyticsEventLog>& consumer, const CancellationToken& token) {
        {
            const std::lock_guard lock(_mutex);
            _consumer = consumer;
            _token = token;
            _identityToken.clear();
            // The source runs with the lock held, so it must not call back into this sender. The
            // token is fetched once and serves the whole flush.
            if (TokenSource()) TokenSource()(_identityToken);
            // A start during a running flush is not lost: with flush 1 under way, `_started`
            // becomes 2, and once 1 has ended the thread takes 2. Several starts in that time
            // merge into one further flush, and `OnFlushEnded` comes once, after the last.
            ++_started;
            // When not running free, the flush is left for the next `Step` to release.
            if (RunsFree()) _released = _started;
        }
        _changed.notify_all();
    }

    /// Each frame: raises what the thread has reported, and `OnFlushEnded` once the flush is over.
    void Step(const BackendListeners& listeners) {
        bool ended = false;
        {
            std::unique_lock lock(_mutex);
            // Every flush started has been delivered, so an idle frame costs just this check.
            if (_delivered == _started) return;
            if (_released != _started) {
                _released = _started;
                _changed.notify_all();
            }
            if (!RunsFree()) {
                const PacedWaits::Timed waiting(PacedWaits::Kind::Flush);
                // The condition is checked again after each wake-up, since `_changed` also signals
                // starts and releases. Waiting gives up the lock, which the thread needs to add
                // its reports.
                while (_ended != _started) {
                    if (_deadline && std::chrono::steady_clock::now() >= *_deadline) {
                        _transfer.Cancel();
                        // Cleared together with the cancelling, so that one transfer is cancelled
                        // once.
                        _deadline.reset();
                    }
                    if (_deadline) {
                        _changed.wait_until(lock, *_deadline);
                    } else {
                        _changed.wait(lock);
                    }
                }
            } else if (_deadline && std::chrono::steady_clock::now() >= *_deadline) {
                _transfer.Cancel();
                _deadline.reset();
            }
            // The lists are swapped under the lock and the listeners called outside it: a listener
            // may then start a new flush without a deadlock, and the thread can go on reporting
            // meanwhile.
            _delivering.swap(_reports);
            // Read under the same lock as the swap, so the batch just taken holds the last reports
            // of the flush and `OnFlushEnded` comes after all of them.
            if (_ended == _started) {
                _delivered = _started;
                _consumer.reset();
                ended = true;
            }
        }
        for (Report& report : _delivering) {
            switch (report.kind) {
                case Report::Kind::Started:
                    if (listeners.OnSendEventsChunkToServerStarted) listeners.OnSendEventsChunkToServerStarted();
                    break;
                case Report::Kind::Finished:
                    if (listeners.OnSendEventsChunkToServerFinished)
                        listeners.OnSendEventsChunkToServerFinished(report.response);
                    break;
                case Report::Kind::Failed:
                    if (listeners.OnFlushException) listeners.OnFlushException(report.message);
                    break;
            }
        }
        // Clearing keeps the list's room, which the next swap hands back to the thread.
        _delivering.clear();
        if (ended && listeners.OnFlushEnded) listeners.OnFlushEnded();
    }

private:
    /// What a listener is to hear, in order.
    struct Report {
        enum class Kind { Started, Finished, Failed };
        Kind kind;
        ProcessAnalyticsEventsResponse response = ProcessAnalyticsEventsResponse::None;
        std::string message;
    };

    /// A flush of a few chunks reports this many without growing.
    static constexpr std::size_t kReportsKept = 32;

    static bool RunsFree() { return !Workers::IsDeterministic() || Workers::PeersMayHang(); }

    void Serve() {
        std::unique_lock lock(_mutex);
        for (;;) {
            // Numbers are compared instead of a flag, so a release made while the thread was
            // carrying is still seen when it comes back.
            _changed.wait(lock, [this] { return _stopping || _released > _taken; });
            if (_stopping) return;
            _taken = _released;
            // Copies, because `Start` may overwrite the fields while the lock is open during
            // `Carry`.
            const std::shared_ptr<PersistentAnalyticsEventLog> consumer = _consumer;
            const CancellationToken token = _token;
            std::string identityToken = _identityToken;
            lock.unlock();
            Carry(*consumer, token, identityToken);
            lock.lock();
            // The flush that was taken has ended, not one released since. This is reached after an
            // error too, because `Carry` catches it; otherwise a waiting `Step` would never
            // return.
            _ended = _taken;
            _changed.notify_all();
        }
    }

    // Takes the lock itself, so it must not be called with the lock held.
    void Add(Report report) {
        const std::lock_guard lock(_mutex);
        _reports.push_back(std::move(report));
    }

    bool IsStopping() {
        const std::lock_guard lock(_mutex);
        return _stopping;
    }

    /// The loop of `Flush`, on the thread.
    void Carry(PersistentAnalyticsEventLog& consumer, const CancellationToken& token,
               const std::string& identityToken) {
        // An exception that left the thread's function would end the whole process, so it is
        // logged here and the flush counts as over.
        try {
            while (!token.IsCancellationRequested() && !IsStopping() && consumer.HasData()) {
                std::optional<std::pair<std::string, std::string>> chunk = consumer.GetDecoratedChunkForSending();
                if (!chunk) break;
                ProcessAnalyticsEventsResponse response = ProcessAnalyticsEventsResponse::None;
                for (int attempt = 0;; ++attempt) {
                    Add({.kind = Report::Kind::Started});
                    response = Send(chunk->first, chunk->second, identityToken);
                    Add({.kind = Report::Kind::Finished, .response = response});
                    // At most two posts for a chunk: after a 503 on the first attempt a second
                    // follows at once, and its result stands whatever it is.
                    if (response != ProcessAnalyticsEventsResponse::BackendUnavailable || attempt == 1) break;
                }
                // The chunk stays in the log, and later ones wait behind it, which keeps their
                // order.
                if (response != ProcessAnalyticsEventsResponse::AcceptedByServer) break;
                // Only now may the chunk go; removed before the answer, it would be lost with a
                // failed post.
                consumer.ConsumeChunk();
            }
        } catch (const std::exception& error) {
            _backend._logger.Error(std::string("FlushInternal threw exception: ") + error.what());
        }
    }

    /// One post of a chunk, as `PostData` makes it.
    ProcessAnalyticsEventsResponse Send(const std::string& bytes, const std::string& md5,
                                        const std::string& identityToken) {
        HttpRequest request{.method = "POST", .url = _backend.GetServerEndpoint(true)};
        request.body = _backend._useCompression ? Gzip::Compress(bytes) : bytes;
        SetupHeaders(request, md5, _backend._useCompression);
        SetAuthorization(request, identityToken);
        for (const auto& [name, value] : _defaultHeaders) {
            // A default header is added only where the request has none of that name, so the
            // content type and the authorization set above win.
            if (!request.headers.Find(name)) request.headers.Add(name, value);
        }
        int status = 0;
        std::string text;
        try {
            const CancellationTokenSource transfer;
            {
                const std::lock_guard lock(_mutex);
                if (_stopping) return ProcessAnalyticsEventsResponse::RequestError;
                // Published under the lock so that `Step` and the destructor can cancel this very
                // transfer.
                _transfer = transfer;
                _deadline = std::chrono::steady_clock::now() + _timeout;
            }
            // Runs on an exception as well. A deadline left behind would make `Step` give up a
            // transfer that is already over.
            const ScopeExit done([this] {
                const std::lock_guard lock(_mutex);
                _deadline.reset();
            });
            const HttpResponse response = TransferBlocking(request, transfer.Token());
            status = response.status;
            // The body is kept in debug mode only; without it the failure message for a refused
            // post has an empty content.
            if (_backend._debugEnabled) text = response.body;
        } catch (const std::exception& error) {
            text =
                fmt::format("Analytics: Flush - Exception {} message: {}", ShortTypeName(typeid(error)), error.what());
        }
        const ProcessAnalyticsEventsResponse result = GetResponseFromStatusCode(status);
        if (_backend._debugEnabled) {
            _backend.DebugLogResponse(result, request.body.size(), bytes.size(), request.url, text, status);
        }
        // Queued before `Carry` adds the finish, so the listeners hear of a refused post as
        // started, failed, finished.
        if (result != ProcessAnalyticsEventsResponse::AcceptedByServer) {
            Add({.kind = Report::Kind::Failed,
                 .message =
                     fmt::format("Failed to send to server with response code: {} and content: {}", status, text)});
        }
        return result;
    }

    // The backend must outlive the thread, which reads its settings and logger; its destructor
    // sees to that.
    const HttpBackend& _backend;
    // A copy made at construction: later changes to the client's headers do not reach this sender.
    const HttpHeaders _defaultHeaders;
    const std::chrono::steady_clock::duration _timeout;

    // Guards the fields below except `_delivering`, which only the constructor and `Step` use, and
    // the thread itself.
    std::mutex _mutex;
    std::condition_variable _changed;
    /// Flushes are numbered from 1: the last started, let go to the thread, taken by it, ended, and delivered.
    std::uint64_t _started = 0;
    // The numbers keep the order delivered <= ended <= taken <= released <= started. With all five
    // equal the sender is idle.
    std::uint64_t _released = 0;
    std::uint64_t _taken = 0;
    std::uint64_t _ended = 0;
    std::uint64_t _delivered = 0;
    std::shared_ptr<PersistentAnalyticsEventLog> _consumer;
    CancellationToken _token;
    std::string _identityToken;
    std::vector<Report> _reports;
    std::vector<Report> _delivering;
    /// Of the transfer under way, and when it is to be given up.
    CancellationTokenSource _transfer;
    std::optional<std::chrono::steady_clock::time_point> _deadline;
    bool _stopping = false;
    // Declared last, so that all the fields its function uses are constructed before it starts.
    std::thread _thread;
};

HttpBackend::HttpBackend(Log logger, Shared<IHttpRequester> requester, std::string baseURL, bool useCompression,
                         bool debugEnabled)
    : _logger(std::move(logger)),
      _requester(std::move(requester)),
      _baseURL(std::move(baseURL)),
      _useCompression(useCompression),
      _debugEnabled(debugEnabled) {
    const Shared<HttpRequester> plain = _requester.As<HttpRequester>();
    // A client of another kind does its own sending, which the thread would pass by.
    const HttpClient* client = plain ? plain->Client().Get() : nullptr;
    // The exact type is compared, so a class derived from `HttpClient` gets no sender either.
    if (client == nullptr || typeid(*client) != typeid(HttpClient)) return;
    _sender = std::make_unique<ChunkSender>(*this, client->DefaultHeaders, plain->Timeout());
    // Every frame: a repeating timer allocates nothing once made.
    _stepping = Scheduler::Every(TimeSpan::FromTicks(1), [this] { _sender->Step(Listeners); });
}

// The timer goes first, as its callback uses the sender. The sender then joins its thread while
// the logger, the address and the listeners still exist.
HttpBackend::~HttpBackend() {
    _stepping.Release();
    _sender.reset();
}

// Without a sender this does nothing, and no listener is called; `Flush` works with any requester.
void HttpBackend::StartFlush(const std::shared_ptr<PersistentAnalyticsEventLog>& consumer,
                             const CancellationToken& token) {
    if (_sender) _sender->Start(consumer, token);
}

void HttpBackend::SetIdentityTokenSource(IdentityTokenSource source) {
    TokenSource() = std::move(source);
}

// Encoding and checksum go together and only with a compressed body; an uncompressed post carries
// just its content type.
void HttpBackend::SetupHeaders(HttpRequest& request, const std::string& md5, bool gzipped) {
    request.headers.Set("Content-Type", "application/json");
    if (!md5.empty() && gzipped) {
        request.headers.Set("Content-Encoding", "gzip");
        request.headers.Set("Content-Md5", md5);
    }
}

void HttpBackend::SetAuthorization(HttpRequest& request, const std::string& identityToken) {
    // The collection service takes events only from a known player: a post without the player's bearer token is
    // refused with 401, so that no chunk would ever leave the device. Without a token the post goes out bare, is
    // refused, and its chunk stays the oldest for the next flush.
    if (!identityToken.empty()) request.headers.Set("Authorization", "Bearer " + identityToken);
}

// With a base of "B" the running game posts to "B/v1.0/analytics/send". Both senders in this file
// use that form.
std::string HttpBackend::GetServerEndpoint(bool appRunning) const {
    return fmt::format("{}/{}/{}", _baseURL, kVersion, appRunning ? "analytics/send" : "analytics/blob");
}

// Log and token are taken by value, because the coroutine uses them after suspensions that the
// caller's objects may not outlast. A failure is logged and not passed on, so whoever awaits this
// sees a normal end.
Task<> HttpBackend::Flush(std::shared_ptr<PersistentAnalyticsEventLog> consumer, CancellationToken token) {
    std::exception_ptr failure;
    try {
        while (!token.IsCancellationRequested() && consumer->HasData()) {
            std::optional<std::pair<std::string, std::string>> chunk = consumer->GetDecoratedChunkForSending();
            if (!chunk) break;
            const ProcessAnalyticsEventsResponse response =
                co_await PostDataWithRetry(std::move(chunk->first), std::move(chunk->second), token);
            // Later chunks are not tried: the refused one stays the oldest in the log and is the
            // first to go in the next flush.
            if (response != ProcessAnalyticsEventsResponse::AcceptedByServer) break;
            consumer->ConsumeChunk();
        }
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            _logger.Error(std::string("FlushInternal threw exception: ") + error.what());
        }
    }
}

Task<ProcessAnalyticsEventsResponse> HttpBackend::PostDataWithRetry(std::string bytes, std::string md5,
                                                                    CancellationToken token) {
    // The loop ends after the second post at the latest. `bytes` and `md5` are copied into each
    // call, since a second attempt needs them again.
    for (int attempt = 0;; ++attempt) {
        if (Listeners.OnSendEventsChunkToServerStarted) Listeners.OnSendEventsChunkToServerStarted();
        const ProcessAnalyticsEventsResponse response = co_await PostData(bytes, md5, token);
        if (Listeners.OnSendEventsChunkToServerFinished) Listeners.OnSendEventsChunkToServerFinished(response);
        if (response != ProcessAnalyticsEventsResponse::BackendUnavailable || attempt == 1) co_return response;
    }
}

Task<ProcessAnalyticsEventsResponse> HttpBackend::PostData(std::string bytes, std::string md5,
                                                           CancellationToken token) {
    // Fetched for every post, so a retry picks up a renewed token; the sender's thread keeps one
    // token for its whole flush.
    std::string identityToken;
    if (TokenSource()) TokenSource()(identityToken);
    HttpRequest request{.method = "POST", .url = GetServerEndpoint(true)};
    request.body = _useCompression ? Gzip::Compress(bytes) : bytes;
    SetupHeaders(request, md5, _useCompression);
    SetAuthorization(request, identityToken);
    int status = 0;
    std::string text;
    try {
        const HttpResponse response = co_await _requester->Request(request, token);
        status = response.status;
        if (_debugEnabled) text = response.body;
    } catch (const std::exception& error) {
        // The status is still 0 here, so the result becomes `RequestError`, which is not tried
        // again.
        text = fmt::format("Analytics: Flush - Exception {} message: {}", ShortTypeName(typeid(error)), error.what());
    }
    const ProcessAnalyticsEventsResponse result = GetResponseFromStatusCode(status);
    if (_debugEnabled) DebugLogResponse(result, request.body.size(), bytes.size(), request.url, text, status);
    // Raised before the caller announces the finish, the same order as on the sender's thread.
    if (result != ProcessAnalyticsEventsResponse::AcceptedByServer) {
        TriggerOnFlushException(std::string("Failed to send to server with response ") +
                                fmt::format("code: {} and content: {}", status, text));
    }
    co_return result;
}

void HttpBackend::DebugLogResponse(ProcessAnalyticsEventsResponse response, std::size_t postedBytes,
                                   std::size_t uncompressedBytes, const std::string& url, const std::string& text,
                                   int status) const {
    // The numbers in the formats pick the arguments by position, so the status, passed third, is
    // printed first as {2}. A request error has no status to show, and an accepted post logs
    // nothing.
    switch (response) {
        case ProcessAnalyticsEventsResponse::RejectedByServer:
            _logger.ErrorFormat(
                "Analytics: Rejected (HTTP {2}) {0} bytes ({1} bytes uncompressed) to\n{3}\nResponse:\n{4}",
                postedBytes, uncompressedBytes, status, url, text);
            break;
        case ProcessAnalyticsEventsResponse::BackendUnavailable:
            _logger.WarningFormat(
                "Analytics: Backend Unavailable (HTTP {2}) {0} bytes ({1} bytes uncompressed) to\n{3}\nResponse:\n{4}",
                postedBytes, uncompressedBytes, status, url, text);
            break;
        case ProcessAnalyticsEventsResponse::RequestError:
            _logger.ErrorFormat(
                "Analytics: Request error uploading {0} bytes ({1} bytes uncompressed) to\n{2}\nError: {3}",
                postedBytes, uncompressedBytes, url, text);
            break;
        default:
            break;
    }
}

void HttpBackend::TriggerOnFlushException(const std::string& message) const {
    if (Listeners.OnFlushException) Listeners.OnFlushException(message);
}

}  // namespace Brantel::Analytics
