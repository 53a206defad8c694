/*
 * Splits, cuts and re-cases UTF-8 text. Slice checks its bounds and leaves the cutting to
 * SafeSubString, which clamps instead and works on a UTF-16 copy.
 */
#include "core/text/string_utility.h"

#include <algorithm>
#include <cstdint>

#include "platform/base/errors.h"
#include "platform/base/text.h"

namespace Brantel {
namespace {

bool IsLowSurrogate(char16_t unit) {
    return (unit & 0xFC00) == 0xDC00;
}

std::string MapFirstCharacter(std::string_view text, std::string (*map)(std::string_view)) {
    if (text.empty()) return {};
    size_t length = 0;
    // Moves length past the whole first character, so one of several bytes reaches the mapping
    // intact.
    Strings::NextCodePoint(text, length);
    return map(text.substr(0, length)).append(text.substr(length));
}

}  // namespace

std::vector<std::string> StringUtility::SplitStringOnNewlines(std::string_view source) {
    // Pairs go first; otherwise "a\r\nb" would become "a\n\nb" and gain an empty line.
    return Strings::Split(Strings::Replace(Strings::Replace(source, "\r\n", "\n"), "\r", "\n"), '\n');
}

std::string StringUtility::SafeSubString(std::string_view value, int start, int count) {
    const std::u16string units = Strings::ToUtf16(value);
    const auto length = static_cast<int64_t>(units.size());
    int64_t first = std::max(start, 0);
    // Summed in 64 bits, as start + count could overflow an int. A start of -2 with a count of 5
    // ends at 3 and keeps units 0 to 2.
    int64_t end = std::min(static_cast<int64_t>(start) + count, length);
    if (end <= first) return {};

    // A pair belongs to the window that holds its first half: a start inside it skips the rest,
    // and an end inside it takes the rest in.
    if (IsLowSurrogate(units[first]) && ++first == end) return {};
    if (end < length && IsLowSurrogate(units[end])) ++end;
    return Strings::FromUtf16(std::u16string_view(units).substr(first, end - first));
}

std::string StringUtility::Slice(std::string_view source, int start, int end) {
    const auto length = static_cast<int>(Strings::Utf16Length(source));
    // With 5 units, an end of -1 becomes 4.
    if (end < 0) end += length;
    if (start < 0 || end < start || end > length) throw ArgumentOutOfRangeException("The slice is outside the text.");
    return SafeSubString(source, start, end - start);
}

std::string StringExtensions::ToCamelCase(std::string_view text) {
    return MapFirstCharacter(text, &Strings::ToLower);
}

std::string StringExtensions::ToPascalCase(std::string_view text) {
    return MapFirstCharacter(text, &Strings::ToUpper);
}

bool StringExtensions::IsEqualsIgnoreCasing(std::string_view text, std::string_view other) {
    return Strings::EqualsIgnoreCase(text, other);
}

}  // namespace Brantel
