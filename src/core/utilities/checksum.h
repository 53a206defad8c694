#pragma once

#include <string>
#include <string_view>

#include "libs/core/crypt/digests.h"
#include "platform/base/text.h"

/// The digests of bytes or of text, as raw bytes.
namespace Brantel::Checksum {

/// How a text, held as UTF-8, is turned into the bytes that are digested.
using TextEncoding = std::string (*)(std::string_view text);

namespace Encodings {
/// Without a byte-order mark; what a null encoding means.
inline std::string Utf8(std::string_view text) {
    return std::string(text);
}
/// Little-endian, without a byte-order mark.
std::string Utf16(std::string_view text);
std::string Utf32(std::string_view text);
}  // namespace Encodings

inline std::string ComputeSHA1(std::string_view data) {
    return Crypt::Sha1(data);
}
inline std::string ComputeMD5(std::string_view data) {
    return Crypt::Md5(data);
}
inline std::string ComputeSHA256(std::string_view data) {
    return Crypt::Sha256(data);
}

/// The digest of the text's bytes in the encoding; null means UTF-8.
inline std::string ComputeSHA1(std::string_view text, TextEncoding encoding) {
    return ComputeSHA1(encoding != nullptr ? encoding(text) : std::string(text));
}
inline std::string ComputeMD5(std::string_view text, TextEncoding encoding) {
    return ComputeMD5(encoding != nullptr ? encoding(text) : std::string(text));
}
inline std::string ComputeSHA256(std::string_view text, TextEncoding encoding) {
    return ComputeSHA256(encoding != nullptr ? encoding(text) : std::string(text));
}

}  // namespace Brantel::Checksum
