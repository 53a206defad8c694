/*
 * Converts between bytes and Base64 with OpenSSL's block functions. `Decode` does its own
 * validation first and works out the padding, which OpenSSL does not take off the result. The URL
 * forms only translate the alphabet and padding around the standard pair.
 */
#include "libs/core/crypt/base64.h"

#include <openssl/evp.h>

#include <algorithm>

#include "libs/core/crypt/openssl_bytes.h"

namespace Brantel::Base64 {

using namespace Crypt::Detail;

std::string Encode(std::string_view bytes) {
    // Every 3 bytes, or part of them, take 4 characters, and the extra one holds the terminator
    // that OpenSSL writes. For 4 bytes the buffer has 9 characters and is cut to 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), SizeOf(bytes)));
    return text;
}

std::string Decode(std::string_view text) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // Whatever follows the leading alphabet characters must be padding: at most two characters,
    // all "=".
    const std::size_t digits = std::min(packed.find_first_not_of(kAlphabet), packed.size());
    const std::size_t padding = packed.size() - digits;
    if (packed.size() % 4 != 0 || padding > 2 || packed.find_first_not_of('=', digits) != std::string::npos) {
        throw FormatException("The text is not Base64.");
    }

    std::string bytes(packed.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Out(bytes), In(packed), SizeOf(packed));
    // OpenSSL decodes padding as zero bytes. "QQ==" yields 3 bytes, of which 1 remains.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string EncodeUrl(std::string_view bytes) {
    std::string text = Encode(bytes);
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    std::erase(text, '=');
    return text;
}

std::string DecodeUrl(std::string_view text) {
    std::string standard(text);
    std::ranges::replace(standard, '-', '+');
    std::ranges::replace(standard, '_', '/');
    // Restores the padding: 6 characters gain two, 8 gain none. A length of 5 would gain three,
    // which `Decode` rejects.
    standard.append((4 - standard.size() % 4) % 4, '=');
    return Decode(standard);
}

}  // namespace Brantel::Base64
