#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Brantel {

struct NumberSymbols;

/// A finite number as decimal digits, which is where formatting rounds it. A real number starts from its shortest
/// digits, so 2.675 rounds up as it reads and not down as it is stored. Callers use `FormatValue`.
class DecimalNumber {
public:
    explicit DecimalNumber(int64_t value);
    explicit DecimalNumber(uint64_t value);
    explicit DecimalNumber(float value);
    explicit DecimalNumber(double value);

    /// Applies a numeric specifier other than X. Throws `FormatException`.
    std::string Format(std::string_view specifier, const NumberSymbols& symbols) &&;

private:
    struct Picture;

    void Read(std::string_view text);
    void KeepDigits(int count);
    char DigitAt(int index) const;
    std::string Sign() const;
    std::string Fixed(const Picture& picture, const NumberSymbols& symbols);
    std::string Scientific(int minDecimals, char letter, int exponentDigits, const NumberSymbols& symbols);
    std::string General(int precision, char letter, const NumberSymbols& symbols);
    std::string Custom(std::string_view specifier, const NumberSymbols& symbols);

    /// The value is 0.digits times ten to the `_point`. No digit at either end is a zero, so zero has none.
    std::string _digits;
    int _point = 0;
    bool _isNegative = false;
    bool _isInteger = false;
    /// With no specifier, a number of more whole digits than this gets an exponent.
    int _naturalPrecision = 0;
};

}  // namespace Brantel
