#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/sign_in_accounts.h"

struct evp_pkey_st;

namespace Brantel::Server {

/// Tells whether the simulated sign-in services' own side signed a ticket. Any thread.
class SignInKey {
public:
    virtual ~SignInKey() = default;
    /// False for an unsigned ticket.
    virtual bool HasSigned(const SignInTicket& ticket) const = 0;

protected:
    struct KeyDeleter {
        void operator()(evp_pkey_st* key) const;
    };
    using KeyPointer = std::unique_ptr<evp_pkey_st, KeyDeleter>;

    /// The raw Ed25519 public key as one to check with; throws `IOException` if it is none.
    static KeyPointer VerifyingKey(std::string_view publicKey);
    static bool IsSignedWith(evp_pkey_st* key, const SignInTicket& ticket);
};

/// The simulated sign-in services' own side: it alone holds the private key that signs their tickets, and the backend
/// checks them with the public one, so a copy of the game can sign nothing. The key is made at the first start and
/// kept in the provider's data folder, readable by its owner alone. Any thread.
class SignInProvider final : public SignInKey {
public:
    /// Reads the key of the folder, or makes one there. Throws `IOException` if it can be neither read nor written.
    explicit SignInProvider(const std::filesystem::path& folder);
    ~SignInProvider() override;
    SignInProvider(const SignInProvider&) = delete;
    SignInProvider& operator=(const SignInProvider&) = delete;

    /// The name of the key's file in the data folder.
    static constexpr std::string_view kKeyFile = "sign_in_provider.key";

    /// The salted, slow digest under which an account's secret is kept, so that a copy of the table gives none away.
    static std::string SecretDigest(std::string_view secret, std::string_view salt);

    void Sign(SignInTicket& ticket) const;
    bool HasSigned(const SignInTicket& ticket) const override;
    /// The raw Ed25519 public key.
    const std::string& PublicKey() const { return _publicKey; }

private:
    KeyPointer _privateKey;
    KeyPointer _verifyingKey;
    std::string _publicKey;
};

/// The public key of a provider that runs elsewhere, as it publishes it. It is fetched when first needed, and again
/// when a ticket fails it, in case the provider has replaced its key since.
class PublishedSignInKey final : public SignInKey {
public:
    /// Gives the raw public key, or nothing if the provider cannot be reached or answers no key.
    using Fetch = std::function<std::optional<std::string>()>;

    explicit PublishedSignInKey(Fetch fetch) : _fetch(std::move(fetch)) {}
    /// Fetches it over HTTP from the provider's address, by way of `Network`'s routes.
    static Fetch FromUrl(std::string url);

    bool HasSigned(const SignInTicket& ticket) const override;

private:
    /// Null if none could be fetched.
    KeyPointer FetchKey() const;

    Fetch _fetch;
    mutable std::mutex _mutex;
    mutable KeyPointer _key;
};

}  // namespace Brantel::Server
