#pragma once

#include <cstdint>

#include "libs/http/http_requester.h"
#include "platform/base/listener.h"

namespace Brantel {

/// A requester for development that reports how long each request took. Its time-out also covers the wait for a slot.
class RequestMonitorHttpRequester final : public Object, public IHttpRequester {
public:
    /// In milliseconds.
    struct RequestElapsed {
        /// The whole request, with the delay.
        std::int64_t Duration = 0;
        int Delay = 0;
    };

    using RequestedDelegate = Listener<IHttpRequester&, HttpRequest, HttpResponse, RequestElapsed>;
    using RequestFailedDelegate = Listener<IHttpRequester&, HttpRequest, RequestElapsed, std::exception_ptr>;

    static inline RequestedDelegate RequestSucceeded;
    static inline RequestFailedDelegate RequestFailed;
    /// An artificial wait before each request, in milliseconds.
    static inline int DelayDuration = 0;

    explicit RequestMonitorHttpRequester(Log logger = {}, Shared<HttpClient> client = nullptr,
                                         HttpRequester::Configuration config = {});

    Task<HttpResponse> Request(HttpRequest request, CancellationToken ct = {}) override;

private:
    TimeSpan _timeout;
    HttpRequester _httpRequester;
};

}  // namespace Brantel
