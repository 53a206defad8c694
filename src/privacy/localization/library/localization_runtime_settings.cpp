/*
 * Describes the localization settings for loading, and lays one set of them over another. Values
 * that the other set leaves out keep what is here, and the two font maps are merged entry by
 * entry.
 */
#include "privacy/localization/library/localization_runtime_settings.h"

#include "platform/base/describe.h"
#include "platform/base/text.h"

namespace Brantel::Localization {
namespace {

// With {a: 1, b: 2} here and {b: 3} in the other, the result is {a: 1, b: 3}.
void Merge(LocalizationRuntimeSettings::ByLanguage& to, const LocalizationRuntimeSettings::ByLanguage& from) {
    if (!from) return;
    if (!to) to.emplace();
    for (const auto& [language, font] : *from) {
        (*to)[language] = font;
    }
}

}  // namespace

DESCRIBE(LocalizationRuntimeSettings) {
    ATTRIBUTE(SettingsAttribute("brantel.localization"));
    FIELD(PluralDelimiter);
    FIELD(PersistantPath);
    FIELD(HasEncryptedStorage);
    FIELD(GlobalFontFallbacksByLanguage);
    FIELD(FontFallbacksByLanguage);
}

void LocalizationRuntimeSettings::MergeSettings(const LocalizationRuntimeSettings& other) {
    HasEncryptedStorage = other.HasEncryptedStorage;
    // A delimiter of one space still counts here, while a path of spaces alone is passed over
    // below.
    if (!other.PluralDelimiter.empty()) PluralDelimiter = other.PluralDelimiter;
    if (!Strings::IsBlank(other.PersistantPath)) PersistantPath = other.PersistantPath;
    Merge(GlobalFontFallbacksByLanguage, other.GlobalFontFallbacksByLanguage);
    Merge(FontFallbacksByLanguage, other.FontFallbacksByLanguage);
}

}  // namespace Brantel::Localization
