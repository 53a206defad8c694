#include "privacy/localization/localization_settings.h"

#include "libs/core/settings/settings.h"
#include "platform/assets/preferences.h"
#include "platform/base/describe.h"
#include "privacy/localization/app_language.h"

namespace Brantel::Vovezur {
namespace {

constexpr std::string_view kLanguageKey = "BRANTEL.Components.Localization.LocalizationPrefs.Language";

}  // namespace

DESCRIBE(LocalizationSettings) {
    ATTRIBUTE(SettingsAttribute("localization_settings"));
    FIELD(DefaultLanguage);
    FIELD(PluralizationDelimiter);
}

bool LocalizationPrefs::HasSavedLanguage() {
    return Preferences::HasKey(kLanguageKey);
}

Culture LocalizationPrefs::Language() {
    // A stored name that is no culture (an edited or damaged preferences file) gives English: taken as it stands, it
    // would fail every start before the first screen.
    const std::string name = Preferences::GetString(kLanguageKey, AppLanguage::FallbackLanguage);
    return Culture::Find(name).value_or(Culture::Get(AppLanguage::FallbackLanguage));
}

void LocalizationPrefs::SetLanguage(const Culture& culture) {
    Preferences::SetString(kLanguageKey, culture.Name());
}

}  // namespace Brantel::Vovezur
