/*
 * Runs AES through OpenSSL's EVP interface. Both modes begin in `StartCipher`, which derives the
 * cipher from the key's size. CBC handles a whole message in one call and discards its context,
 * while counter mode keeps the context, so successive calls continue the same keystream.
 */
#include "libs/core/crypt/aes.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>

#include "libs/core/crypt/openssl_bytes.h"

namespace Brantel {

using namespace Crypt::Detail;

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)>;

enum class Direction { Decrypt = 0, Encrypt = 1 };

CipherContext StartCipher(std::string_view mode, std::string_view key, std::string_view iv, Direction direction) {
    // The key size selects the cipher: 16 bytes give "aes-128-cbc" or "aes-128-ctr". A size such
    // as 17 gives a name that OpenSSL does not know, hence the null.
    const EVP_CIPHER* cipher = EVP_get_cipherbyname(fmt::format("aes-{}-{}", key.size() * 8, mode).c_str());
    if (cipher == nullptr) throw ArgumentException(fmt::format("An AES key cannot have {} bytes.", key.size()));
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    Check(context && EVP_CipherInit(context.get(), cipher, In(key), In(iv), static_cast<int>(direction)) == 1,
          "The cipher could not be started.");
    return context;
}

std::string RunCbc(std::string_view key, std::string_view iv, std::string_view input, Direction direction) {
    const std::string block = iv.empty() ? std::string(Crypt::kAesBlockSize, '\0') : std::string(iv);
    // OpenSSL receives only a pointer to the vector and reads a full block from it, so the size
    // has to be checked before the cipher starts.
    if (block.size() != Crypt::kAesBlockSize) throw ArgumentException("The initialisation vector must be one block.");
    const CipherContext context = StartCipher("cbc", key, block, direction);

    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 plain bytes become 32 within a
    // buffer of 36, and 16 become 32 exactly.
    std::string output(input.size() + Crypt::kAesBlockSize, '\0');
    int bodySize = 0;
    int tailSize = 0;
    // The final step writes the padded last block or, when decrypting, checks and strips the
    // padding. It continues where the update stopped, hence the offset.
    Check(EVP_CipherUpdate(context.get(), Out(output), &bodySize, In(input), SizeOf(input)) == 1 &&
              EVP_CipherFinal_ex(context.get(), Out(output) + bodySize, &tailSize) == 1,
          "The data is damaged, or the key is wrong.");
    output.resize(bodySize + tailSize);
    return output;
}

std::string_view CheckedCounter(std::string_view counter) {
    if (counter.size() == Crypt::kAesBlockSize) return counter;
    throw ArgumentException(fmt::format("Counter size must be same as block size (actual: {}, expected: {})",
                                        counter.size(), Crypt::kAesBlockSize));
}

}  // namespace

std::string Crypt::AesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain) {
    return RunCbc(key, iv, plain, Direction::Encrypt);
}

std::string Crypt::AesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher) {
    return RunCbc(key, iv, cipher, Direction::Decrypt);
}

// Counter mode only combines the data with a keystream, so the encrypting direction also serves
// for decryption.
CounterModeCryptoTransform::CounterModeCryptoTransform(std::string_view key, std::string_view counter)
    : _context(StartCipher("ctr", key, CheckedCounter(counter), Direction::Encrypt)) {}

void CounterModeCryptoTransform::TransformBlock(std::span<char> bytes) {
    if (bytes.empty()) return;
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    int written = 0;
    // The context remembers its place inside a block, so 10 bytes followed by 6 give the same
    // result as 16 at once.
    Check(EVP_CipherUpdate(_context.get(), data, &written, data, CheckedCast<int>(bytes.size())) == 1,
          "The cipher failed.");
}

void CounterModeCryptoTransform::Seek(std::int64_t distance) {
    std::array<char, 4096> scratch{};
    // Keystream is skipped by transforming throwaway bytes, so the cost grows with the distance.
    // For 10000 the pieces are 4096, 4096 and 1808; zero or less does nothing.
    for (; distance > 0; distance -= std::ssize(scratch)) {
        TransformBlock(std::span(scratch).first(std::min<std::size_t>(distance, scratch.size())));
    }
}

}  // namespace Brantel
