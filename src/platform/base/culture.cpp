/*
 * Implements cultures on top of ICU. Find turns a name into its canonical tag and hands out one
 * shared, read-only Data per tag from a process-wide table, while each Culture carries its own
 * copy of the number symbols so that WithNumbers can change them. Data reads the number symbols at
 * once but loads calendar names and collators on first use, guarded by once-flags so that threads
 * can share it. Date and time patterns are taken from ICU and rewritten in the letters of
 * DateTime::ToString.
 */
#include "platform/base/culture.h"

#include <algorithm>
#include <map>
#include <mutex>

#include <unicode/coll.h>
#include <unicode/decimfmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>

#include "platform/base/text.h"

namespace Brantel {
namespace {

// Must be a name that Find accepts, or FromPosixLocale would throw for unknown locales.
constexpr const char* kFallbackCulture = "en-US";

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

// Only errors throw. ICU's warnings, such as the one for falling back to a parent locale's data,
// pass.
void Require(UErrorCode status) {
    if (U_FAILURE(status))
        throw InvalidOperationException(fmt::format("Culture data is missing: {}", u_errorName(status)));
}

// The list ends with a null pointer, as ICU's ISO code lists do.
bool IsListed(const char* const* list, std::string_view code) {
    for (; *list; ++list) {
        if (code == *list) return true;
    }
    return false;
}

// ICU builds a locale from any well-formed tag, even for a language that doesn't exist, so the
// parts are checked against its ISO lists. Numeric areas such as the 419 of "es-419" are not among
// the countries and pass by being a number. A tag with a variant, such as "de-DE-1996", is
// rejected.
bool IsKnown(const icu::Locale& locale) {
    const std::string_view region = locale.getCountry();
    const bool isAreaCode = Strings::ParseInt(region).has_value();
    return IsListed(icu::Locale::getISOLanguages(), locale.getLanguage()) && *locale.getVariant() == '\0' &&
           (region.empty() || isAreaCode || IsListed(icu::Locale::getISOCountries(), region));
}

NumberSymbols ReadNumberSymbols(icu::Locale locale) {
    UErrorCode status = U_ZERO_ERROR;
    // Asks for the digits 0 to 9 and the separators that go with them, where a locale may default
    // to other digits. It also keeps ICU from choosing a rule-based format, which the casts to
    // DecimalFormat below could not take.
    locale.setKeywordValue("numbers", "latn", status);
    const std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(locale, status));
    // One check covers both calls above, since ICU functions do nothing once the status holds an
    // error.
    Require(status);
    const auto& decimal = static_cast<const icu::DecimalFormat&>(*format);
    const icu::DecimalFormatSymbols& symbols = *decimal.getDecimalFormatSymbols();
    const int first = decimal.getGroupingSize();
    // Zero or less if the locale has no second size, in which case the first is used for all
    // groups. Hindi has 3 and 2, which gives 12,34,567.
    const int other = decimal.getSecondaryGroupingSize();
    const std::unique_ptr<icu::NumberFormat> percent(icu::NumberFormat::createPercentInstance(locale, status));
    Require(status);
    const auto& percentDecimal = static_cast<const icu::DecimalFormat&>(*percent);
    icu::UnicodeString prefix;
    icu::UnicodeString suffix;
    percentDecimal.getPositivePrefix(prefix);
    percentDecimal.getPositiveSuffix(suffix);
    return {ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol)),
            ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol)),
            first,
            other > 0 ? other : first,
            ToUtf8(prefix),
            ToUtf8(suffix)};
}

std::unique_ptr<icu::Collator> MakeCollator(const icu::Locale& locale, icu::Collator::ECollationStrength strength) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(locale, status));
    Require(status);
    collator->setStrength(strength);
    return collator;
}

int Collate(const icu::Collator& collator, std::string_view a, std::string_view b) {
    UErrorCode status = U_ZERO_ERROR;
    return collator.compareUTF8(a, b, status);
}

/// The locale's arrangement of the fields in `skeleton`, in the pattern letters of `DateTime::ToString`.
std::string LocalPattern(const icu::Locale& locale, const char* skeleton) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    Require(status);
    // Splitting at the quotes leaves pattern letters at even indices and literal text at odd ones.
    // "d 'de' MMMM" gives "d ", "de" and " MMMM", and the loop skips "de", whose d is no day.
    std::vector<std::string> parts = Strings::Split(ToUtf8(generator->getBestPattern(skeleton, status)), '\'');
    // No replacement contains a letter that a later pair looks for, so the pairs can run one after
    // the other. "EEEE, MMMM d, y" becomes "dddd, MMMM d, yyyy".
    constexpr std::pair<const char*, const char*> kLetters[] = {{"y", "yyyy"}, {"E", "d"},  {"c", "d"}, {"L", "M"},
                                                                {"a", "tt"},   {"B", "tt"}, {"K", "h"}};
    for (size_t unquoted = 0; unquoted < parts.size(); unquoted += 2) {
        for (const auto& [theirs, ours] : kLetters) {
            parts[unquoted] = Strings::Replace(parts[unquoted], theirs, ours);
        }
    }
    return Strings::Join(parts, "'");
}

icu::DateFormatSymbols::DtWidthType ToWidth(NameLength length) {
    return length == NameLength::Full ? icu::DateFormatSymbols::WIDE : icu::DateFormatSymbols::ABBREVIATED;
}

}  // namespace

// What all copies of a culture share. It is held as const, so the parts that load late are mutable
// and written only inside call_once.
struct Culture::Data {
    std::string name;
    icu::Locale locale;
    NumberSymbols numbers;

    Data(std::string canonicalName, const icu::Locale& source)
        : name(std::move(canonicalName)), locale(source), numbers(ReadNumberSymbols(source)) {}

    // The calendar's names and the collators are loaded when first used: a list of languages finds many cultures
    // for their names alone.
    const icu::DateFormatSymbols& CalendarNames() const {
        // If loading throws, the flag stays unset and the next caller tries again.
        std::call_once(_calendarLoaded, [this] {
            UErrorCode status = U_ZERO_ERROR;
            auto names = std::make_unique<icu::DateFormatSymbols>(locale, status);
            Require(status);
            _calendarNames = std::move(names);
        });
        return *_calendarNames;
    }

    const icu::Collator& CollatorFor(bool caseBlind) const {
        std::call_once(_collatorsLoaded, [this] {
            // The invariant culture writes like English but sorts by the root collation, which no language tailors.
            const icu::Locale& collation = name.empty() ? icu::Locale::getRoot() : locale;
            // Tertiary strength tells "a" from "A". Secondary strength ignores case but still
            // tells "a" from "á".
            _collator = MakeCollator(collation, icu::Collator::TERTIARY);
            _caseBlindCollator = MakeCollator(collation, icu::Collator::SECONDARY);
        });
        return caseBlind ? *_caseBlindCollator : *_collator;
    }

private:
    mutable std::once_flag _calendarLoaded;
    mutable std::unique_ptr<icu::DateFormatSymbols> _calendarNames;
    mutable std::once_flag _collatorsLoaded;
    mutable std::unique_ptr<icu::Collator> _collator;
    mutable std::unique_ptr<icu::Collator> _caseBlindCollator;
};

Culture::Culture() : Culture(Invariant()) {}

// Reads the numbers from _data because the parameter has already been moved from. This needs _data
// to be declared before _numbers.
Culture::Culture(std::shared_ptr<const Data> data) : _data(std::move(data)), _numbers(_data->numbers) {}

const Culture& Culture::Invariant() {
    // Built on first use, so other static initialisers can call it. The empty name marks it as
    // invariant, while its locale is English: TwoLetterLanguage gives "en".
    static const Culture invariant(std::make_shared<const Data>("", icu::Locale::getEnglish()));
    return invariant;
}

std::optional<Culture> Culture::Find(std::string_view name) {
    if (name.empty()) return Invariant();
    UErrorCode status = U_ZERO_ERROR;
    // Language tags take hyphens only. "PT_br" becomes "PT-br" here and "pt-BR" as the canonical
    // name, so both spellings share one entry.
    const icu::Locale locale = icu::Locale::forLanguageTag(Strings::Replace(name, "_", "-"), status);
    const auto canonicalName = locale.toLanguageTag<std::string>(status);
    if (U_FAILURE(status) || !IsKnown(locale)) return std::nullopt;

    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const Data>> loaded;
    // Held while the data is built, so two threads asking for the same culture cannot build it
    // twice.
    const std::lock_guard lock(mutex);
    auto& data = loaded[canonicalName];
    // If the constructor throws, the null entry stays in the table and the next lookup tries
    // again.
    if (!data) data = std::make_shared<const Data>(canonicalName, locale);
    return Culture(data);
}

Culture Culture::Get(std::string_view name) {
    if (auto culture = Find(name)) return *std::move(culture);
    throw CultureNotFoundException(fmt::format("There is no culture \"{}\"", name));
}

Culture Culture::FromPosixLocale(std::string_view locale) {
    // Cuts off the encoding and the modifier: "de_DE.UTF-8" and "de_DE@euro" both leave "de_DE".
    // An empty locale finds the invariant culture, which the next line treats as unknown.
    const auto culture = Find(locale.substr(0, locale.find_first_of(".@")));
    return culture && !culture->IsInvariant() ? *culture : Get(kFallbackCulture);
}

const std::string& Culture::Name() const {
    return _data->name;
}

// Drops the last part of the name: "zh-Hans-CN", "zh-Hans", "zh", then invariant. The invariant
// culture is its own parent, so a loop up the chain must stop at IsInvariant.
Culture Culture::Parent() const {
    const size_t lastHyphen = Name().rfind('-');
    return lastHyphen == std::string::npos ? Invariant() : Find(Name().substr(0, lastHyphen)).value_or(Invariant());
}

// A language without a two-letter code gives its three letters, such as "fil".
std::string Culture::TwoLetterLanguage() const {
    return _data->locale.getLanguage();
}

std::string Culture::ThreeLetterLanguage() const {
    return _data->locale.getISO3Language();
}

std::string Culture::Region() const {
    return _data->locale.getCountry();
}

std::string Culture::EnglishName() const {
    icu::UnicodeString name;
    return ToUtf8(_data->locale.getDisplayName(icu::Locale::getEnglish(), name));
}

std::string Culture::NativeName() const {
    icu::UnicodeString name;
    return ToUtf8(_data->locale.getDisplayName(_data->locale, name));
}

const NumberSymbols& Culture::Numbers() const {
    return _numbers;
}

// The copy shares the data and the name, so it still compares equal to the original.
Culture Culture::WithNumbers(NumberSymbols numbers) const {
    Culture copy = *this;
    copy._numbers = std::move(numbers);
    return copy;
}

std::string Culture::MonthName(int month, NameLength length) const {
    int32_t count = 0;
    // FORMAT asks for the form used inside a date, which in languages such as Russian differs from
    // the name standing alone.
    const auto* names = _data->CalendarNames().getMonths(count, icu::DateFormatSymbols::FORMAT, ToWidth(length));
    if (month < 1 || month > count) throw ArgumentOutOfRangeException(fmt::format("There is no month {}", month));
    return ToUtf8(names[month - 1]);
}

std::string Culture::DayName(Weekday day, NameLength length) const {
    int32_t count = 0;
    const auto* names = _data->CalendarNames().getWeekdays(count, icu::DateFormatSymbols::FORMAT, ToWidth(length));
    // ICU numbers weekdays from 1 and leaves index 0 unused: Sunday, 0 here, is read at 1 and
    // Saturday, 6 here, at 7.
    const int index = UCAL_SUNDAY + static_cast<int>(day);
    if (index < UCAL_SUNDAY || index >= count) throw ArgumentOutOfRangeException("There is no such weekday");
    return ToUtf8(names[index]);
}

std::string Culture::DatePattern(NameLength length) const {
    const bool isFull = length == NameLength::Full;
    if (IsInvariant()) return isFull ? "dddd, dd MMMM yyyy" : "MM/dd/yyyy";
    // A skeleton only names the fields wanted and their widths; the locale decides order and
    // punctuation.
    return LocalPattern(_data->locale, isFull ? "yMMMMEEEEd" : "yMd");
}

std::string Culture::TimePattern(NameLength length) const {
    const bool isFull = length == NameLength::Full;
    if (IsInvariant()) return isFull ? "HH:mm:ss" : "HH:mm";
    // The j stands for the locale's preferred hour cycle: "jm" gives "h:mm tt" in American English
    // and "HH:mm" in German.
    return LocalPattern(_data->locale, isFull ? "jms" : "jm");
}

int Culture::Compare(std::string_view a, std::string_view b) const {
    return Collate(_data->CollatorFor(false), a, b);
}

int Culture::CompareIgnoreCase(std::string_view a, std::string_view b) const {
    return Collate(_data->CollatorFor(true), a, b);
}

// The mapping depends on the language and can change the length: "i" becomes "İ" in Turkish, and
// "ß" becomes "SS".
std::string Culture::ToUpper(std::string_view text) const {
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toUpper(_data->locale));
}

std::string Culture::ToLower(std::string_view text) const {
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toLower(_data->locale));
}

int CompareInvariant(std::string_view a, std::string_view b) {
    return Culture::Invariant().Compare(a, b);
}

}  // namespace Brantel
