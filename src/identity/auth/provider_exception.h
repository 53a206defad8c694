#pragma once

#include "identity/auth/auth_exception.h"
#include "identity/auth/auth_provider.h"

namespace Brantel::Auth {

/// A failure that concerns one provider.
class ProviderException : public AuthException {
public:
    ProviderException(AuthProvider provider, std::string message)
        : AuthException(std::move(message)), Provider(std::move(provider)) {}

    AuthProvider Provider;
};

/// The backend rejected the credentials.
class ProviderCredentialsException : public ProviderException {
public:
    using ProviderException::ProviderException;
};

/// The user already has an account of that provider.
class ProviderAlreadyLinkedException : public ProviderException {
public:
    using ProviderException::ProviderException;
};

/// The provider's account belongs to another user.
class ProviderConflictException : public ProviderException {
public:
    using ProviderException::ProviderException;
};

/// The user has no account of that provider.
class ProviderNotLinkedException : public ProviderException {
public:
    using ProviderException::ProviderException;
};

}  // namespace Brantel::Auth
