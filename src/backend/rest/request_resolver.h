#pragma once

#include "backend/rest/rest_response.h"
#include "libs/http/http_requester.h"

namespace Brantel::Vovezur {

/// Sends a prepared call. The result holds the body unparsed.
class RequestResolver : public Object {
public:
    virtual Task<RestResponse> SendRequest(HttpRequest request, bool attachToken, CancellationToken token) = 0;
};

/// Sends over HTTP, and only when the player has an identity token.
class DefaultRequestResolver final : public RequestResolver {
public:
    DefaultRequestResolver(Log logger, Shared<IHttpRequester> httpRequester)
        : _logger(logger), _httpRequester(std::move(httpRequester)) {}

    Task<RestResponse> SendRequest(HttpRequest request, bool attachToken, CancellationToken token) override;

private:
    RestResponse Failed(const std::exception& error, int statusCode) const;

    Log _logger;
    Shared<IHttpRequester> _httpRequester;
};

}  // namespace Brantel::Vovezur
