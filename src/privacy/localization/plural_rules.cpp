/*
 * Picks which form of a plural text a count takes. A rule object holds no data: its template
 * number selects a row of one constant table, which gives both the number of forms and the
 * function that finds the index. Such a function tests its conditions in the order of the forms,
 * and a count that meets none takes the form after them.
 */
#include "privacy/localization/plural_rules.h"

#include <array>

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
    // A false condition adds one to the index and yields false, so the fold goes on; the first
    // true one ends it. FirstOf(false, true, true) gives 1. The conditions are already computed
    // when they arrive here, so their order sets priority only.
    static_cast<void>(((conditions || (++index, false)) || ...));
    return index;
}

int LithuanianForm(int n) {
    return FirstOf(EndsInOne(n), n % 10 == 0 || Between(n % 100, 11, 19));
}

int ArabicForm(int n) {
    // Zero has to leave first: 0 % 100 <= 2 holds, so the list below would give it form 3.
    if (n == 0) return 5;
    return FirstOf(n == 1, n == 2, Between(n % 100, 3, 10), n % 100 <= 2);
}

int BretonForm(int n) {
    const int tens = n % 100 / 10;
    // Tens of 1, 7 and 9 blank the last digit: 21 keeps its 1 and gives form 0, while 71 becomes 0
    // and gives form 4.
    const int last = tens == 1 || tens == 7 || tens == 9 ? 0 : n % 10;
    return FirstOf(last == 1, last == 2, last == 3 || last == 4 || last == 9, n != 0 && n % 1'000'000 == 0);
}

int RussianForm(int n) {
    return FirstOf(EndsInOne(n), EndsInFew(n));
}

// `forms` must stay one above the highest index that the function returns.
struct Family {
    int forms;
    int (*index)(int n);
};

/// By family number; 14 has no rule.
constexpr std::array<Family, 20> kFamilies{{
    {1, [](int) { return 0; }},
    {2, [](int n) { return FirstOf(n == 1); }},
    {2, [](int n) { return FirstOf(n == 0 || n == 1); }},
    {3, [](int n) { return FirstOf(n == 0, EndsInOne(n)); }},
    {4, [](int n) { return FirstOf(n == 1 || n == 11, n == 2 || n == 12, Between(n, 3, 10) || Between(n, 13, 19)); }},
    {3, [](int n) { return FirstOf(n == 1, n == 0 || Between(n % 100, 1, 19)); }},
    {3, &LithuanianForm},
    {3, &RussianForm},
    {3, [](int n) { return FirstOf(n == 1, Between(n, 2, 4)); }},
    {3, [](int n) { return FirstOf(n == 1, EndsInFew(n)); }},
    {4, [](int n) { return FirstOf(n % 100 == 1, n % 100 == 2, Between(n % 100, 3, 4)); }},
    {5, [](int n) { return FirstOf(n == 1, n == 2, Between(n, 3, 6), Between(n, 7, 10)); }},
    {6, &ArabicForm},
    {4, [](int n) { return FirstOf(n == 1, n == 0 || Between(n % 100, 1, 10), Between(n % 100, 11, 19)); }},
    {1, [](int) { return 0; }},
    {2, [](int n) { return FirstOf(EndsInOne(n)); }},
    {5, &BretonForm},
    {2, [](int n) { return FirstOf(n == 0); }},
    {6, [](int n) { return FirstOf(n == 0, n == 1, n == 2, n == 3, n == 6); }},
    {3, &RussianForm},
}};

}  // namespace

template <int N>
int NumberedPluralRule<N>::PluralForms() const {
    return kFamilies[N].forms;
}

template <int N>
int NumberedPluralRule<N>::GetPluralFormIndex(int number) const {
    return kFamilies[N].index(number);
}

// The template's bodies exist only in this source, so the families that the header declares extern
// must be instantiated here to link. The class refuses 14.
template class NumberedPluralRule<0>;
template class NumberedPluralRule<1>;
template class NumberedPluralRule<2>;
template class NumberedPluralRule<3>;
template class NumberedPluralRule<4>;
template class NumberedPluralRule<5>;
template class NumberedPluralRule<6>;
template class NumberedPluralRule<7>;
template class NumberedPluralRule<8>;
template class NumberedPluralRule<9>;
template class NumberedPluralRule<10>;
template class NumberedPluralRule<11>;
template class NumberedPluralRule<12>;
template class NumberedPluralRule<13>;
template class NumberedPluralRule<15>;
template class NumberedPluralRule<16>;
template class NumberedPluralRule<17>;
template class NumberedPluralRule<18>;
template class NumberedPluralRule<19>;

}  // namespace Brantel::Vovezur
