#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/date_time.h"
#include "platform/base/errors.h"

namespace Brantel {

class CultureNotFoundException : public ArgumentException {
public:
    using ArgumentException::ArgumentException;
};

/// How a culture writes numbers.
struct NumberSymbols {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    /// Digits in the group next to the decimal separator, and in each group to the left of that one.
    int firstGroupSize = 3;
    int otherGroupSize = 3;
    /// What goes before and after the number of a percentage: "%" after it in English, " %" in German, "%" before
    /// it in Turkish.
    std::string percentPrefix;
    std::string percentSuffix = "%";
};

enum class NameLength { Full, Abbreviated };

/// A language, possibly with a script and a region, and its conventions. Cheap to copy and safe to share between
/// threads. The default is the invariant culture, whose name is empty.
class Culture {
public:
    Culture();

    static const Culture& Invariant();
    /// Looks up "pt-BR", "PT_br", "zh-Hans" or "en".
    static std::optional<Culture> Find(std::string_view name);
    /// As `Find`, but throws `CultureNotFoundException`.
    static Culture Get(std::string_view name);
    /// The culture of a POSIX locale such as "de_DE.UTF-8"; "en-US" for "C" and for anything unknown.
    static Culture FromPosixLocale(std::string_view locale);

    /// The canonical spelling: "pt-BR".
    const std::string& Name() const;
    bool IsInvariant() const { return Name().empty(); }
    /// "pt-BR" gives "pt", and "pt" the invariant culture.
    Culture Parent() const;
    /// "pt", "por" and "BR"; the region is empty if the name has none.
    std::string TwoLetterLanguage() const;
    std::string ThreeLetterLanguage() const;
    std::string Region() const;
    std::string EnglishName() const;
    std::string NativeName() const;

    const NumberSymbols& Numbers() const;
    /// A copy that writes numbers differently.
    Culture WithNumbers(NumberSymbols numbers) const;

    /// `month` is 1 to 12.
    std::string MonthName(int month, NameLength length = NameLength::Full) const;
    std::string DayName(Weekday day, NameLength length = NameLength::Full) const;
    /// The culture's own way to write a date and a time of day, as patterns for `DateTime::ToString`.
    std::string DatePattern(NameLength length) const;
    std::string TimePattern(NameLength length) const;

    /// Negative, zero or positive, in dictionary order: "a" < "B" < "c".
    int Compare(std::string_view a, std::string_view b) const;
    int CompareIgnoreCase(std::string_view a, std::string_view b) const;
    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;

    bool operator==(const Culture& other) const { return Name() == other.Name(); }

private:
    struct Data;

    explicit Culture(std::shared_ptr<const Data> data);

    std::shared_ptr<const Data> _data;
    NumberSymbols _numbers;
};

/// The comparison of the invariant culture: culture-aware and case-sensitive, and the same on every device whatever
/// its language. Letters come before the case that tells them apart, so "a2" < "B1" < "c3", where a byte order would
/// put "B1" first. Negative, zero or positive; safe on any thread.
int CompareInvariant(std::string_view a, std::string_view b);

/// `CompareInvariant(a, b) < 0`, for sorts and ordered containers.
struct InvariantLess {
    bool operator()(std::string_view a, std::string_view b) const { return CompareInvariant(a, b) < 0; }
};

}  // namespace Brantel
