#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/sdk/sign_in_accounts.h"

struct evp_pkey_st;

namespace Brantel::Server {

/// The simulated sign-in services' own side: it alone holds the private key that signs their tickets, and the backend
/// checks them with the public one, so a copy of the game can sign nothing. The key is made at the first start and
/// kept in the backend's data folder, readable by its owner alone. Any thread.
class SignInProvider {
public:
    /// Reads the key of the folder, or makes one there. Throws `IOException` if it can be neither read nor written.
    explicit SignInProvider(const std::filesystem::path& folder);
    ~SignInProvider();
    SignInProvider(const SignInProvider&) = delete;
    SignInProvider& operator=(const SignInProvider&) = delete;

    /// The name of the key's file in the data folder.
    static constexpr std::string_view kKeyFile = "sign_in_provider.key";

    void Sign(SignInTicket& ticket) const;
    /// Whether the ticket carries the provider's signature. False for an unsigned ticket.
    bool HasSigned(const SignInTicket& ticket) const;
    /// The raw Ed25519 public key.
    const std::string& PublicKey() const { return _publicKey; }

private:
    struct KeyDeleter {
        void operator()(evp_pkey_st* key) const;
    };

    std::unique_ptr<evp_pkey_st, KeyDeleter> _privateKey;
    std::unique_ptr<evp_pkey_st, KeyDeleter> _verifyingKey;
    std::string _publicKey;
};

}  // namespace Brantel::Server
