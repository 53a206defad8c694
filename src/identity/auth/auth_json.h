#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "identity/auth/auth_provider_credentials.h"
#include "identity/auth/auth_records.h"

namespace Brantel::Auth {

/// The body of a refresh request.
struct RefreshRequest {
    std::string RefreshToken;
    std::optional<std::string> FBAccessToken;
};

/// A link as the backend writes it.
struct LinkResponse {
    std::optional<std::string> Type;
    std::string ID;
};

/// A user as the backend writes it.
struct UserResponse {
    std::string ID;
    std::optional<std::string> Name;
    std::optional<std::string> ProfilePictureUrl;
    /// Absent when the answer held null or no array.
    std::optional<std::vector<LinkResponse>> Links;
};

/// The body of every successful answer.
struct StateResponse {
    std::string IdentityToken;
    /// In seconds from receipt.
    int32_t IdentityTokenTTL = 0;
    std::string RefreshToken;
    std::optional<UserResponse> User;
};

/// The library's documents: compact, with every key in a fixed order.
namespace AuthJson {

std::string Serialize(const RefreshRequest& request);
std::string Serialize(const CredentialParameter::List& parameters);
std::string Serialize(const AuthStoredIdentity& identity);

/// These write the UTF-8 text at the stream's position and return the stream. With `rewind`, a stream that can seek
/// is then set back to its start, for reading and writing alike, so that it can be handed on to be read.
std::ostream& Serialize(const RefreshRequest& request, std::ostream& stream, bool rewind);
std::ostream& Serialize(const CredentialParameter::List& parameters, std::ostream& stream, bool rewind);
std::ostream& Serialize(const AuthStoredIdentity& identity, std::ostream& stream, bool rewind);

/// Throws `ParseException` for malformed text or a value of the wrong kind, without quoting the text. In a stored
/// identity, a null record or an unreadable date throws `InvalidOperationException`.
template <class T>
T Deserialize(std::string_view text);
template <>
StateResponse Deserialize(std::string_view text);
template <>
AuthStoredIdentity Deserialize(std::string_view text);

/// Reads the rest of the stream as the text form does.
template <class T>
T Deserialize(std::istream& stream);
template <>
StateResponse Deserialize(std::istream& stream);
template <>
AuthStoredIdentity Deserialize(std::istream& stream);

}  // namespace AuthJson

/// Hands `AuthJson` to the HTTP extensions.
struct AuthJsonHttpSerializer {
    std::string Serialize(const auto& value) const { return AuthJson::Serialize(value); }

    template <class T>
    T Deserialize(std::string_view text) const {
        return AuthJson::Deserialize<T>(text);
    }
};

}  // namespace Brantel::Auth
