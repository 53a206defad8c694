#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "backend/rest/request_resolver.h"
#include "json/json_api.h"

namespace Brantel::Vovezur {

/// The base of the game's REST services. A method of one reads
/// `return CallAsync<GetProfileResponse>("profile", Get());`.
class AppServiceBase : public Object {
public:
    /// Joins `AppServices`.
    explicit AppServiceBase(std::string id);
    ~AppServiceBase() override;
    AppServiceBase(const AppServiceBase&) = delete;
    AppServiceBase& operator=(const AppServiceBase&) = delete;

    /// Keeps a resolver that the service already has.
    void Setup(Log logger, Shared<IHttpRequester> httpRequester);
    void Setup(std::string endpoint) { _endpoint = std::move(endpoint); }
    /// For a mock.
    void SetResolver(Shared<RequestResolver> resolver) { _resolver = std::move(resolver); }

    const std::string& ToString() const { return _id; }
    virtual std::string_view ServiceVersion() const { return "/v1.0"; }

protected:
    /// A call, but for its address.
    struct Call {
        std::string method = "GET";
        std::string query;
        std::optional<std::string> body;
        bool attachToken = true;
    };

    /// Turns a body into a result; nothing if it holds none.
    template <class T>
    using Transform = std::optional<T> (*)(std::string_view text);

    static Call Get(std::string query = {}) { return {.query = std::move(query)}; }
    static Call GetNoAuth(std::string query = {}) { return {.query = std::move(query), .attachToken = false}; }
    template <class Data>
    static Call Post(const Data& data) {
        return {.method = "POST", .body = JsonApi::Serialize(data)};
    }

    /// Calls the path below the base URL and the version, and once more with a fresh identity after a 401.
    template <class T>
    Task<T> CallAsync(std::string_view path, std::string_view version, Call call, CancellationToken token = {}) {
        return Read<T>(SendWithRetry(UrlOf(path, version), std::move(call), std::move(token)));
    }

    template <class T>
    Task<T> CallAsync(std::string_view path, Call call, CancellationToken token = {}) {
        return CallAsync<T>(path, ServiceVersion(), std::move(call), std::move(token));
    }

    /// Fails with `InvalidOperationException` if the service was never set up.
    Task<RestResponse> SendRequest(std::string url, Call call, CancellationToken token);

    template <class T>
    Task<T> Read(Task<RestResponse> sent, Transform<T> transform = &FromJson<T>) {
        RestResponse response = co_await sent;
        std::optional<T> result;
        ParseBody(response, [&](std::string_view text) { return (result = transform(text)).has_value(); });
        if (!result) result.emplace();
        static_cast<RestResponse&>(*result) = std::move(response);
        co_return std::move(*result);
    }

private:
    template <class T>
    static std::optional<T> FromJson(std::string_view text) {
        return JsonApi::Deserialize<std::optional<T>>(text);
    }

    std::string UrlOf(std::string_view path, std::string_view version) const;
    Task<RestResponse> SendWithRetry(std::string url, Call call, CancellationToken token);
    /// Offers `parse` a body that is worth reading, and marks the response as failed if it cannot read it.
    void ParseBody(RestResponse& response, const std::function<bool(std::string_view)>& parse) const;

    Shared<IHttpRequester> _httpRequester;
    std::string _endpoint;
    Log _logger;
    Shared<RequestResolver> _resolver;
    std::string _id;
};

}  // namespace Brantel::Vovezur
