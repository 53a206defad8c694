#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "backend/rest/app_services_settings.h"
#include "backend/rest/request_resolver.h"
#include "libs/http/http_requester.h"

namespace Brantel::Vovezur {

/// Where a mock HTTP client finds its canned replies.
enum class MockReplySource {
    /// "Test/ServicesMockData/" among the packaged files.
    Packaged,
    /// "Test/ServicesMockData/" in the application's data folder, where a developer can drop files.
    DataFolder,
};

/// The services settings' entry of a service; the defaults for a service that has none.
AppServiceSettings MockSettingsOf(std::string_view serviceId);

/// Stands in for the HTTP client of one service: it answers a GET or POST from the file "response.json" in the folder
/// of the service, the request's path and its method, with 404 when there is none, and 200 with no body for any other
/// method. The service's settings may force a status and delay every answer; they are read anew for each request.
class MockHttpClient final : public IHttpRequester {
public:
    static constexpr std::string_view kMockFolder = "Test/ServicesMockData";

    MockHttpClient(std::string serviceName, MockReplySource source)
        : _serviceName(std::move(serviceName)), _source(source) {}

    Task<HttpResponse> Request(HttpRequest request, CancellationToken token = {}) override;

    /// The reply's folder below the mock folder, from the request's path; nothing when the path, taken as it stands,
    /// leads out of the service's own folder, since a request's ".." would otherwise read any file of the device.
    static std::optional<std::string> ReplyFolder(std::string_view serviceName, std::string_view urlPath,
                                                  std::string_view method);

private:
    std::optional<std::string> ReadReply(const std::string& folder) const;

    std::string _serviceName;
    MockReplySource _source;
};

/// Answers a service's calls from functions registered by method and by the last segment of the URL, without its
/// extension. A call that none answers gets a failed 404.
class MockRequestResolver final : public RequestResolver {
public:
    using Resolver = std::function<RestResponse()>;

    explicit MockRequestResolver(std::string id) : _id(std::move(id)) {}

    /// Throws `ArgumentException` for a method and key that have one already.
    void RegisterResolver(std::string method, std::string urlKey, Resolver resolver);
    /// Null when there is none.
    const Resolver* Get(std::string_view method, std::string_view urlKey) const;
    Task<RestResponse> SendRequest(HttpRequest request, bool attachToken, CancellationToken token) override;

    /// The file name without its extension of the whole URL text: what follows the last slash, less the last dot and
    /// what follows it. A query stays in the key unless it holds a dot.
    static std::string UrlKey(std::string_view url);

private:
    std::string _id;
    std::map<std::string, std::map<std::string, Resolver, std::less<>>, std::less<>> _resolvers;
};

}  // namespace Brantel::Vovezur
