#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "identity/auth/auth_provider.h"

namespace Brantel::Auth {

/// One member of the body of a login or connect request.
struct CredentialParameter {
    using List = std::vector<CredentialParameter>;

    std::string Key;
    std::variant<std::string, uint64_t, List> Value;
};

/// What a provider hands over to prove who has signed in. The factories throw `ArgumentException` for a blank text.
struct AuthProviderCredentials {
    static AuthProviderCredentials ForFacebook(const std::string& accessToken);
    static AuthProviderCredentials ForGamecenter(const std::string& playerId, const std::string& signature,
                                                 const std::string& publicKeyUrl, const std::string& salt,
                                                 uint64_t timestamp);
    static AuthProviderCredentials ForPlay(const std::string& authCode);
    static AuthProviderCredentials ForApple(const std::string& token);
    static AuthProviderCredentials ForAmazon(const std::string& token);

    AuthProvider Provider;
    CredentialParameter::List Parameters;
};

}  // namespace Brantel::Auth
