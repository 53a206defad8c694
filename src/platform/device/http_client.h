#pragma once

#include <string>
#include <string_view>

#include "platform/base/task.h"
#include "platform/device/http_message.h"

namespace Brantel {

enum class TransportStatus {
    NameResolutionFailure,
    ConnectFailure,
    ProxyNameResolutionFailure,
    Timeout,
    TrustFailure,
    UnknownError
};

/// The enumerator's name.
std::string_view TransportStatusName(TransportStatus status);

/// A request got no complete answer.
class HttpTransportError : public Exception {
public:
    HttpTransportError(TransportStatus status, std::string message) : Exception(std::move(message)), _status(status) {}

    TransportStatus Status() const { return _status; }

private:
    TransportStatus _status;
};

/// Sends requests on a worker, never through a proxy. `Network` says which hosts can be reached. A mock overrides
/// `Send`.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Finishes, in a later frame, once the whole answer is in, whatever its status. Fails with `HttpTransportError`,
    /// or with `OperationCanceledException` as soon as the token is cancelled, which is how a caller sets a time limit.
    /// The client need not outlive the task.
    virtual Task<HttpResponse> Send(HttpRequest request, CancellationToken token = {});

    /// Sent with every request that has no field of the same name.
    HttpHeaders DefaultHeaders;
};

}  // namespace Brantel
