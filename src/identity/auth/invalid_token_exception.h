#pragma once

#include "identity/auth/auth_exception.h"

namespace Brantel::Auth {

/// The backend rejected a token.
class InvalidTokenException : public AuthException {
public:
    using AuthException::AuthException;
};

/// The identity token is unknown or has expired.
class InvalidIdentityTokenException : public InvalidTokenException {
public:
    using InvalidTokenException::InvalidTokenException;
};

/// The refresh token buys nothing any more.
class InvalidRefreshTokenException : public InvalidTokenException {
public:
    using InvalidTokenException::InvalidTokenException;
};

}  // namespace Brantel::Auth
