/*
 * Turns one prepared HTTP request into a RestResponse, mapping failures of the exchange to status
 * codes. It first awaits the identity token, then sends the request, and a thrown transport error
 * is logged and becomes a result without a body.
 */
#include "backend/rest/request_resolver.h"

#include "backend/rest/app_services.h"
#include "libs/http/http_extensions.h"

namespace Brantel::Vovezur {
namespace {

constexpr int kRequestTimeout = 408;
constexpr int kBadGateway = 502;

}  // namespace

Task<RestResponse> DefaultRequestResolver::SendRequest(HttpRequest request, bool attachToken, CancellationToken token) {
    const std::string identityToken = co_await AppServices::Instance().ProvideIdentityToken(token);
    // The token is required even when attachToken is false; without one nothing is sent.
    if (identityToken.empty()) co_return RestResponse{.StatusCode = InternalHttpStatusCode::SERVER_UNAVAILABLE};
    if (attachToken) HttpRequestMessageExtensions::Bearer(request, identityToken);

    try {
        const HttpResponse response = co_await _httpRequester->Request(std::move(request), token);
        co_return RestResponse{response.IsSuccess(), response.status,
                               HttpResponseMessageExtensions::ReadText(response)};
    } catch (const TimeoutException& error) {
        // The requester reports the caller's cancellation as a time-out too; the call's own token tells them apart.
        co_return Failed(error, token.IsCancellationRequested() ? kBadGateway : kRequestTimeout);
    } catch (const std::exception& error) {
        // This general handler must stay after the time-out one, or time-outs would also end as
        // 502.
        co_return Failed(error, kBadGateway);
    }
}

RestResponse DefaultRequestResolver::Failed(const std::exception& error, int statusCode) const {
    _logger.Error("Failed\n" + DescribeException(error));
    return {.StatusCode = statusCode};
}

}  // namespace Brantel::Vovezur
