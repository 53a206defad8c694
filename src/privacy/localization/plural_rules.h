#pragma once

namespace Brantel {
class Culture;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// How many forms a language has for a text that depends on a count, and which of them a count takes.
struct PluralRule {
    /// A language that is not listed gets the English rule.
    static const PluralRule& Of(const Culture& culture);

    int PluralForms;
    /// The count must not be negative.
    int (*GetPluralFormIndex)(int count);
};

}  // namespace Brantel::Vovezur
