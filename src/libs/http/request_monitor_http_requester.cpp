/*
 * Wraps a plain `HttpRequester` with an optional delay, an outer time-out and a report to static
 * listeners. A failure is reported and then passed on unchanged.
 */
#include "libs/http/request_monitor_http_requester.h"

#include "platform/base/clock.h"

namespace Brantel {
namespace {

// Called from the initialiser list, so a bad time-out is refused before the inner requester is
// built.
TimeSpan CheckedTimeout(TimeSpan timeout) {
    if (timeout <= TimeSpan::Zero()) throw ArgumentOutOfRangeException("Timeout must be positive value");
    return timeout;
}

}  // namespace

RequestMonitorHttpRequester::RequestMonitorHttpRequester(Log logger, Shared<HttpClient> client,
                                                         HttpRequester::Configuration config)
    : _timeout(CheckedTimeout(config.Timeout)), _httpRequester(logger, std::move(client), config) {}

Task<HttpResponse> RequestMonitorHttpRequester::Request(HttpRequest request, CancellationToken ct) {
    const Stopwatch stopwatch = Stopwatch::StartNew();
    const auto limit = CancellationTokenSource::Linked({ct});
    // Counts from before the delay: of 5 seconds, a delay of 2000 leaves 3 for the slot and the
    // transfer.
    limit.CancelAfter(_timeout);
    try {
        if (DelayDuration != 0) co_await DelayMilliseconds(DelayDuration, limit.Token());
        // Copied rather than moved, because the listeners are given the request afterwards.
        HttpResponse response = co_await _httpRequester.Request(request, limit.Token());
        RequestSucceeded(*this, request, response, {stopwatch.ElapsedMilliseconds(), DelayDuration});
        co_return response;
    } catch (...) {
        RequestFailed(*this, request, {stopwatch.ElapsedMilliseconds(), DelayDuration}, std::current_exception());
        throw;
    }
}

}  // namespace Brantel
