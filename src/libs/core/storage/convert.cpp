#include "libs/core/storage/convert.h"

#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <iterator>
#include <sstream>
#include <string_view>

#include "platform/base/errors.h"

namespace Brantel::Convert {

std::unique_ptr<std::iostream> ToStream(std::string bytes) {
    return std::make_unique<std::stringstream>(std::move(bytes));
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
    if (!encoding.starts_with("UTF-16") && !encoding.starts_with("UTF-32")) return bytes;

    std::string text;
    return icu::UnicodeString(bytes.data() + markSize, size - markSize, detected).toUTF8String(text);
}

std::string ToString(std::istream& stream) {
    return ToString(ToBytes(stream));
}

}  // namespace Brantel::Convert
