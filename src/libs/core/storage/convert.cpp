/*
 * Converts between bytes, UTF-8 text and streams, with ICU doing the work for other encodings.
 * Decoding drains the stream and looks for a byte-order mark first; only without one does the
 * caller's encoding, or else UTF-8, apply.
 */
#include "libs/core/storage/convert.h"

#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <iterator>

#include <fmt/core.h>
#include <sstream>
#include <string_view>

#include "platform/base/errors.h"

namespace Brantel::Convert {

std::unique_ptr<std::iostream> ToStream(std::string bytes) {
    return std::make_unique<std::stringstream>(std::move(bytes));
}

std::unique_ptr<std::iostream> ToStream(std::string_view value, std::string_view encoding) {
    const std::string name(encoding);
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(name.c_str(), &status);
    if (U_FAILURE(status)) throw ArgumentException(fmt::format("'{}' is no known encoding.", encoding));
    const icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(value.data(), CheckedCast<std::int32_t>(value.size())));
    std::string bytes(
        static_cast<std::size_t>(UCNV_GET_MAX_BYTES_FOR_STRING(text.length(), ucnv_getMaxCharSize(converter))), '\0');
    const std::int32_t size = ucnv_fromUChars(converter, bytes.data(), CheckedCast<std::int32_t>(bytes.size()),
                                              text.getBuffer(), text.length(), &status);
    // Closed before the status is examined, so that the throw below does not leave it open.
    ucnv_close(converter);
    if (U_FAILURE(status)) throw ArgumentException(fmt::format("'{}' cannot hold this text.", encoding));
    bytes.resize(static_cast<std::size_t>(size));
    return ToStream(std::move(bytes));
}

std::string ToBytes(std::istream& stream) {
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::string ToString(std::string bytes) {
    const auto size = CheckedCast<std::int32_t>(bytes.size());
    std::int32_t markSize = 0;
    UErrorCode status = U_ZERO_ERROR;
    const char* detected = ucnv_detectUnicodeSignature(bytes.data(), size, &markSize, &status);
    const std::string_view encoding = detected != nullptr ? detected : "";
    if (encoding == "UTF-8") return bytes.substr(markSize);
    // Bytes without a mark are returned unchanged, as are those with one of the rarer signatures
    // that ICU also detects.
    if (!encoding.starts_with("UTF-16") && !encoding.starts_with("UTF-32")) return bytes;

    std::string text;
    // The mark is skipped before decoding: FF FE 41 00 gives a mark of 2 bytes and UTF-16LE, and
    // 41 00 becomes "A".
    return icu::UnicodeString(bytes.data() + markSize, size - markSize, detected).toUTF8String(text);
}

std::string ToString(std::istream& stream) {
    return ToString(ToBytes(stream));
}

std::string ToString(std::istream& stream, std::string_view encoding) {
    std::string bytes = ToBytes(stream);
    const auto size = CheckedCast<std::int32_t>(bytes.size());
    std::int32_t markSize = 0;
    UErrorCode status = U_ZERO_ERROR;
    if (ucnv_detectUnicodeSignature(bytes.data(), size, &markSize, &status) != nullptr)
        return ToString(std::move(bytes));

    const std::string name(encoding);
    status = U_ZERO_ERROR;
    // Opened only to test the name. The string constructor below reports no error, and an unknown
    // encoding would come out as empty text.
    UConverter* converter = ucnv_open(name.c_str(), &status);
    if (U_FAILURE(status)) throw ArgumentException(fmt::format("'{}' is no known encoding.", encoding));
    ucnv_close(converter);
    std::string text;
    return icu::UnicodeString(bytes.data(), size, name.c_str()).toUTF8String(text);
}

}  // namespace Brantel::Convert
