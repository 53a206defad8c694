#pragma once

#include <optional>
#include <string>
#include <vector>

#include "identity/auth/auth_provider.h"
#include "platform/base/date_time.h"

// The values that make up an identity. Their `ToString` is for logs, and shows nothing of a token: logs go out with
// crash and support reports, and the first and last ten characters of a token there would hand a reader a part of the
// player's credentials.
namespace Brantel::Auth {

enum class AuthState {
    None,
    /// Read from storage, and not yet confirmed by the backend in this run.
    Loaded,
    Verified,
};

/// The short-lived bearer token of backend requests.
struct AuthIdentityToken {
    static AuthIdentityToken Invalid() { return {}; }

    bool IsValid() const { return !Token.empty(); }
    bool IsValidAndNotExpiredAt(DateTime utcNow) const { return IsValid() && ExpiresAt >= utcNow; }
    /// Never negative.
    TimeSpan ExpiresIn(DateTime utcNow) const { return ExpiresAt <= utcNow ? TimeSpan::Zero() : ExpiresAt - utcNow; }
    std::string ToString() const;
    bool operator==(const AuthIdentityToken&) const = default;

    std::string Token;
    DateTime ExpiresAt;
};

/// The long-lived token that buys identity tokens.
struct AuthRefreshToken {
    static AuthRefreshToken Invalid() { return {}; }

    bool IsValid() const { return !Token.empty(); }
    std::string ToString() const;
    bool operator==(const AuthRefreshToken&) const = default;

    std::string Token;
};

/// A provider's account that is linked to the user.
struct AuthUserLink {
    std::string ToString() const;
    bool operator==(const AuthUserLink&) const = default;

    AuthProvider Provider;
    std::string ID;
};

/// The player's account at the backend.
struct AuthUser {
    static AuthUser Invalid() { return {}; }

    bool IsValid() const { return !ID.empty(); }
    bool IsAnonymous() const { return LinkList().empty(); }
    /// The links, none when they are absent.
    const std::vector<AuthUserLink>& LinkList() const;
    std::optional<AuthUserLink> GetProviderLink(const AuthProvider& provider) const;
    bool HasProvider(const AuthProvider& provider) const { return GetProviderLink(provider).has_value(); }
    std::string ToString() const;
    /// The same id and the same links in any order; name and picture do not count.
    bool operator==(const AuthUser& other) const;

    std::string ID;
    std::optional<std::string> Name;
    std::optional<std::string> ProfilePictureUrl;
    /// Absent when the backend or the stored identity gave none, which is kept as it came and written back as null.
    std::optional<std::vector<AuthUserLink>> Links;
};

/// A whole identity, as the backend gives it and the storages keep it.
struct AuthStoredIdentity {
    static AuthStoredIdentity Invalid() { return {}; }

    bool IsValid() const { return User.IsValid() && RefreshToken.IsValid(); }
    std::string ToString() const;
    bool operator==(const AuthStoredIdentity&) const = default;

    AuthUser User;
    AuthRefreshToken RefreshToken;
    AuthIdentityToken IdentityToken;
};

}  // namespace Brantel::Auth
