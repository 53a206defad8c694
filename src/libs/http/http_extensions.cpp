#include "libs/http/http_extensions.h"

#include <fmt/core.h>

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
    return Url::Parse(baseURI).Resolve(path).ToString();
}

}  // namespace Brantel
