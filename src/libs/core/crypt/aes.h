#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

struct evp_cipher_ctx_st;

namespace Brantel {
namespace Crypt {

constexpr std::size_t kAesBlockSize = 16;

/// AES in CBC mode with PKCS #7 padding. The key has 16, 24 or 32 bytes, and an empty `iv` is all zeros.
/// A wrong size throws `ArgumentException`; data that does not decrypt throws `CryptographicException`.
std::string AesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain);
std::string AesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher);

}  // namespace Crypt

/// AES in counter mode, the whole block being one big-endian counter. Encrypting and decrypting are the same.
class CounterModeCryptoTransform {
public:
    CounterModeCryptoTransform(std::string_view key, std::string_view counter);

    /// Transforms the next bytes in place; pieces may have any size.
    void TransformBlock(std::span<char> bytes);
    /// Skips keystream. It cannot go back.
    void Seek(std::int64_t distance);

private:
    std::unique_ptr<evp_cipher_ctx_st, void (*)(evp_cipher_ctx_st*)> _context;
};

}  // namespace Brantel
