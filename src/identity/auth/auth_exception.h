#pragma once

#include "platform/base/errors.h"

namespace Brantel::Auth {

/// The base of the library's own failures. Those of the transport and the file system pass through unchanged.
class AuthException : public Exception {
public:
    using Exception::Exception;
};

/// No identity is held, or none is stored.
class IdentityNotAvailableException : public AuthException {
public:
    using AuthException::AuthException;
};

/// The operation needs a service that holds no identity.
class IdentityAlreadyLoadedException : public AuthException {
public:
    using AuthException::AuthException;
};

/// The identity was dropped or replaced while a request was under way, so its answer was not used.
class IdentityChangedException : public AuthException {
public:
    using AuthException::AuthException;
};

/// A document is not the JSON that it should be.
class ParseException : public AuthException {
public:
    explicit ParseException(const std::exception_ptr& inner) : AuthException(ExceptionMessage(inner), inner) {}
};

/// A failure status with no meaning of its own, or an answer that lacks its user or tokens.
class InvalidResponseException : public AuthException {
public:
    using AuthException::AuthException;
};

/// The backend has no user for the token.
class InvalidUserException : public AuthException {
public:
    using AuthException::AuthException;
};

}  // namespace Brantel::Auth
