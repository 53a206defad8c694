#include "privacy/localization/localization_failed_dropdown.h"

#include "app/assets/image_loaders.h"
#include "platform/base/describe.h"
#include "privacy/localization/app_language.h"

namespace Brantel::Vovezur {

DESCRIBE(LocalizationFailedDropdownVisuals) {
    FIELD(_imageLoader);
}

LocalizationFailedDropdownData::LocalizationFailedDropdownData(const Culture& failed)
    : Locale(AppLanguage::CodeOf(failed) + "_warning") {}

void LocalizationFailedDropdownVisuals::OnInitialize(const LocalizationFailedDropdownData& data) {
    _imageLoader->Request(data.Locale);
}

}  // namespace Brantel::Vovezur
