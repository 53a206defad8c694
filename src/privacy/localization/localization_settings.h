#pragma once

#include <string>

#include "platform/base/culture.h"

namespace Brantel::Vovezur {

struct LocalizationSettings {
    std::string DefaultLanguage = "en";
    /// Its first character separates the forms of a plural text; a comma does when it is empty.
    std::string PluralizationDelimiter = ";";
};

/// The language that was chosen on this device.
namespace LocalizationPrefs {

bool HasSavedLanguage();
/// English when nothing usable is stored.
Culture Language();
void SetLanguage(const Culture& culture);

}  // namespace LocalizationPrefs

}  // namespace Brantel::Vovezur
