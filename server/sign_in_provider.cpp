/*
 * Signs sign-in tickets with an Ed25519 key and checks their signatures, either with the key pair
 * held here or with a public key fetched over HTTP. The local side loads or makes the private key
 * once, in the constructor, and derives the public half from it, so only the private bytes are
 * stored. Both kinds of key end in the same check, which compares the hex signature of a ticket
 * with the text that the ticket gives for signing. The remote side keeps the last fetched key
 * under a mutex and replaces it when a ticket fails.
 */
#include "server/sign_in_provider.h"

#include <openssl/evp.h>

#include <limits>

#include <nlohmann/json.hpp>

#include "libs/core/crypt/base64.h"
#include "platform/assets/files.h"
#include "platform/assets/stored_files.h"
#include "platform/base/diagnostics.h"
#include "platform/base/errors.h"
#include "platform/base/text.h"
#include "platform/device/http_transfer.h"

namespace Brantel::Server {
namespace {

constexpr size_t kKeyBytes = 32;
/// A key file is its bytes alone; one that is larger is damaged, and is not read.
constexpr std::uintmax_t kLargestKeyFileBytes = 4 * 1024;
// Counted in raw bytes; a ticket carries the signature in hex, so 64 bytes become 128 digits
// there.
constexpr size_t kSignatureBytes = 64;

// `length` goes in as the room in the buffer and comes back as the bytes written, so both it and
// the return code are checked.
std::string RawKey(EVP_PKEY* key, bool isPrivate) {
    std::string bytes(kKeyBytes, '\0');
    size_t length = bytes.size();
    unsigned char* out = reinterpret_cast<unsigned char*>(bytes.data());
    const int done =
        isPrivate ? EVP_PKEY_get_raw_private_key(key, out, &length) : EVP_PKEY_get_raw_public_key(key, out, &length);
    if (done != 1 || length != kKeyBytes) throw IOException("The sign-in key cannot be read out");
    return bytes;
}

// The caller owns the returned key and must free it, or hand it to a `KeyPointer`. OpenSSL gives
// null for raw bytes of the wrong length, which becomes the exception here.
EVP_PKEY* KeyOf(bool isPrivate, std::string_view raw) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(raw.data());
    EVP_PKEY* key = isPrivate ? EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, bytes, raw.size())
                              : EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, bytes, raw.size());
    if (key == nullptr) throw IOException("The sign-in key cannot be made");
    return key;
}

/// The key's private bytes, made and kept if the folder has none. A damaged key is replaced: the tickets and sessions
/// that it signed are then refused, and their players sign in again.
std::string LoadOrMakeKey(const std::filesystem::path& file) {
    // A missing file is the normal first start and passes without a warning. Exceptions other than
    // these two leave the function, so a key that merely could not be read is not overwritten.
    try {
        std::string bytes = Files::ReadStored(file, kLargestKeyFileBytes);
        if (bytes.size() == kKeyBytes) return bytes;
        Diagnostics::Warning("The sign-in key is damaged; a new one replaces it");
    } catch (const FileNotFoundException&) {
    } catch (const DamagedFileException&) {
        Diagnostics::Warning("The sign-in key is damaged; a new one replaces it");
    }
    EVP_PKEY* made = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    if (made == nullptr) throw IOException("A sign-in key cannot be made");
    std::string bytes;
    // `made` is a bare pointer, so it has to be freed on the throwing path as well as on the
    // normal one.
    try {
        bytes = RawKey(made, true);
    } catch (...) {
        EVP_PKEY_free(made);
        throw;
    }
    EVP_PKEY_free(made);
    // Stored before it is returned: if the write throws, no ticket gets signed with a key that the
    // next start would not find.
    Files::WriteAtomically(file, bytes);
    return bytes;
}

}  // namespace

void SignInKey::KeyDeleter::operator()(evp_pkey_st* key) const {
    EVP_PKEY_free(key);
}

SignInKey::KeyPointer SignInKey::VerifyingKey(std::string_view publicKey) {
    return KeyPointer(KeyOf(false, publicKey));
}

// Text that is not hex, or that decodes to another length than 64 bytes, is refused before OpenSSL
// is called. The digest argument stays null because Ed25519 does its own hashing and takes the
// whole text in one call.
bool SignInKey::IsSignedWith(evp_pkey_st* key, const SignInTicket& ticket) {
    const std::optional<std::string> signature = Strings::FromHex(ticket.signature);
    if (!signature || signature->size() != kSignatureBytes) return false;
    const std::string text = ticket.SignedText();
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    const bool isGood =
        context != nullptr && EVP_DigestVerifyInit(context, nullptr, nullptr, nullptr, key) == 1 &&
        EVP_DigestVerify(context, reinterpret_cast<const unsigned char*>(signature->data()), signature->size(),
                         reinterpret_cast<const unsigned char*>(text.data()), text.size()) == 1;
    EVP_MD_CTX_free(context);
    return isGood;
}

// The order matters: the public bytes are read out of the private key, and the verifying key is
// built from them. OpenSSL holds its own copy of the private bytes, so the local string can be
// wiped once the key exists.
SignInProvider::SignInProvider(const std::filesystem::path& folder) {
    std::string secret = LoadOrMakeKey(folder / kKeyFile);
    _privateKey.reset(KeyOf(true, secret));
    OPENSSL_cleanse(secret.data(), secret.size());
    _publicKey = RawKey(_privateKey.get(), false);
    _verifyingKey = VerifyingKey(_publicKey);
}

SignInProvider::~SignInProvider() = default;

// PBKDF2 with HMAC-SHA-256, giving 32 raw bytes. The same secret and salt give the same digest, so
// changing the rounds or the length makes digests kept earlier stop matching. The sizes are
// checked first because OpenSSL takes them as `int`.
std::string SignInProvider::SecretDigest(std::string_view secret, std::string_view salt) {
    constexpr int kRounds = 20'000;
    std::string digest(kKeyBytes, '\0');
    const bool done =
        secret.size() <= std::numeric_limits<int>::max() && salt.size() <= std::numeric_limits<int>::max() &&
        PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), kRounds,
                          EVP_sha256(), static_cast<int>(digest.size()),
                          reinterpret_cast<unsigned char*>(digest.data())) == 1;
    if (!done) throw IOException("A sign-in secret cannot be digested");
    return digest;
}

// `SignedText` must give the same text before and after `signature` is set, as the check calls it
// on the signed ticket. The ticket is changed only once signing has succeeded.
void SignInProvider::Sign(SignInTicket& ticket) const {
    const std::string text = ticket.SignedText();
    std::string signature(kSignatureBytes, '\0');
    size_t length = signature.size();
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    const bool signedIt = context != nullptr &&
                          EVP_DigestSignInit(context, nullptr, nullptr, nullptr, _privateKey.get()) == 1 &&
                          EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &length,
                                         reinterpret_cast<const unsigned char*>(text.data()), text.size()) == 1;
    EVP_MD_CTX_free(context);
    if (!signedIt || length != kSignatureBytes) throw IOException("A sign-in ticket cannot be signed");
    ticket.signature = Strings::ToHex(signature);
}

bool SignInProvider::HasSigned(const SignInTicket& ticket) const {
    return IsSignedWith(_verifyingKey.get(), ticket);
}

PublishedSignInKey::Fetch PublishedSignInKey::FromUrl(std::string url) {
    return [url = std::move(url)]() -> std::optional<std::string> {
        try {
            const HttpResponse response = TransferBlocking({.method = "GET", .url = url});
            if (!response.IsSuccess()) return std::nullopt;
            // With exceptions turned off, a malformed body parses to a discarded value, which the
            // `is_object` test then turns away.
            const nlohmann::json answer = nlohmann::json::parse(response.body, nullptr, false);
            if (!answer.is_object() || answer.value("algorithm", "") != "Ed25519") return std::nullopt;
            return Base64::Decode(answer.value("key", ""));
        } catch (const Exception& error) {
            Diagnostics::Warning("The sign-in services' key cannot be fetched: " + error.Message());
            return std::nullopt;
        }
    };
}

// The lock is held through the fetch, so threads that arrive meanwhile wait and then try the new
// key first. A failed fetch leaves the old key in place, and later tickets can still pass with it.
bool PublishedSignInKey::HasSigned(const SignInTicket& ticket) const {
    const std::lock_guard lock(_mutex);
    if (_key && IsSignedWith(_key.get(), ticket)) return true;
    KeyPointer fetched = FetchKey();
    if (!fetched) return false;
    _key = std::move(fetched);
    return IsSignedWith(_key.get(), ticket);
}

SignInKey::KeyPointer PublishedSignInKey::FetchKey() const {
    const std::optional<std::string> raw = _fetch();
    // Bytes of the wrong length and bytes that OpenSSL rejects both count as no key, so a bad
    // answer refuses the ticket instead of throwing.
    if (!raw || raw->size() != kKeyBytes) return nullptr;
    try {
        return VerifyingKey(*raw);
    } catch (const IOException&) {
        return nullptr;
    }
}

}  // namespace Brantel::Server
