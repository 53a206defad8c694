#pragma once

#include <string>

#include "identity/auth/auth_provider.h"
#include "libs/core/logging/log.h"
#include "platform/sdk/sign_in_service.h"

namespace Brantel::Auth {

/// The sign-in service could not be reached.
class NetworkErrorException : public Exception {
public:
    using Exception::Exception;
};

/// The base of the small libraries that stand between a social provider and the SDK of its service. They know nothing
/// of the backend. Each failure is logged as an error and then thrown; a sign-in that the player closes is thrown as
/// `OperationCanceledException`.
class SignInPlugin : public Object {
public:
    SignInService& Sdk() const { return *_sdk; }

protected:
    static constexpr const char* kCancelledByUser = "User has cancelled the login flow.";

    SignInPlugin(const Log& logger, const AuthProvider& provider)
        : _logger(logger), _sdk(SignInService::Named(provider.ID())) {}

    template <class Failure>
    [[noreturn]] void Fail(const std::string& message) const {
        _logger.Error(message);
        throw Failure(message);
    }

    /// The player closed the sign-in. Logged as an error like every other failure, so that the auth manager's log of
    /// errors and warnings shows why a link did not happen; the social providers tell it apart by its type.
    [[noreturn]] void Cancelled(const std::string& message = kCancelledByUser) const {
        Fail<OperationCanceledException>(message);
    }

    Log _logger;

private:
    Shared<SignInService> _sdk;
};

}  // namespace Brantel::Auth
