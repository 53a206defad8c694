/*
 * Formats numbers by working on their decimal digits instead of on binary values. A constructor
 * turns the value into digits and a decimal point position, and Format then picks a layout from
 * the specifier. Fixed does the final layout for nearly every path, Scientific included. Rounding
 * goes through KeepDigits, which also restores the rule that no zero stands at either end of the
 * digits.
 */
#include "platform/base/decimal_number.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "platform/base/culture.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace Brantel {
namespace {

// The largest uint64_t has 20 digits, so an integer gets an exponent under "G" only if a precision
// is given.
constexpr int kIntegerPrecision = 20;
constexpr int kFloatPrecision = 7;
constexpr int kDoublePrecision = 15;
/// 0.0001 is the smallest number that is written without an exponent.
constexpr int kSmallestFixedPoint = -3;
constexpr int kDefaultDecimals = 2;
constexpr int kDefaultExponentialDecimals = 6;

std::string ShortestScientific(auto value) {
    std::array<char, 32> buffer;
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
    return {buffer.data(), result.ptr};
}

std::string Grouped(std::string digits, const NumberSymbols& symbols) {
    // Besides switching grouping off, this keeps the loop moving: a step of zero would never end
    // it.
    if (symbols.firstGroupSize <= 0 || symbols.otherGroupSize <= 0) return digits;
    // Works from the right, so that an insertion does not shift the places still to come. With
    // group sizes 3 and 2, 1234567 is split at 4 and then at 2, giving "12,34,567".
    for (auto at = std::ssize(digits) - symbols.firstGroupSize; at > 0; at -= symbols.otherGroupSize) {
        digits.insert(at, symbols.groupSeparator);
    }
    return digits;
}

// A letter and at most two digits, as in "N2"; anything else is read as a picture. The specifier
// must not be empty.
bool IsStandardSpecifier(std::string_view specifier) {
    return specifier.size() <= 3 && std::isalpha(static_cast<unsigned char>(specifier.front())) &&
           specifier.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

}  // namespace

/// How to lay out a number without an exponent.
struct DecimalNumber::Picture {
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool isGrouped = false;
    /// The power of ten by which the number is multiplied first.
    int scale = 0;
    bool hasDigits = true;
    std::string prefix;
    std::string suffix;

    static Picture Parse(std::string_view text) {
        Picture picture{.minWholeDigits = 0, .hasDigits = false};
        bool inDecimals = false;
        for (size_t at = 0; at < text.size(); ++at) {
            const char c = text[at];
            // Literals found after the first digit place all go to the suffix, even those between
            // two places.
            std::string& literal = picture.hasDigits ? picture.suffix : picture.prefix;
            if (c == '0' || c == '#') {
                picture.AddDigit(c == '0', inDecimals);
            } else if (c == '.') {
                inDecimals = true;
            } else if (c == ',') {
                picture.isGrouped = true;
            } else if (c == '\\' && at + 1 < text.size()) {
                literal += text[++at];
            } else if (c == '\'' || c == '"') {
                // An unclosed quote runs to the end of the text.
                const size_t close = std::min(text.find(c, at + 1), text.size());
                literal += text.substr(at + 1, close - at - 1);
                at = close;
            } else {
                // Only a bare '%' scales the number, so "0%" shows 0.25 as "25%". An escaped or
                // quoted one is just a character.
                if (c == '%') picture.scale += 2;
                literal += c;
            }
        }
        return picture;
    }

    void AddDigit(bool isRequired, bool inDecimals) {
        hasDigits = true;
        if (inDecimals) {
            ++maxDecimals;
            // A '0' also makes the places before it required: "0.0##" shows one to three decimals,
            // "0.#0" exactly two.
            if (isRequired) minDecimals = maxDecimals;
        } else if (isRequired || minWholeDigits > 0) {
            ++minWholeDigits;
        }
    }
};

DecimalNumber::DecimalNumber(int64_t value) : _isInteger(true), _naturalPrecision(kIntegerPrecision) {
    Read(std::to_string(value));
}

DecimalNumber::DecimalNumber(uint64_t value) : _isInteger(true), _naturalPrecision(kIntegerPrecision) {
    Read(std::to_string(value));
}

DecimalNumber::DecimalNumber(float value) : _naturalPrecision(kFloatPrecision) {
    Read(ShortestScientific(value));
}

DecimalNumber::DecimalNumber(double value) : _naturalPrecision(kDoublePrecision) {
    Read(ShortestScientific(value));
}

// Uses the number up, since rounding and scaling change its digits in place.
std::string DecimalNumber::Format(std::string_view specifier, const NumberSymbols& symbols) && {
    if (specifier.empty()) specifier = "G";
    if (!IsStandardSpecifier(specifier)) return Custom(specifier, symbols);

    const char letter = static_cast<char>(std::toupper(specifier.front()));
    const char exponentLetter = letter == specifier.front() ? 'E' : 'e';
    const std::optional<int> precision = Strings::ParseInt(specifier.substr(1));
    const int decimals = precision.value_or(kDefaultDecimals);
    switch (letter) {
        case 'D':
            if (!_isInteger) break;
            return Fixed({.minWholeDigits = std::max(precision.value_or(1), 1)}, symbols);
        case 'F':
        case 'N':
            return Fixed({.minDecimals = decimals, .maxDecimals = decimals, .isGrouped = letter == 'N'}, symbols);
        case 'P':
            return Fixed(
                {.minDecimals = decimals, .maxDecimals = decimals, .isGrouped = true, .scale = 2, .suffix = "%"},
                symbols);
        case 'E':
            // One digit stands before the point, hence the extra one. Rounding must come before
            // Scientific works out the exponent, as it can carry: 9.996 under "E2" becomes
            // "1.00E+001".
            KeepDigits(precision.value_or(kDefaultExponentialDecimals) + 1);
            return Scientific(precision.value_or(kDefaultExponentialDecimals), exponentLetter, 3, symbols);
        case 'G':
            return General(precision.value_or(0), exponentLetter, symbols);
        case 'R':
            return General(0, 'E', symbols);
    }
    throw FormatException(fmt::format("\"{}\" is no format for this number", specifier));
}

/// Takes a whole number, or scientific notation with one digit before the point.
void DecimalNumber::Read(std::string_view text) {
    _isNegative = text.starts_with('-');
    if (_isNegative) text.remove_prefix(1);
    const size_t exponent = text.find('e');
    _digits = text.substr(0, exponent);
    std::erase(_digits, '.');
    // The point follows the first digit in scientific notation, which accounts for the 1:
    // "2.675e+00" gives the digits 2675 and `_point` 1. A whole number has its point after the
    // last digit.
    _point = _isInteger ? static_cast<int>(_digits.size()) : *Strings::ParseInt(text.substr(exponent + 1)) + 1;
    // Cuts nothing here but trailing zeros, so 1200 is kept as 12 with `_point` 4.
    KeepDigits(static_cast<int>(_digits.size()));
}

// Rounds half away from zero, judging by the first dropped digit. To carry, it drops the nines at
// the end and raises the digit before them: 1299 cut to three digits goes through 129 and 12 to
// 13. If no digit is left, a single 1 moves one place up, so 0.6 cut to no digits becomes 1. A
// negative `count` gives zero.
void DecimalNumber::KeepDigits(int count) {
    const bool roundsUp = DigitAt(count) >= '5';
    _digits.resize(std::clamp(count, 0, static_cast<int>(_digits.size())));
    _digits.resize(Strings::TrimEnd(_digits, roundsUp ? "9" : "0").size());
    if (!roundsUp) {
        // Scaling may have moved the point of a zero; without this reset, "0%" would show it as
        // "00%".
        if (_digits.empty()) _point = 0;
    } else if (_digits.empty()) {
        _digits = "1";
        ++_point;
    } else {
        ++_digits.back();
    }
}

char DecimalNumber::DigitAt(int index) const {
    // Places outside the stored digits read as '0', which supplies both leading and trailing zeros
    // in Fixed.
    return index >= 0 && index < std::ssize(_digits) ? _digits[index] : '0';
}

std::string DecimalNumber::Sign() const {
    // Asked after rounding, so that -0.001 with two decimals is "0.00" without a minus.
    return _isNegative && !_digits.empty() ? "-" : "";
}

std::string DecimalNumber::Fixed(const Picture& picture, const NumberSymbols& symbols) {
    // A picture without digit places shows only its literals, which Parse has all put in the
    // prefix.
    if (!picture.hasDigits) return picture.prefix;
    // Scaling comes before rounding, so the decimals count in the scaled number: 0.12345 under
    // "P1" is "12.3%".
    _point += picture.scale;
    KeepDigits(_point + picture.maxDecimals);

    std::string text;
    // Starts below zero if whole digits are lacking: 42 with five required runs from -3 to 1 and
    // gives "00042".
    for (int index = std::min(0, _point - picture.minWholeDigits); index < _point; ++index) {
        text += DigitAt(index);
    }
    if (picture.isGrouped) text = Grouped(std::move(text), symbols);

    // KeepDigits has already limited the digits to `maxDecimals`. The difference is negative for a
    // number like 1200, which then gets no separator.
    const int decimals = std::max(picture.minDecimals, static_cast<int>(_digits.size()) - _point);
    if (decimals > 0) text += symbols.decimalSeparator;
    for (int index = 0; index < decimals; ++index) {
        text += DigitAt(_point + index);
    }
    return Sign() + picture.prefix + text + picture.suffix;
}

std::string DecimalNumber::Scientific(int minDecimals, char letter, int exponentDigits, const NumberSymbols& symbols) {
    // Must be read before `_point` is overwritten to put one digit ahead of the point.
    const int exponent = _digits.empty() ? 0 : _point - 1;
    _point = 1;
    const std::string mantissa =
        Fixed({.minDecimals = minDecimals, .maxDecimals = static_cast<int>(_digits.size())}, symbols);
    // The width includes the sign, hence the 1: three digits give "+004".
    return fmt::format("{}{}{:+0{}}", mantissa, letter, exponent, exponentDigits + 1);
}

std::string DecimalNumber::General(int precision, char letter, const NumberSymbols& symbols) {
    // Rounding first lets a carry count in the choice below: 99.9 under "G2" becomes 100, has
    // three whole digits and is written "1E+02".
    if (precision > 0) KeepDigits(precision);
    const int digitCount = static_cast<int>(_digits.size());
    // A double with 17 significant digits may thus show them all, while 1e15, which would need
    // padding to 16 places, becomes "1E+15".
    const int maxWholeDigits = precision > 0 ? precision : std::max(_naturalPrecision, digitCount);
    if (_point > maxWholeDigits || _point < kSmallestFixedPoint) return Scientific(0, letter, 2, symbols);
    return Fixed({.maxDecimals = digitCount - _point}, symbols);
}

/// A picture may have sections for positive, negative and zero values; the negative one shows its own sign.
std::string DecimalNumber::Custom(std::string_view specifier, const NumberSymbols& symbols) {
    const std::vector<std::string> sections = Strings::Split(specifier, ';');
    size_t section = _digits.empty() ? 2 : (_isNegative ? 1 : 0);
    // A missing or empty section falls back to the first and keeps the minus: -5 is "-5" under "0"
    // but "(5)" under "0;(0)".
    if (section >= sections.size() || sections[section].empty()) section = 0;
    if (section != 0) _isNegative = false;
    return Fixed(Picture::Parse(sections[section]), symbols);
}

}  // namespace Brantel
