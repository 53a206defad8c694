#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Operations on UTF-8 text that do not depend on a culture. A malformed byte reads as U+FFFD. Functions that return a
/// view point into their argument.
namespace Brantel::Strings {

constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Reads the code point at `offset`, which must be inside the text, and moves `offset` past it.
char32_t NextCodePoint(std::string_view text, size_t& offset);
void AppendCodePoint(std::string& text, char32_t codePoint);
bool IsValidUtf8(std::string_view text);

std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string FromUtf16(std::u16string_view text);
std::string FromUtf32(std::u32string_view text);

size_t CodePointCount(std::string_view text);
/// The length in UTF-16 units, which is what limits on the length of a text count.
size_t Utf16Length(std::string_view text);
/// The longest start or end of at most `units` UTF-16 units; a character is never cut in two.
std::string_view Utf16Prefix(std::string_view text, size_t units);
std::string_view Utf16Suffix(std::string_view text, size_t units);
std::string_view WithoutByteOrderMark(std::string_view text);

/// Case is mapped one code point at a time.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// A form in which texts that differ only in case are equal.
std::string FoldCase(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// Negative, zero or positive, by folded code points. For an order that people expect, see `Culture::Compare`.
int CompareIgnoreCase(std::string_view a, std::string_view b);
size_t HashIgnoreCase(std::string_view text);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Orders the keys of a `std::map` or `std::set` ignoring case.
struct LessIgnoreCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return CompareIgnoreCase(a, b) < 0; }
};

/// These remove Unicode white space, or else the given ASCII characters.
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);
std::string_view Trim(std::string_view text, std::string_view characters);
std::string_view TrimStart(std::string_view text, std::string_view characters);
std::string_view TrimEnd(std::string_view text, std::string_view characters);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

enum class EmptyParts { Keep, Remove };
/// An empty text has one empty part.
std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty = EmptyParts::Keep);

/// Joins any range of texts.
template <class Range = std::vector<std::string>>
std::string Join(const Range& parts, std::string_view separator) {
    std::string result;
    std::string_view gap;
    for (const auto& part : parts) {
        result.append(gap).append(part);
        gap = separator;
    }
    return result;
}

/// Replaces every occurrence. An empty `from` matches nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Pads to `width` UTF-16 units.
std::string PadLeft(std::string_view text, size_t width, char padding = ' ');
std::string PadRight(std::string_view text, size_t width, char padding = ' ');

/// These read the whole text, allowing white space around it and a sign. Anything else, or overflow, gives nothing.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<uint64_t> ParseUInt64(std::string_view text);
/// With a point and an optional exponent; also "NaN" and "Infinity".
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

/// Escapes all but the unreserved characters of RFC 3986.
std::string PercentEncode(std::string_view text);
/// Leaves "+" and malformed escapes as they are.
std::string PercentDecode(std::string_view text);

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view digits);

}  // namespace Brantel::Strings
