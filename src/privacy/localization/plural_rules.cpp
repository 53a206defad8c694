#include "privacy/localization/plural_rules.h"

#include <string_view>

#include "platform/base/culture.h"
#include "platform/base/text.h"

namespace Brantel::Vovezur {
namespace {

constexpr bool Between(int n, int low, int high) {
    return n >= low && n <= high;
}

/// 1, 21, 31... but not 11.
constexpr bool EndsInOne(int n) {
    return n % 10 == 1 && n % 100 != 11;
}

/// 2 to 4, 22 to 24... but not 12 to 14.
constexpr bool EndsInFew(int n) {
    return Between(n % 10, 2, 4) && !Between(n % 100, 12, 14);
}

/// The index of the first condition that holds, or else the number of conditions.
constexpr int FirstOf(auto... conditions) {
    int index = 0;
    static_cast<void>(((conditions || (++index, false)) || ...));
    return index;
}

int LithuanianForm(int n) {
    return FirstOf(EndsInOne(n), n % 10 == 0 || Between(n % 100, 11, 19));
}

int ArabicForm(int n) {
    if (n == 0) return 5;
    return FirstOf(n == 1, n == 2, Between(n % 100, 3, 10), n % 100 <= 2);
}

int BretonForm(int n) {
    const int tens = n % 100 / 10;
    const int last = tens == 1 || tens == 7 || tens == 9 ? 0 : n % 10;
    return FirstOf(last == 1, last == 2, last == 3 || last == 4 || last == 9, n != 0 && n % 1'000'000 == 0);
}

constexpr PluralRule kOneAndOther{2, [](int n) { return FirstOf(n == 1); }};
constexpr PluralRule kZeroOrOneAndOther{2, [](int n) { return FirstOf(n <= 1); }};

struct LanguageFamily {
    /// Three-letter codes.
    std::string_view Languages;
    PluralRule Rule;
};

constexpr LanguageFamily kFamilies[] = {
    {"jpn kor zho tha lao tur fas", {1, [](int) { return 0; }}},
    {"fra lin", kZeroOrOneAndOther},
    {"lav ltg", {3, [](int n) { return FirstOf(n == 0, EndsInOne(n)); }}},
    {"gla", {4, [](int n) { return FirstOf(n == 1 || n == 11, n == 2 || n == 12, Between(n, 3, 19)); }}},
    {"ron", {3, [](int n) { return FirstOf(n == 1, n == 0 || Between(n % 100, 1, 19)); }}},
    {"lit", {3, &LithuanianForm}},
    {"rus ukr bel hrv bos srp", {3, [](int n) { return FirstOf(EndsInOne(n), EndsInFew(n)); }}},
    {"ces slk", {3, [](int n) { return FirstOf(n == 1, Between(n, 2, 4)); }}},
    {"pol", {3, [](int n) { return FirstOf(n == 1, EndsInFew(n)); }}},
    {"slv wen", {4, [](int n) { return FirstOf(n % 100 == 1, n % 100 == 2, Between(n % 100, 3, 4)); }}},
    {"gle", {5, [](int n) { return FirstOf(n == 1, n == 2, Between(n, 3, 6), Between(n, 7, 10)); }}},
    {"ara", {6, &ArabicForm}},
    {"mlt", {4, [](int n) { return FirstOf(n == 1, n == 0 || Between(n % 100, 1, 10), Between(n % 100, 11, 19)); }}},
    {"isl mkd", {2, [](int n) { return FirstOf(EndsInOne(n)); }}},
    {"bre", {5, &BretonForm}},
    {"jiv", {2, [](int n) { return FirstOf(n == 0); }}},
    {"cym", {6, [](int n) { return FirstOf(n == 0, n == 1, n == 2, n == 3, n == 6); }}},
};

}  // namespace

const PluralRule& PluralRule::Of(const Culture& culture) {
    if (Strings::EqualsIgnoreCase(culture.Name(), "pt-BR")) return kZeroOrOneAndOther;
    const std::string language = culture.ThreeLetterLanguage();
    for (const LanguageFamily& family : kFamilies) {
        if (language.size() == 3 && Strings::Contains(family.Languages, language)) return family.Rule;
    }
    return kOneAndOther;
}

}  // namespace Brantel::Vovezur
