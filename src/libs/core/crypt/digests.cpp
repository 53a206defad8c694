/*
 * Wraps OpenSSL's digests, HMAC and random generator, returning raw bytes rather than hex text.
 * The one-shot digests share `DigestOf`, while `Sha1Digest` keeps a context between calls.
 * Failures reported by OpenSSL go through `Check`, so a buffer that was not filled is not
 * returned.
 */
#include "libs/core/crypt/digests.h"

#include <optional>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "libs/core/crypt/openssl_bytes.h"

namespace Brantel::Crypt {

using namespace Detail;

namespace {

std::string DigestOf(std::string_view bytes, const EVP_MD* algorithm) {
    // The algorithm supplies the size, so the buffer fits whatever it writes: 16 bytes for MD5, 20
    // for SHA-1, 32 for SHA-256.
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    Check(EVP_Digest(In(bytes), bytes.size(), Out(digest), nullptr, algorithm, nullptr) == 1, "The digest failed.");
    return digest;
}

}  // namespace

struct Sha1Digest::State {
    State() : context(EVP_MD_CTX_new()) {
        Check(context != nullptr && EVP_DigestInit_ex(context, EVP_sha1(), nullptr) == 1, "The digest failed.");
    }
    ~State() { EVP_MD_CTX_free(context); }

    EVP_MD_CTX* context;
    // Empty while updates are accepted; once set, it marks the digest as finished.
    std::optional<std::string> digest;
};

Sha1Digest::Sha1Digest() : _state(std::make_unique<State>()) {}

// Defined here because `State` must be complete for the `unique_ptr` to delete it.
Sha1Digest::~Sha1Digest() = default;

void Sha1Digest::Update(std::string_view bytes) {
    Check(!_state->digest, "The digest is finished.");
    Check(EVP_DigestUpdate(_state->context, In(bytes), bytes.size()) == 1, "The digest failed.");
}

std::string Sha1Digest::Finish() {
    // An OpenSSL context can be finalised only once, so the result is kept and repeated calls
    // return the copy.
    if (!_state->digest) {
        std::string digest(EVP_MD_get_size(EVP_sha1()), '\0');
        Check(EVP_DigestFinal_ex(_state->context, Out(digest), nullptr) == 1, "The digest failed.");
        _state->digest = std::move(digest);
    }
    return *_state->digest;
}

std::string Md5(std::string_view bytes) {
    return DigestOf(bytes, EVP_md5());
}

std::string Sha1(std::string_view bytes) {
    return DigestOf(bytes, EVP_sha1());
}

std::string Sha256(std::string_view bytes) {
    return DigestOf(bytes, EVP_sha256());
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    std::string code(EVP_MD_get_size(EVP_sha256()), '\0');
    Check(HMAC(EVP_sha256(), In(key), SizeOf(key), In(bytes), bytes.size(), Out(code), nullptr) != nullptr,
          "The authentication code failed.");
    return code;
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    // The sizes must match before the contents are compared, because `CRYPTO_memcmp` reads the
    // same number of bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(In(a), In(b), a.size()) == 0;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // The string is still all zeros at this point, so a failure must throw instead of returning
    // it.
    Check(RAND_bytes(Out(bytes), SizeOf(bytes)) == 1, "No random bytes are available.");
    return bytes;
}

}  // namespace Brantel::Crypt
