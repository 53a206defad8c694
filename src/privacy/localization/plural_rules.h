#pragma once

namespace Brantel::Vovezur {

/// How many forms a language has for a text that depends on a count, and which of them a count takes.
class IPluralRule {
public:
    virtual ~IPluralRule() = default;

    /// How many forms a text of the language holds, separated by the plural delimiter.
    virtual int PluralForms() const = 0;
    /// 0 to `PluralForms() - 1`. The caller passes the count's absolute value.
    virtual int GetPluralFormIndex(int number) const = 0;
};

/// Family N of the published list of plural rules, numbered 0 to 19; there is no family 14. Stateless: the
/// localization manager makes one for each language that it loads.
template <int N>
class NumberedPluralRule final : public IPluralRule {
    static_assert(N >= 0 && N <= 19 && N != 14, "no such plural-rule family");

public:
    int PluralForms() const override;
    int GetPluralFormIndex(int number) const override;
};

/// Japanese, Korean, Chinese, Thai, Lao, Turkish, Persian: one form.
using PluralRule_0 = NumberedPluralRule<0>;
/// English and most others: one, and the rest.
using PluralRule_1 = NumberedPluralRule<1>;
/// French and Brazilian Portuguese: zero or one, and the rest.
using PluralRule_2 = NumberedPluralRule<2>;
using PluralRule_3 = NumberedPluralRule<3>;
using PluralRule_4 = NumberedPluralRule<4>;
using PluralRule_5 = NumberedPluralRule<5>;
using PluralRule_6 = NumberedPluralRule<6>;
/// Russian, Ukrainian, Belarusian: 1 and 21; 2 to 4 and 22 to 24; the rest.
using PluralRule_7 = NumberedPluralRule<7>;
using PluralRule_8 = NumberedPluralRule<8>;
using PluralRule_9 = NumberedPluralRule<9>;
using PluralRule_10 = NumberedPluralRule<10>;
using PluralRule_11 = NumberedPluralRule<11>;
using PluralRule_12 = NumberedPluralRule<12>;
using PluralRule_13 = NumberedPluralRule<13>;
using PluralRule_15 = NumberedPluralRule<15>;
using PluralRule_16 = NumberedPluralRule<16>;
using PluralRule_17 = NumberedPluralRule<17>;
using PluralRule_18 = NumberedPluralRule<18>;
/// Croatian, Bosnian, Serbian: the same forms as the Russian family.
using PluralRule_19 = NumberedPluralRule<19>;

extern template class NumberedPluralRule<0>;
extern template class NumberedPluralRule<1>;
extern template class NumberedPluralRule<2>;
extern template class NumberedPluralRule<3>;
extern template class NumberedPluralRule<4>;
extern template class NumberedPluralRule<5>;
extern template class NumberedPluralRule<6>;
extern template class NumberedPluralRule<7>;
extern template class NumberedPluralRule<8>;
extern template class NumberedPluralRule<9>;
extern template class NumberedPluralRule<10>;
extern template class NumberedPluralRule<11>;
extern template class NumberedPluralRule<12>;
extern template class NumberedPluralRule<13>;
extern template class NumberedPluralRule<15>;
extern template class NumberedPluralRule<16>;
extern template class NumberedPluralRule<17>;
extern template class NumberedPluralRule<18>;
extern template class NumberedPluralRule<19>;

}  // namespace Brantel::Vovezur
