#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

/// Appends numbers to a buffer that is kept from frame to frame, so that a changing label allocates nothing.
namespace Brantel::StringBuilderExtensions {

/// The digits by value, for bases up to 16.
constexpr std::string_view Digits = "0123456789ABCDEF";
constexpr int DefaultDecimalPlaces = 5;
constexpr char DefaultPadChar = '0';
constexpr char DefaultSeparator = '.';
constexpr char MinusChar = '-';

/// The digits, right-aligned in at least `padAmount` characters; a minus sign stands before the padding.
/// The base is 2 to 16.
std::string& ConcatInteger(std::string& buffer, int64_t value, int padAmount, char padChar, int base);

std::string& Concat(std::string& buffer, std::integral auto value, int padAmount = 0, char padChar = DefaultPadChar,
                    int base = 10) {
    return ConcatInteger(buffer, value, padAmount, padChar, base);
}

/// Halves round away from zero. The padding applies to the whole part.
std::string& Concat(std::string& buffer, float value, int decimalPlaces = DefaultDecimalPlaces, int padAmount = 0,
                    char padChar = DefaultPadChar);

/// Replaces what the buffer holds.
std::string& CleanAndConcat(std::string& buffer, int64_t value, int padAmount = 0);

}  // namespace Brantel::StringBuilderExtensions
