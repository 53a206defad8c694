#include "libs/core/crypt/digests.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "libs/core/crypt/openssl_bytes.h"

namespace Brantel::Crypt {

using namespace Detail;

namespace {

std::string DigestOf(std::string_view bytes, const EVP_MD* algorithm) {
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    Check(EVP_Digest(In(bytes), bytes.size(), Out(digest), nullptr, algorithm, nullptr) == 1, "The digest failed.");
    return digest;
}

}  // namespace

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
    return a.size() == b.size() && CRYPTO_memcmp(In(a), In(b), a.size()) == 0;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Check(RAND_bytes(Out(bytes), SizeOf(bytes)) == 1, "No random bytes are available.");
    return bytes;
}

}  // namespace Brantel::Crypt
