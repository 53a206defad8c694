/*
 * Shows a picture when a language fails to load. A notice source, set up with the program's static
 * objects, subscribes a panel to the manager's failure event; each failure queues data with a
 * picture key, which the visuals pass to their image loader.
 */
#include "privacy/localization/localization_failed_dropdown.h"

#include "app/app_managers.h"
#include "core/assets/image_loaders.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "privacy/localization/app_language.h"
#include "privacy/localization/localization_manager.h"
#include "ui/notices/dropdown_panel.h"
#include "ui/notices/dropdown_source.h"

namespace Brantel::Vovezur {

DESCRIBE(LocalizationFailedDropdownVisuals) {
    FIELD(_imageLoader);
}

void LocalizationFailedDropdownVisuals::OnInitialize(const LocalizationFailedDropdownData& data) {
    _imageLoader->Request(data.Locale);
}

namespace {

const DropdownSource kLocalizationNotices("FailedLanguage", 130, [](DropdownPanel& panel) {
    AppManagers::Localization().OnLocalizationFailed.Add(&panel, [&panel](const Culture& culture) {
        // The handler holds the panel by reference, so it must not run once the panel is gone.
        panel.QueueDropdown(LocalizationFailedDropdownData::From(Format("{0}_warning", AppLanguage::CodeOf(culture))));
    });
});

}  // namespace

}  // namespace Brantel::Vovezur
