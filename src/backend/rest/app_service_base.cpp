#include "backend/rest/app_service_base.h"

#include "backend/rest/app_services.h"
#include "libs/http/http_extensions.h"

namespace Brantel::Vovezur {

AppServiceBase::AppServiceBase(std::string id) : _id(std::move(id)) {
    AppServices::Instance().Register(*this);
}

AppServiceBase::~AppServiceBase() {
    // The registry keeps services for good, but a service goes with its manager: left in the list, the next
    // `Initialize` or `SetupEndpoint` would write into a destroyed object.
    AppServices::Instance().Unregister(*this);
}

void AppServiceBase::Setup(Log logger, Shared<IHttpRequester> httpRequester) {
    _logger = logger;
    _httpRequester = std::move(httpRequester);
    if (!_resolver) _resolver = MakeShared<DefaultRequestResolver>(logger, _httpRequester);
}

std::string AppServiceBase::UrlOf(std::string_view path, std::string_view version) const {
    return fmt::format("{0}{1}/{2}", _endpoint, version, path);
}

Task<RestResponse> AppServiceBase::SendRequest(std::string url, Call call, CancellationToken token) {
    if (!_resolver) {
        co_await Yield();
        throw InvalidOperationException(fmt::format("The service {} has not been set up", _id));
    }
    HttpRequest request{.method = call.method, .url = call.query.empty() ? url : url + '?' + call.query};
    if (call.body) HttpRequestMessageExtensions::WriteJson(request, std::move(*call.body));
    co_return co_await _resolver->SendRequest(std::move(request), call.attachToken, token);
}

Task<RestResponse> AppServiceBase::SendWithRetry(std::string url, Call call, CancellationToken token) {
    RestResponse response = co_await SendRequest(url, call, token);
    if (response.StatusCode != InternalHttpStatusCode::UNAUTHORIZED) co_return response;
    co_await AppServices::Instance().RefreshIdentity();
    co_return co_await SendRequest(url, call, token);
}

void AppServiceBase::ParseBody(RestResponse& response, const std::function<bool(std::string_view)>& parse) const {
    if (response.StatusCode >= InternalHttpStatusCode::INTERNAL_SERVER_ERROR || response.RawResponse.empty()) return;
    try {
        if (parse(response.RawResponse)) return;
    } catch (const std::exception& error) {
        _logger.Error("Failed to parse Json Response\n" + DescribeException(error));
    }
    // Not a success, whatever the status: a reply that is not the record (a proxy's or portal's page, a cut body)
    // would otherwise pass for the server's answer with every field at its default: the profile's download would
    // read it as "the cloud holds no save", and the device would then upload its own over the real one.
    response.IsSuccess = false;
}

}  // namespace Brantel::Vovezur
