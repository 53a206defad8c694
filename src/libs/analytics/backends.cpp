#include "libs/analytics/backends.h"

#include <fmt/core.h>

#include "libs/analytics/persistent_event_log.h"
#include "libs/core/gzip.h"
#include "libs/http/http_requester.h"

namespace Brantel::Analytics {
namespace {

constexpr int kAccepted = 200;
constexpr std::string_view kVersion = "v1.0";

HttpBackend::IdentityTokenSource& TokenSource() {
    static HttpBackend::IdentityTokenSource source;
    return source;
}

}  // namespace

ProcessAnalyticsEventsResponse GetResponseFromStatusCode(int status) {
    if (status == 0) return ProcessAnalyticsEventsResponse::RequestError;
    if (status == kAccepted) return ProcessAnalyticsEventsResponse::AcceptedByServer;
    if (status >= 500 && status <= 599) return ProcessAnalyticsEventsResponse::BackendUnavailable;
    return ProcessAnalyticsEventsResponse::RejectedByServer;
}

HttpBackend::HttpBackend(Log logger, Shared<IHttpRequester> requester, std::string baseURL, bool useCompression,
                         bool debugEnabled)
    : _logger(std::move(logger)),
      _requester(std::move(requester)),
      _baseURL(std::move(baseURL)),
      _useCompression(useCompression),
      _debugEnabled(debugEnabled) {}

void HttpBackend::SetIdentityTokenSource(IdentityTokenSource source) {
    TokenSource() = std::move(source);
}

std::string HttpBackend::GetServerEndpoint(bool appRunning) const {
    return fmt::format("{}/{}/{}", _baseURL, kVersion, appRunning ? "analytics/send" : "analytics/blob");
}

Task<> HttpBackend::Flush(std::shared_ptr<PersistentAnalyticsEventLog> consumer, CancellationToken token) {
    std::exception_ptr failure;
    try {
        while (!token.IsCancellationRequested() && consumer->HasData()) {
            std::optional<std::pair<std::string, std::string>> chunk = consumer->GetDecoratedChunkForSending();
            if (!chunk) break;
            const ProcessAnalyticsEventsResponse response =
                co_await PostDataWithRetry(std::move(chunk->first), std::move(chunk->second), token);
            if (response != ProcessAnalyticsEventsResponse::AcceptedByServer) break;
            consumer->ConsumeChunk();
        }
    } catch (const OperationCanceledException&) {
        throw;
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
    for (int attempt = 0;; ++attempt) {
        if (Listeners.OnSendEventsChunkToServerStarted) Listeners.OnSendEventsChunkToServerStarted();
        const ProcessAnalyticsEventsResponse response = co_await PostData(bytes, md5, token);
        if (Listeners.OnSendEventsChunkToServerFinished) Listeners.OnSendEventsChunkToServerFinished(response);
        if (response != ProcessAnalyticsEventsResponse::BackendUnavailable || attempt == 1) co_return response;
    }
}

Task<ProcessAnalyticsEventsResponse> HttpBackend::PostData(std::string bytes, std::string md5,
                                                           CancellationToken token) {
    const std::string identityToken = TokenSource() ? TokenSource()() : std::string();
    if (identityToken.empty()) {
        co_await Yield();
        co_return ProcessAnalyticsEventsResponse::RequestError;  // The chunk waits for the player's account.
    }
    HttpRequest request{.method = "POST", .url = GetServerEndpoint(true)};
    request.headers.Set("Authorization", "Bearer " + identityToken);
    request.body = _useCompression ? Gzip::Compress(bytes) : bytes;
    request.headers.Set("Content-Type", "application/json");
    if (!md5.empty() && _useCompression) {
        request.headers.Set("Content-Encoding", "gzip");
        request.headers.Set("Content-Md5", md5);
    }
    int status = 0;
    std::string text;
    try {
        const HttpResponse response = co_await _requester->Request(request, token);
        status = response.status;
        if (_debugEnabled) text = response.body;
    } catch (const std::exception& error) {
        text = fmt::format("Analytics: Flush - Exception {} message: {}", ShortTypeName(typeid(error)), error.what());
    }
    const ProcessAnalyticsEventsResponse result = GetResponseFromStatusCode(status);
    if (_debugEnabled) DebugLogResponse(result, request.body.size(), bytes.size(), request.url, text, status);
    if (result != ProcessAnalyticsEventsResponse::AcceptedByServer) {
        TriggerOnFlushException(std::string("Failed to send to server with response ") +
                                fmt::format("code: {} and content: {}", status, text));
    }
    co_return result;
}

void HttpBackend::DebugLogResponse(ProcessAnalyticsEventsResponse response, std::size_t postedBytes,
                                   std::size_t uncompressedBytes, const std::string& url, const std::string& text,
                                   int status) const {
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
