/*
 * Binds the asset manager's settings to their settings name and field names, and draws the random
 * delays.
 */
#include "app/assets/asset_manager_settings.h"

#include "libs/core/settings/settings.h"
#include "platform/base/describe.h"
#include "platform/base/random.h"

namespace Brantel::Vovezur {

DESCRIBE(AssetManagerDelaySettings) {
    FIELD(Min);
    FIELD(Max);
}

DESCRIBE(AssetManagerConcurrencySettings) {
    FIELD(MaxCatalogLoads);
    FIELD(MaxExternalLoads);
}

DESCRIBE(AssetManagerSettings) {
    ATTRIBUTE(SettingsAttribute("asset_manager_settings"));
    FIELD(PreLoadDelay);
    FIELD(PostLoadDelay);
    FIELD(Concurrency);
}

// `Max` is left out: the defaults give at most 499. The caller checks `IsValid` beforehand.
int AssetManagerDelaySettings::GetDelay() const {
    return GlobalRandom().Range(Min, Max);
}

}  // namespace Brantel::Vovezur
