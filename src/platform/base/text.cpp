/*
 * Handles text as UTF-8, walking it by code point with ICU wherever characters matter and by byte
 * elsewhere. A malformed sequence normally reads as the replacement character, while validation
 * and white space trimming look at the decoder's raw result. Lengths for prefixes, suffixes and
 * padding are counted in UTF-16 units, not bytes. Functions that return a view give a part of the
 * caller's text, which must outlive it. Parsers return no value for bad input instead of throwing.
 */
#include "platform/base/text.h"

#include <algorithm>
#include <charconv>

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace Brantel::Strings {
namespace {

constexpr char32_t kFirstNonAscii = 0x80;

/// Negative for a malformed sequence.
UChar32 Decode(std::string_view text, size_t& offset) {
    // `offset` must be below the text's size. Each call moves it by at least one byte, even on
    // malformed input, so the loops over it end. Capping the length at one sequence also keeps it
    // within `int32_t` for huge texts.
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data() + offset);
    const auto available = static_cast<int32_t>(std::min<size_t>(text.size() - offset, U8_MAX_LENGTH));
    int32_t used = 0;
    UChar32 codePoint = 0;
    U8_NEXT(bytes, used, available, codePoint);
    offset += used;
    return codePoint;
}

char32_t Fold(char32_t codePoint) {
    // ASCII skips the ICU lookup; its capitals fold to the same letters either way.
    if (codePoint >= kFirstNonAscii) return u_foldCase(static_cast<UChar32>(codePoint), U_FOLD_CASE_DEFAULT);
    return codePoint >= 'A' && codePoint <= 'Z' ? codePoint - 'A' + 'a' : codePoint;
}

template <class Mapping>
std::string MapCodePoints(std::string_view text, Mapping mapping) {
    std::string result;
    // Only a first guess, as a mapping can change the byte count: the ohm sign takes 3 bytes, its
    // lowercase omega 2.
    result.reserve(text.size());
    for (size_t offset = 0; offset < text.size();) {
        AppendCodePoint(result, mapping(NextCodePoint(text, offset)));
    }
    return result;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no leading plus, so "+5" loses it. "+-5" keeps it and is refused, where
    // stripping would have given -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "12px" fails, as do an empty text and a number out of range,
    // such as "3000000000" for `int32_t`.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<char> ParseHexByte(std::string_view digits) {
    if (digits.size() != 2) return std::nullopt;
    uint8_t byte = 0;
    const char* end = digits.data() + digits.size();
    // Checking the end is enough: two hex digits always fit a byte, and a sign or other character
    // stops the parse early.
    if (std::from_chars(digits.data(), end, byte, 16).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || Contains("-._~", {&c, 1});
}

size_t MissingWidth(std::string_view text, size_t width) {
    // The `min` prevents an unsigned wraparound: width 3 with 5 units gives 3 - 3 = 0.
    return width - std::min(width, Utf16Length(text));
}

}  // namespace

char32_t NextCodePoint(std::string_view text, size_t& offset) {
    const UChar32 codePoint = Decode(text, offset);
    return codePoint < 0 ? kReplacementCharacter : static_cast<char32_t>(codePoint);
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
    // `U8_APPEND_UNSAFE` checks nothing, so surrogates and values above U+10FFFF must be replaced
    // first.
    if (codePoint > UCHAR_MAX_VALUE || U_IS_SURROGATE(codePoint)) codePoint = kReplacementCharacter;
    char bytes[U8_MAX_LENGTH];
    size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, codePoint);
    text.append(bytes, length);
}

bool IsValidUtf8(std::string_view text) {
    for (size_t offset = 0; offset < text.size();) {
        if (Decode(text, offset) < 0) return false;
    }
    return true;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string result;
    for (size_t offset = 0; offset < text.size();) {
        const char32_t codePoint = NextCodePoint(text, offset);
        if (U_IS_BMP(codePoint)) {
            result += static_cast<char16_t>(codePoint);
        } else {
            // Beyond U+FFFF it takes two units: U+1F600 becomes D83D DE00.
            result += {U16_LEAD(codePoint), U16_TRAIL(codePoint)};
        }
    }
    return result;
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string result;
    for (size_t offset = 0; offset < text.size();) {
        result += NextCodePoint(text, offset);
    }
    return result;
}

std::string FromUtf16(std::u16string_view text) {
    std::string result;
    for (size_t offset = 0; offset < text.size();) {
        char32_t codePoint = 0;
        // Joins a surrogate pair into one code point. An unpaired surrogate comes through as it
        // is, and `AppendCodePoint` replaces it.
        U16_NEXT(text, offset, text.size(), codePoint);
        AppendCodePoint(result, codePoint);
    }
    return result;
}

std::string FromUtf32(std::u32string_view text) {
    std::string result;
    for (const char32_t codePoint : text) {
        AppendCodePoint(result, codePoint);
    }
    return result;
}

size_t CodePointCount(std::string_view text) {
    size_t count = 0;
    for (size_t offset = 0; offset < text.size(); ++count) {
        // A malformed sequence counts as one, matching the single replacement character that
        // `NextCodePoint` gives for it.
        Decode(text, offset);
    }
    return count;
}

size_t Utf16Length(std::string_view text) {
    size_t length = 0;
    for (size_t offset = 0; offset < text.size();) {
        length += U16_LENGTH(NextCodePoint(text, offset));
    }
    return length;
}

std::string_view Utf16Prefix(std::string_view text, size_t units) {
    size_t length = 0;
    for (size_t offset = 0; offset < text.size();) {
        const size_t start = offset;
        length += U16_LENGTH(NextCodePoint(text, offset));
        // Never cuts through a code point, so the result may be shorter than asked: "a" plus
        // U+1F600 limited to 2 units gives "a".
        if (length > units) return text.substr(0, start);
    }
    return text;
}

std::string_view Utf16Suffix(std::string_view text, size_t units) {
    size_t offset = 0;
    // Sequences can only be decoded forwards, so it drops code points from the front until the
    // rest fits, possibly with a unit to spare.
    for (size_t length = Utf16Length(text); length > units;) {
        length -= U16_LENGTH(NextCodePoint(text, offset));
    }
    return text.substr(offset);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

std::string ToLower(std::string_view text) {
    return MapCodePoints(text, u_tolower);
}

std::string ToUpper(std::string_view text) {
    // Maps one code point to one, so "ß" stays as it is and does not become "SS".
    return MapCodePoints(text, u_toupper);
}

std::string FoldCase(std::string_view text) {
    return MapCodePoints(text, Fold);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Differing byte lengths prove nothing here: the Kelvin sign has 3 bytes and folds to the
    // one-byte "k".
    return a == b || CompareIgnoreCase(a, b) == 0;
}

int CompareIgnoreCase(std::string_view a, std::string_view b) {
    size_t inA = 0;
    size_t inB = 0;
    while (inA < a.size() && inB < b.size()) {
        const char32_t fromA = Fold(NextCodePoint(a, inA));
        const char32_t fromB = Fold(NextCodePoint(b, inB));
        if (fromA != fromB) return fromA < fromB ? -1 : 1;
    }
    // If one text runs out first, it sorts first: "ab" against "abc" gives 0 - 1 = -1.
    return static_cast<int>(inA < a.size()) - static_cast<int>(inB < b.size());
}

size_t HashIgnoreCase(std::string_view text) {
    constexpr uint64_t kFnvOffsetBasis = 0xcbf29ce484222325;
    constexpr uint64_t kFnvPrime = 0x100000001b3;
    uint64_t hash = kFnvOffsetBasis;
    for (size_t offset = 0; offset < text.size();) {
        // Hashes folded code points, not bytes, so that texts equal under `EqualsIgnoreCase` get
        // the same hash. Both must keep using the same `Fold`.
        hash = (hash ^ Fold(NextCodePoint(text, offset))) * kFnvPrime;
    }
    return hash;
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    // Measured in UTF-16 units because a match may differ in bytes. A text shorter than the prefix
    // is compared whole and does not match; an empty prefix always does.
    return EqualsIgnoreCase(Utf16Prefix(text, Utf16Length(prefix)), prefix);
}

bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix) {
    return EqualsIgnoreCase(Utf16Suffix(text, Utf16Length(suffix)), suffix);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Contains(FoldCase(text), FoldCase(part));
}

std::string_view Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

std::string_view TrimStart(std::string_view text) {
    for (size_t offset = 0; offset < text.size();) {
        const size_t start = offset;
        if (!u_isUWhiteSpace(Decode(text, offset))) return text.substr(start);
    }
    // All white space: an empty view at the end of the text.
    return text.substr(text.size());
}

std::string_view TrimEnd(std::string_view text) {
    size_t end = 0;
    for (size_t offset = 0; offset < text.size();) {
        // Remembers where the last character other than white space ended: for "a b " that is 1,
        // then 3, giving "a b".
        if (!u_isUWhiteSpace(Decode(text, offset))) end = offset;
    }
    return text.substr(0, end);
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    return TrimEnd(TrimStart(text, characters), characters);
}

std::string_view TrimStart(std::string_view text, std::string_view characters) {
    // If every byte is in the set, the search gives `npos`, for which `substr` would throw; the
    // size gives an empty view. The set is matched byte by byte, not by code point.
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view TrimEnd(std::string_view text, std::string_view characters) {
    const size_t last = text.find_last_not_of(characters);
    return text.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

bool IsBlank(std::string_view text) {
    return TrimStart(text).empty();
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty) {
    std::vector<std::string> parts;
    while (true) {
        // An empty separator would be found at 0 forever, so it yields the whole text as one part.
        const size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        const std::string_view part = text.substr(0, end);
        // With `Keep`, "a,,b" gives "a", "" and "b", and an empty text gives one empty part.
        if (!part.empty() || empty == EmptyParts::Keep) parts.emplace_back(part);
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + separator.size());
    }
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // In place of splitting and joining, which would allocate the parts even for a result that fits the string.
    std::string result;
    result.reserve(text.size());
    size_t start = 0;
    // An empty `from` would match without end and so changes nothing. The search goes on behind
    // each match and never enters the inserted text: "aaa" with "aa" to "b" gives "ba".
    for (size_t found = 0; !from.empty() && (found = text.find(from, start)) != std::string_view::npos;
         start = found + from.size()) {
        result.append(text.substr(start, found - start)).append(to);
    }
    return result.append(text.substr(start));
}

std::string PadLeft(std::string_view text, size_t width, char padding) {
    return std::string(MissingWidth(text, width), padding).append(text);
}

std::string PadRight(std::string_view text, size_t width, char padding) {
    return std::string(text).append(MissingWidth(text, width), padding);
}

std::optional<int32_t> ParseInt(std::string_view text) {
    return ParseNumber<int32_t>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

std::optional<uint64_t> ParseUInt64(std::string_view text) {
    return ParseNumber<uint64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true")) return true;
    if (EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

std::string PercentEncode(std::string_view text) {
    std::string result;
    for (const char c : text) {
        // Works on bytes, so "é" becomes "%C3%A9". Without the cast, a signed `char` could format
        // as a negative number.
        result += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<uint8_t>(c));
    }
    return result;
}

std::string PercentDecode(std::string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        // A percent sign without two hex digits after it stays as it is, as in "100%". `substr` is
        // in range even for the last character, where it gives an empty view.
        const auto escaped = text[i] == '%' ? ParseHexByte(text.substr(i + 1, 2)) : std::nullopt;
        result += escaped.value_or(text[i]);
        if (escaped) i += 2;
    }
    return result;
}

std::string ToHex(std::string_view bytes) {
    std::string digits;
    for (const char byte : bytes) {
        digits += fmt::format("{:02x}", static_cast<uint8_t>(byte));
    }
    return digits;
}

std::optional<std::string> FromHex(std::string_view digits) {
    std::string bytes;
    for (size_t i = 0; i < digits.size(); i += 2) {
        // With an odd number of digits, the last piece has only one and is refused. An empty input
        // gives an empty string, not a failure.
        const auto byte = ParseHexByte(digits.substr(i, 2));
        if (!byte) return std::nullopt;
        bytes += *byte;
    }
    return bytes;
}

}  // namespace Brantel::Strings
