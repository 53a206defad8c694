/*
 * Helpers around HTTP messages that fill in a request's headers and body, turn a response's body
 * into text, resolve a path against a base address and name a status code. The request helpers
 * change the message they are given, while the others only read and return a new string. The JSON
 * templates in the header end up here, writing through the string form of `WriteJson` and reading
 * through `ReadText`, so the method check holds for them too.
 */
#include "libs/http/http_extensions.h"

#include <fmt/core.h>

#include <string_view>
#include <utility>

#include "libs/core/storage/convert.h"
#include "platform/base/errors.h"
#include "platform/base/text.h"
#include "platform/device/url.h"

namespace Brantel {

void HttpRequestMessageExtensions::Bearer(HttpRequest& message, std::string_view token) {
    message.headers.Set("Authorization", fmt::format("Bearer {}", token));
}

void HttpRequestMessageExtensions::WriteJson(HttpRequest& message, std::string json) {
    for (const char* method : {"GET", "HEAD", "OPTIONS", "TRACE"}) {
        // Compared without regard to case, so "get" is refused like "GET". The whole check comes
        // before the first change, so a refused message keeps its headers and body.
        if (!Strings::EqualsIgnoreCase(message.method, method)) continue;
        throw InvalidOperationException(fmt::format("Method {} does not allow content body", message.method));
    }
    message.headers.Set("Content-Type", "application/json; charset=utf-8");
    message.body = std::move(json);
}

std::string HttpResponseMessageExtensions::ReadText(const HttpResponse& message) {
    return Convert::ToString(message.body);
}

std::string UriExtensions::RelativeFromPath(std::string_view baseURI, std::string_view path) {
    // With a base path of "/api/v1", the path "ping" gives "/api/ping"; with "/api/v1/" it gives
    // "/api/v1/ping".
    return Url::Parse(baseURI).Resolve(path).ToString();
}

std::string InternalHttpStatusCode::Name(std::int64_t statusCode) {
    static constexpr std::pair<std::int64_t, std::string_view> kNames[] = {
        {100, "Continue"},
        {101, "SwitchingProtocols"},
        {200, "OK"},
        {201, "Created"},
        {202, "Accepted"},
        {203, "NonAuthoritativeInformation"},
        {204, "NoContent"},
        {205, "ResetContent"},
        {206, "PartialContent"},
        {300, "MultipleChoices"},
        {301, "MovedPermanently"},
        {302, "Found"},
        {303, "SeeOther"},
        {304, "NotModified"},
        {307, "TemporaryRedirect"},
        {308, "PermanentRedirect"},
        {400, "BadRequest"},
        {401, "Unauthorized"},
        {402, "PaymentRequired"},
        {403, "Forbidden"},
        {404, "NotFound"},
        {405, "MethodNotAllowed"},
        {406, "NotAcceptable"},
        {408, "RequestTimeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {411, "LengthRequired"},
        {412, "PreconditionFailed"},
        {413, "RequestEntityTooLarge"},
        {415, "UnsupportedMediaType"},
        {422, "UnprocessableEntity"},
        {426, "UpgradeRequired"},
        {429, "TooManyRequests"},
        {500, "InternalServerError"},
        {501, "NotImplemented"},
        {502, "BadGateway"},
        {503, "ServiceUnavailable"},
        {504, "GatewayTimeout"},
        {505, "HttpVersionNotSupported"},
    };
    // A code outside the table falls through to its digits, so 418 gives "418".
    for (const auto& [code, name] : kNames) {
        if (code == statusCode) return std::string(name);
    }
    return std::to_string(statusCode);
}

}  // namespace Brantel
