#pragma once

#include <exception>
#include <string>

#include "libs/core/logging/log.h"
#include "libs/http/network_exceptions.h"
#include "platform/base/async_semaphore.h"
#include "platform/base/date_time.h"
#include "platform/base/shared.h"
#include "platform/device/http_client.h"

namespace Brantel {

/// The one road to the backend. Main thread only.
class IHttpRequester {
public:
    virtual ~IHttpRequester() = default;

    /// Gives the response whatever its status. Without one it fails with a `NetworkException`; a cancellation by the
    /// caller is a `TimeoutException` too.
    virtual Task<HttpResponse> Request(HttpRequest request, CancellationToken ct = {}) = 0;
};

struct HttpRequesterConfiguration {
    static constexpr TimeSpan DefaultTimeout = TimeSpan::FromSeconds(5);
    static constexpr int DefaultConcurrency = 4;

    /// Counts from the moment a request gets its slot.
    TimeSpan Timeout = DefaultTimeout;
    int Concurrency = DefaultConcurrency;
};

/// Sends through an `HttpClient`, with a limit on the requests in flight and a time-out for each.
class HttpRequester final : public Object, public IHttpRequester {
public:
    using Configuration = HttpRequesterConfiguration;

    /// A null client stands for a new one.
    explicit HttpRequester(Log logger = {}, Shared<HttpClient> client = nullptr, Configuration config = {});

    TimeSpan Timeout() const { return _timeout; }
    void SetTimeout(TimeSpan value);
    /// What the requests go through.
    const Shared<HttpClient>& Client() const { return _client; }

    Task<HttpResponse> Request(HttpRequest request, CancellationToken ct = {}) override;

private:
    /// Logs the exception being handled and throws what the caller is to see.
    [[noreturn]] void RethrowTranslated(const std::string& failed) const;

    Log _log;
    Shared<HttpClient> _client;
    AsyncSemaphore _semaphore;
    TimeSpan _timeout;
};

namespace HttpProxySupport {

/// A new client that connects directly, whatever proxy the device has configured.
Shared<HttpClient> GetHttpClient();

}  // namespace HttpProxySupport
}  // namespace Brantel
