#include "server/sign_in_provider.h"

#include <openssl/evp.h>

#include "platform/assets/files.h"
#include "platform/base/diagnostics.h"
#include "platform/base/errors.h"
#include "platform/base/text.h"

namespace Brantel::Server {
namespace {

constexpr size_t kKeyBytes = 32;
constexpr size_t kSignatureBytes = 64;

std::string RawKey(EVP_PKEY* key, bool isPrivate) {
    std::string bytes(kKeyBytes, '\0');
    size_t length = bytes.size();
    unsigned char* out = reinterpret_cast<unsigned char*>(bytes.data());
    const int done =
        isPrivate ? EVP_PKEY_get_raw_private_key(key, out, &length) : EVP_PKEY_get_raw_public_key(key, out, &length);
    if (done != 1 || length != kKeyBytes) throw IOException("The sign-in key cannot be read out");
    return bytes;
}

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
    try {
        std::string bytes = Files::Read(file);
        if (bytes.size() == kKeyBytes) return bytes;
        Diagnostics::Warning("The sign-in key is damaged; a new one replaces it");
    } catch (const FileNotFoundException&) {
    }
    EVP_PKEY* made = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    if (made == nullptr) throw IOException("A sign-in key cannot be made");
    std::string bytes;
    try {
        bytes = RawKey(made, true);
    } catch (...) {
        EVP_PKEY_free(made);
        throw;
    }
    EVP_PKEY_free(made);
    Files::WriteAtomically(file, bytes);
    return bytes;
}

}  // namespace

void SignInProvider::KeyDeleter::operator()(evp_pkey_st* key) const {
    EVP_PKEY_free(key);
}

SignInProvider::SignInProvider(const std::filesystem::path& folder) {
    std::string secret = LoadOrMakeKey(folder / kKeyFile);
    _privateKey.reset(KeyOf(true, secret));
    OPENSSL_cleanse(secret.data(), secret.size());
    _publicKey = RawKey(_privateKey.get(), false);
    _verifyingKey.reset(KeyOf(false, _publicKey));
}

SignInProvider::~SignInProvider() = default;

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
    const std::optional<std::string> signature = Strings::FromHex(ticket.signature);
    if (!signature || signature->size() != kSignatureBytes) return false;
    const std::string text = ticket.SignedText();
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    const bool isGood =
        context != nullptr && EVP_DigestVerifyInit(context, nullptr, nullptr, nullptr, _verifyingKey.get()) == 1 &&
        EVP_DigestVerify(context, reinterpret_cast<const unsigned char*>(signature->data()), signature->size(),
                         reinterpret_cast<const unsigned char*>(text.data()), text.size()) == 1;
    EVP_MD_CTX_free(context);
    return isGood;
}

}  // namespace Brantel::Server
