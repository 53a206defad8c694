#include "identity/auth/identity_cipher.h"

#include "libs/core/crypt/aes.h"
#include "libs/core/crypt/digests.h"
#include "platform/base/errors.h"
#include "platform/sdk/credential_store.h"

namespace Brantel::Auth::IdentityCipher {
namespace {

constexpr std::string_view kKeyName = "AuthIdentityKey";
constexpr size_t kKeyBytes = 32;

// Sealed bytes are the mark, the initialisation vector, the cipher text and a tag over those three. The mark tells
// them from a plain document.
constexpr std::string_view kMark = "BID1";
constexpr size_t kHeadBytes = kMark.size() + Crypt::kAesBlockSize;
constexpr size_t kTagBytes = 32;

std::string CipherKey(std::string_view key) {
    return Crypt::HmacSha256(key, "cipher");
}

std::string Tag(std::string_view key, std::string_view bytes) {
    return Crypt::HmacSha256(Crypt::HmacSha256(key, "tag"), bytes);
}

}  // namespace

std::string Seal(std::string_view document) {
    std::optional<std::string> key = CredentialStore::Find(kKeyName);
    if (!key) {
        key = Crypt::RandomBytes(kKeyBytes);
        CredentialStore::Set(kKeyName, *key);
    }
    const std::string iv = Crypt::RandomBytes(Crypt::kAesBlockSize);
    const std::string body = std::string(kMark) + iv + Crypt::AesCbcEncrypt(CipherKey(*key), iv, document);
    return body + Tag(*key, body);
}

std::string Open(std::string_view sealed) {
    if (!sealed.starts_with(kMark) || sealed.size() < kHeadBytes + kTagBytes) {
        throw CryptographicException("The identity is in no known format");
    }
    const std::string_view body = sealed.substr(0, sealed.size() - kTagBytes);
    const std::optional<std::string> key = CredentialStore::Find(kKeyName);
    if (!key || !Crypt::SecretsEqual(Tag(*key, body), sealed.substr(body.size()))) {
        throw CryptographicException("The identity cannot be decrypted");
    }
    const std::string_view iv = body.substr(kMark.size(), Crypt::kAesBlockSize);
    return Crypt::AesCbcDecrypt(CipherKey(*key), iv, body.substr(kHeadBytes));
}

}  // namespace Brantel::Auth::IdentityCipher
