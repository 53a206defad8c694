/*
 * Completes a request with the default headers, runs the blocking transfer on a worker and waits
 * for either its answer or the token's cancellation.
 */
#include "platform/device/http_client.h"

#include "platform/base/workers.h"
#include "platform/device/http_transfer.h"

namespace Brantel {

std::string_view TransportStatusName(TransportStatus status) {
    switch (status) {
        case TransportStatus::NameResolutionFailure:
            return "NameResolutionFailure";
        case TransportStatus::ConnectFailure:
            return "ConnectFailure";
        case TransportStatus::ProxyNameResolutionFailure:
            return "ProxyNameResolutionFailure";
        case TransportStatus::Timeout:
            return "Timeout";
        case TransportStatus::TrustFailure:
            return "TrustFailure";
        // Leaves the switch to share the last return with values outside the enumeration.
        case TransportStatus::UnknownError:
            break;
    }
    return "UnknownError";
}

Task<HttpResponse> HttpClient::Send(HttpRequest request, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    for (const auto& [name, value] : DefaultHeaders) {
        // The caller's own field wins. Of two defaults with the same name only the first is sent,
        // since the second finds it already there.
        if (!request.headers.Find(name)) request.headers.Add(name, value);
    }
    // The worker owns the request and a copy of the token, so it needs nothing from the client.
    const Task<HttpResponse> transfer =
        Workers::RunWaitingOnPeer([request = std::move(request), token] { return TransferBlocking(request, token); });
    transfer.IgnoreFailure();  // Nobody waits for it once the token is cancelled.
    co_return co_await WithCancellation(transfer, token);
}

}  // namespace Brantel
