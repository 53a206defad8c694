/*
 * Sends each request through the shared client once a semaphore grants it a slot, and turns
 * failures into the exceptions that callers expect. `Request` holds the slot for the length of the
 * transfer and passes what it catches to `RethrowTranslated`, which logs it and throws. The
 * address and the error message are masked before they reach a log line or a translated exception.
 */
#include "libs/http/http_requester.h"

#include <fmt/core.h>

#include "libs/http/http_secrets.h"

namespace Brantel {

HttpRequester::HttpRequester(Log logger, Shared<HttpClient> client, Configuration config)
    : _log(logger), _client(client ? client : HttpProxySupport::GetHttpClient()), _semaphore(config.Concurrency) {
    if (config.Concurrency <= 0) throw ArgumentOutOfRangeException("Concurrency must be positive value");
    SetTimeout(config.Timeout);
}

void HttpRequester::SetTimeout(TimeSpan value) {
    if (value <= TimeSpan::Zero()) throw ArgumentOutOfRangeException("Timeout must be a positive value");
    _timeout = value;
}

Task<HttpResponse> HttpRequester::Request(HttpRequest request, CancellationToken ct) {
    // Read before the wait for a slot, so a `SetTimeout` made while this request queues does not
    // reach it.
    const TimeSpan timeout = _timeout;
    // Built before the request is moved into the client, since the handler below still needs it.
    const std::string failed = HttpSecrets::Mask(fmt::format("Failed: {} {}", request.method, request.url));
    try {
        // Only the caller's token ends this wait, as the time-out starts after it. With a
        // concurrency of 4, a fifth request waits here until an earlier one lets go of its slot.
        const Hold slot = co_await _semaphore.Acquire(ct);
        const auto limit = CancellationTokenSource::Linked({ct});
        limit.CancelAfter(timeout);
        // If the requester is destroyed meanwhile, nothing else would end the transfer.
        const ScopeExit stopTransfer([&] { limit.Cancel(); });
        co_return co_await _client->Send(std::move(request), limit.Token());
    } catch (const std::exception&) {
        RethrowTranslated(failed);
    }
}

void HttpRequester::RethrowTranslated(const std::string& failed) const {
    const std::exception_ptr cause = std::current_exception();
    const std::string message = HttpSecrets::Mask(ExceptionMessage(cause));
    const auto* transport = ExceptionAs<HttpTransportError>(cause);
    if (transport == nullptr && ExceptionAs<OperationCanceledException>(cause) == nullptr) {
        const std::exception& error = *ExceptionAs<std::exception>(cause);
        _log.Error(fmt::format("{}, type: {}, message: {}", failed, FullTypeName(typeid(error)), message));
        // Keeps the original exception and its type; it needs the handler in `Request` to be still
        // active.
        throw;
    }

    _log.Warning(fmt::format("{}, error: {}", failed, message));
    // A cancellation has no transport status and counts as a time-out, whether the limit ran out
    // or the caller cancelled.
    switch (const TransportStatus status = transport != nullptr ? transport->Status() : TransportStatus::Timeout) {
        case TransportStatus::NameResolutionFailure:
        case TransportStatus::ConnectFailure:
        case TransportStatus::ProxyNameResolutionFailure:
            throw OfflineException(
                fmt::format("{}, status: {}, message: {}", failed, TransportStatusName(status), message), cause);
        case TransportStatus::Timeout:
            throw TimeoutException(failed, cause);
        default:
            throw NetworkException(failed, cause);
    }
}

Shared<HttpClient> HttpProxySupport::GetHttpClient() {
    return MakeShared<HttpClient>();
}

}  // namespace Brantel
