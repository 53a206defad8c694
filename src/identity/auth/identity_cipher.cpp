#include "identity/auth/identity_cipher.h"

#include "libs/core/crypt/aes.h"
#include "libs/core/crypt/digests.h"
#include "platform/base/diagnostics.h"
#include "platform/base/errors.h"
#include "platform/sdk/credential_store.h"

namespace Brantel::Auth::IdentityCipher {
namespace {

constexpr std::string_view kKeyName = "AuthIdentityKey";
/// A second copy of the key, which never changes once it is made: it stands in for a key that is lost or damaged.
constexpr std::string_view kKeyCopyName = "AuthIdentityKey.previous";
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

/// Nothing for a copy that is missing, cannot be read or is no key: the other copy then stands in for it. A failure
/// that escaped here ended the start's sign-in with the other copy whole, at every start. The first failure to read
/// is kept in `unreadable`.
std::optional<std::string> FindKey(std::string_view name, std::exception_ptr& unreadable) {
    std::optional<std::string> key;
    try {
        key = CredentialStore::Find(name);
    } catch (const IOException& error) {
        Diagnostics::Warning("A copy of the identity's key cannot be read: " + error.Message());
        if (!unreadable) unreadable = std::current_exception();
    }
    if (key && key->size() != kKeyBytes) return std::nullopt;
    return key;
}

/// A failure is logged: the key is still at hand, and the next start tries again.
void StoreKey(std::string_view name, const std::string& key) {
    try {
        CredentialStore::Set(name, key);
    } catch (const IOException& error) {
        Diagnostics::Warning("The identity's key could not be kept: " + error.Message());
    }
}

void RestoreKey(const std::string& copy) {
    Diagnostics::Warning("The identity's key is lost or damaged; it is restored from its copy");
    StoreKey(kKeyName, copy);
}

/// Whether the tag fits the body under the key.
bool IsSealedWith(const std::optional<std::string>& key, std::string_view body, std::string_view tag) {
    return key && Crypt::SecretsEqual(Tag(*key, body), tag);
}

}  // namespace

std::string Seal(std::string_view document) {
    // A key that cannot be read is replaced, as a lost one is: the document is sealed anew with whichever key serves.
    std::exception_ptr unreadable;
    std::optional<std::string> key = FindKey(kKeyName, unreadable);
    if (!key) {
        key = FindKey(kKeyCopyName, unreadable);
        if (key) {
            RestoreKey(*key);
        } else {
            key = Crypt::RandomBytes(kKeyBytes);
            CredentialStore::Set(kKeyName, *key);
            CredentialStore::Set(kKeyCopyName, *key);
        }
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
    const std::string_view tag = sealed.substr(body.size());
    std::exception_ptr unreadable;
    std::optional<std::string> key = FindKey(kKeyName, unreadable);
    const std::optional<std::string> copy = FindKey(kKeyCopyName, unreadable);
    if (IsSealedWith(key, body, tag)) {
        // A key of an earlier edition, which kept no copy, gets one once it has proved good.
        if (!copy) StoreKey(kKeyCopyName, *key);
    } else if (IsSealedWith(copy, body, tag)) {
        RestoreKey(*copy);
        key = copy;
    } else {
        // A key that may be read again later is no lost key: the identity is not given up for it.
        if (unreadable) std::rethrow_exception(unreadable);
        throw CryptographicException("The identity cannot be decrypted");
    }
    const std::string_view iv = body.substr(kMark.size(), Crypt::kAesBlockSize);
    return Crypt::AesCbcDecrypt(CipherKey(*key), iv, body.substr(kHeadBytes));
}

}  // namespace Brantel::Auth::IdentityCipher
