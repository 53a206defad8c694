#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/device/http_message.h"

namespace Brantel {

template <class Serializer, class T>
concept IHttpRequesterSerializer = requires(Serializer& serializer, const T& value) {
    { serializer.Serialize(value) } -> std::convertible_to<std::string>;
};

template <class Deserializer, class T>
concept IHttpRequesterDeserializer =
    requires(Deserializer& deserializer, const std::string& text) { deserializer.template Deserialize<T>(text); };

namespace HttpRequestMessageExtensions {

/// Replaces any earlier authorisation.
void Bearer(HttpRequest& message, std::string_view token);

/// Sets a JSON body. Throws `InvalidOperationException` if the method allows none.
void WriteJson(HttpRequest& message, std::string json);

template <class T, IHttpRequesterSerializer<T> Serializer>
void WriteJson(HttpRequest& message, Serializer&& serializer, const T& value) {
    WriteJson(message, serializer.Serialize(value));
}

}  // namespace HttpRequestMessageExtensions

namespace HttpResponseMessageExtensions {

/// The body as UTF-8 text, without a byte-order mark.
std::string ReadText(const HttpResponse& message);

/// It does not look at the status.
template <class T, IHttpRequesterDeserializer<T> Deserializer>
auto ReadJson(const HttpResponse& message, Deserializer&& deserializer) {
    return deserializer.template Deserialize<T>(ReadText(message));
}

}  // namespace HttpResponseMessageExtensions

namespace UriExtensions {

/// Resolves `path` against the base, which loses its last segment unless it ends in "/".
std::string RelativeFromPath(std::string_view baseURI, std::string_view path);

}  // namespace UriExtensions

/// The status codes that the game's services compare with.
namespace InternalHttpStatusCode {

constexpr std::int64_t OK = 200;
constexpr std::int64_t CREATED = 201;
constexpr std::int64_t ACCEPTED = 202;
constexpr std::int64_t BAD_REQUEST = 400;
constexpr std::int64_t UNAUTHORIZED = 401;
constexpr std::int64_t UNSUPPORTED_VERSION = 403;
constexpr std::int64_t NOT_FOUND = 404;
constexpr std::int64_t CONFLICT = 409;
constexpr std::int64_t TOO_MANY_REQUESTS = 429;
constexpr std::int64_t INTERNAL_SERVER_ERROR = 500;
constexpr std::int64_t SERVER_UNAVAILABLE = 503;

constexpr bool IsSuccess(std::int64_t statusCode) {
    return statusCode >= 200 && statusCode <= 299;
}

/// The status's name as logs give it, "NotFound" for 404; a code without a name gives its number.
std::string Name(std::int64_t statusCode);

}  // namespace InternalHttpStatusCode
}  // namespace Brantel
