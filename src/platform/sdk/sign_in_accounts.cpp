#include "platform/sdk/sign_in_accounts.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "platform/base/text.h"

namespace Brantel {

std::span<const SignInAccount> SignInAccounts::All() {
    static constexpr SignInAccount kAccounts[] = {
        kNewcomer,
        kVeteran,
        {"brisa", "Brisa Tolk"},
        {"hamlo", "Hamlo Quince"},
        {"yevi", "Yevi Sandmere"},
        {"corwe", "Corwe Lint"},
    };
    return kAccounts;
}

const SignInAccount* SignInAccounts::Find(std::string_view id) {
    const auto account = std::ranges::find(All(), id, &SignInAccount::id);
    return account == All().end() ? nullptr : &*account;
}

std::optional<SignInTicket> SignInTicket::Parse(std::string_view text) {
    const std::vector<std::string> fields = Strings::Split(text, '.');
    if (fields.size() != 4 && fields.size() != 5) return std::nullopt;
    const SignInAccount* account = SignInAccounts::Find(fields[1]);
    const std::optional<int64_t> expiry = Strings::ParseInt64(fields[2]);
    if (account == nullptr || !expiry || *expiry < 0) return std::nullopt;
    return SignInTicket{fields[0], *account, DateTime::FromTicks(*expiry, DateTimeKind::Utc), fields[3],
                        fields.size() == 5 ? fields[4] : std::string()};
}

std::string SignInTicket::ToString() const {
    const std::string text = fmt::format("{}.{}.{}.{}", service, account.id, expiresAt.Ticks(), serial);
    return signature.empty() ? text : text + "." + signature;
}

void SignInTicket::Sign(std::string_view key) {
    signature = key.empty() ? std::string() : SignatureFor(key);
}

bool SignInTicket::IsSignedWith(std::string_view key) const {
    if (key.empty() || signature.empty()) return false;
    const std::string expected = SignatureFor(key);
    return expected.size() == signature.size() &&
           CRYPTO_memcmp(expected.data(), signature.data(), expected.size()) == 0;
}

std::string SignInTicket::SignatureFor(std::string_view key) const {
    const std::string text = fmt::format("{}.{}.{}.{}", service, account.id, expiresAt.Ticks(), serial);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
         text.size(), digest.data(), &length);
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex += fmt::format("{:02x}", digest[i]);
    }
    return hex;
}

}  // namespace Brantel
