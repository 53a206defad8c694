#include "identity/auth/auth_json.h"

#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "identity/auth/auth_exception.h"

namespace Brantel::Auth::AuthJson {
namespace {

using Json = nlohmann::ordered_json;

std::string Dump(const Json& document) {
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json TextOrNull(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

Json NullIfEmpty(const std::string& text) {
    return text.empty() ? Json() : Json(text);
}

std::string DateText(DateTime date) {
    const bool hasFraction = date.Ticks() % TimeSpan::kTicksPerSecond != 0;
    return date.ToString(hasFraction ? "yyyy-MM-dd'T'HH:mm:ss.fffffff'Z'" : "yyyy-MM-dd'T'HH:mm:ss'Z'");
}

Json ToJson(const CredentialParameter::List& parameters) {
    Json object = Json::object();
    for (const auto& [key, value] : parameters) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            object[key] = *text;
        } else if (const auto* number = std::get_if<uint64_t>(&value)) {
            object[key] = *number;
        } else {
            object[key] = ToJson(std::get<CredentialParameter::List>(value));
        }
    }
    return object;
}

[[noreturn]] void ThrowMalformed(std::string message) {
    throw ParseException(std::make_exception_ptr(FormatException(std::move(message))));
}

Json Parse(std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The reader's own message quotes the text, which may be a token.
        ThrowMalformed(fmt::format("The JSON is malformed at byte {}", error.byte));
    } catch (const Json::exception&) {
        ThrowMalformed("The JSON holds a number that is out of range");
    }
}

/// Null if the member is absent or null, or if `object` itself is.
const Json* Member(const Json& object, const char* key) {
    if (object.is_null()) return nullptr;
    if (!object.is_object()) ThrowMalformed(fmt::format("Expected an object around \"{}\"", key));
    const auto member = object.find(key);
    return member == object.end() || member->is_null() ? nullptr : &*member;
}

std::optional<std::string> OptionalText(const Json& object, const char* key) {
    const Json* member = Member(object, key);
    if (member == nullptr) return std::nullopt;
    if (!member->is_string()) ThrowMalformed(fmt::format("Expected a string for \"{}\"", key));
    return member->get<std::string>();
}

std::string Text(const Json& object, const char* key) {
    return OptionalText(object, key).value_or("");
}

int32_t Integer(const Json& object, const char* key) {
    using Limits = std::numeric_limits<int32_t>;
    const Json* member = Member(object, key);
    if (member == nullptr) return 0;
    if (!member->is_number_integer() || member->get<double>() < Limits::min() ||
        member->get<double>() > Limits::max()) {
        ThrowMalformed(fmt::format("Expected a 32-bit integer for \"{}\"", key));
    }
    return member->get<int32_t>();
}

Json List(const Json& object, const char* key) {
    const Json* member = Member(object, key);
    if (member == nullptr) return Json::array();
    if (!member->is_array()) ThrowMalformed(fmt::format("Expected an array for \"{}\"", key));
    return *member;
}

void RequireRecord(const Json& value) {
    if (value.is_null()) throw InvalidOperationException("typecode is null, struct not supported");
}

/// A record of a stored identity, which may be absent but not null.
Json Record(const Json& object, const char* key) {
    if (object.contains(key)) RequireRecord(object[key]);
    const Json* member = Member(object, key);
    return member != nullptr ? *member : Json::object();
}

DateTime Date(const Json& object, const char* key) {
    const std::optional<std::string> text = OptionalText(object, key);
    if (!text) return DateTime::MinValue();
    // A year or a month alone stands for its first day.
    for (const char* ending : {"", "-01", "-01-01"}) {
        if (const auto date = DateTime::TryParse(*text + ending)) return date->WithKind(DateTimeKind::Utc);
    }
    throw InvalidOperationException("invalid datetime format. value:" + *text);
}

UserResponse ReadUserResponse(const Json& user) {
    UserResponse result{Text(user, "id"), OptionalText(user, "name"), OptionalText(user, "picture")};
    if (Member(user, "links") == nullptr) return result;
    result.Links.emplace();
    for (const Json& link : List(user, "links")) {
        if (!link.is_null()) result.Links->push_back({OptionalText(link, "type"), Text(link, "id")});
    }
    return result;
}

AuthUser ReadStoredUser(const Json& user) {
    AuthUser result{Text(user, "id"), OptionalText(user, "name"), OptionalText(user, "picture")};
    if (Member(user, "links") == nullptr) return result;
    result.Links.emplace();
    for (const Json& link : List(user, "links")) {
        RequireRecord(link);
        const std::optional<std::string> provider = OptionalText(link, "provider");
        result.Links->push_back({provider ? AuthProvider(*provider) : AuthProvider(), Text(link, "id")});
    }
    return result;
}

}  // namespace

std::string Serialize(const RefreshRequest& request) {
    return Dump(
        {{"refreshToken", NullIfEmpty(request.RefreshToken)}, {"fbAccessToken", TextOrNull(request.FBAccessToken)}});
}

std::string Serialize(const CredentialParameter::List& parameters) {
    return Dump(ToJson(parameters));
}

std::string Serialize(const AuthStoredIdentity& identity) {
    Json links;
    if (identity.User.Links) {
        links = Json::array();
        for (const AuthUserLink& link : *identity.User.Links) {
            links.push_back({{"provider", link.Provider.ID()}, {"id", NullIfEmpty(link.ID)}});
        }
    }
    Json document;
    document["user"] = {{"id", NullIfEmpty(identity.User.ID)},
                        {"name", TextOrNull(identity.User.Name)},
                        {"picture", TextOrNull(identity.User.ProfilePictureUrl)},
                        {"links", links}};
    document["refreshToken"]["token"] = NullIfEmpty(identity.RefreshToken.Token);
    document["identityToken"] = {{"token", NullIfEmpty(identity.IdentityToken.Token)},
                                 {"expiresAt", DateText(identity.IdentityToken.ExpiresAt)}};
    return Dump(document);
}

template <>
StateResponse Deserialize(std::string_view text) {
    const Json document = Parse(text);
    StateResponse state{Text(document, "idToken"), Integer(document, "idTokenTtl"), Text(document, "refreshToken")};
    if (const Json* user = Member(document, "user")) state.User = ReadUserResponse(*user);
    return state;
}

template <>
AuthStoredIdentity Deserialize(std::string_view text) {
    const Json document = Parse(text);
    RequireRecord(document);
    const Json identityToken = Record(document, "identityToken");
    return {.User = ReadStoredUser(Record(document, "user")),
            .RefreshToken = {Text(Record(document, "refreshToken"), "token")},
            .IdentityToken = {Text(identityToken, "token"), Date(identityToken, "expiresAt")}};
}

}  // namespace Brantel::Auth::AuthJson
