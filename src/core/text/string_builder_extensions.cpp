#include "core/text/string_builder_extensions.h"

#include <algorithm>
#include <cmath>

#include "platform/base/errors.h"

namespace Brantel::StringBuilderExtensions {
namespace {

// More places would overflow the 64-bit count of the fraction's units and write garbage digits.
constexpr int kMaxDecimalPlaces = 18;

}  // namespace

std::string& ConcatInteger(std::string& buffer, int64_t value, int padAmount, char padChar, int base) {
    // A base of 1 would count digits for ever, one of 0 would divide by zero, and one above 16 would read past the
    // digits.
    if (base < 2 || base > std::ssize(Digits)) throw ArgumentOutOfRangeException("The base must be 2 to 16.");
    auto magnitude = static_cast<uint64_t>(value);
    if (value < 0) {
        buffer += MinusChar;
        magnitude = 0 - magnitude;
    }

    int digitCount = 1;
    for (uint64_t rest = magnitude / base; rest > 0; rest /= base) {
        ++digitCount;
    }
    buffer.append(std::max(digitCount, padAmount), padChar);
    for (auto digit = buffer.rbegin(); digitCount > 0; --digitCount, ++digit) {
        *digit = Digits[magnitude % base];
        magnitude /= base;
    }
    return buffer;
}

std::string& Concat(std::string& buffer, float value, int decimalPlaces, int padAmount, char padChar) {
    if (decimalPlaces <= 0) return Concat(buffer, SaturatingCast<int>(std::round(value)), padAmount, padChar);
    decimalPlaces = std::min(decimalPlaces, kMaxDecimalPlaces);

    int64_t whole = SaturatingCast<int>(std::abs(value));
    float scaled = std::abs(value - std::trunc(value));
    int64_t unit = 1;
    for (int place = 0; place < decimalPlaces; ++place) {
        scaled *= 10;
        unit *= 10;
    }
    auto fraction = SaturatingCast<int64_t>(scaled + 0.5f);
    if (fraction >= unit) {
        ++whole;
        fraction = 0;
    }

    if (value < 0 && (whole > 0 || fraction > 0)) buffer += MinusChar;
    Concat(buffer, whole, padAmount, padChar) += DefaultSeparator;
    return Concat(buffer, fraction, decimalPlaces);
}

std::string& CleanAndConcat(std::string& buffer, int64_t value, int padAmount) {
    buffer.clear();
    return Concat(buffer, value, padAmount);
}

}  // namespace Brantel::StringBuilderExtensions
