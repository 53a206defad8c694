/*
 * Decides whether a feature is on by looking its id up in the toggle map of the general game data
 * and then checking that toggle's requirements. A static source object passes the same query to
 * the core layer, so both ask one rule.
 */
#include "backend/gamedata/features_toggle_manager.h"

#include "backend/gamedata/general_data.h"
#include "core/gamedata/feature_toggles.h"
#include "core/gamedata/game_data_manager.h"
#include "core/requirements/requirements_factory.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(FeatureToggleId) {
    type.TextForm([](const FeatureToggleId& id) { return id.value; },
                  [](std::string_view text) { return std::optional(FeatureToggleId(std::string(text))); });
}

DESCRIBE(FeatureToggleIds) {
    CONSTANT(VovezurStudio);
    CONSTANT(VovezurStudioGalleryBackgrounds);
    CONSTANT(Collection);
    CONSTANT(OfflineAds);
    CONSTANT(AdTokenBooster);
    CONSTANT(ClickableAdButtonsWhileOffline);
    CONSTANT(AnalyticsEconomyEvents);
    CONSTANT(AnalyticsUIEvents);
    CONSTANT(AnalyticsRunEvents);
    CONSTANT(AnalyticsFeatureEvents);
    CONSTANT(AnalyticsAppStepEvents);
    CONSTANT(AnalyticsLevelingEvents);
}

namespace {

// The layers below the game ask the toggles of the general game data.
const FeatureToggles::Source kToggles(&FeaturesToggleManager::IsFeatureOn);

}  // namespace

bool FeaturesToggleManager::IsFeatureOn(std::string_view toggleId) {
    // This handle is held for the whole call because `entry` points into the map of the object it
    // keeps alive.
    const Shared<GeneralData> general = GameDataManager::Instance().General();
    const FeatureToggleEntry* entry = general->FeatureToggles.Find(toggleId);
    // The second try in lower case lets "OfflineAds" find a toggle stored as "offlineads".
    if (entry == nullptr) entry = general->FeatureToggles.Find(Strings::ToLower(toggleId));
    if (entry == nullptr) return true;
    // Enabled is tested first, so a disabled toggle is off without evaluating requirements, some
    // of which draw a random number.
    return entry->Enabled && RequirementsFactory::Validate(entry->GetActiveRequirements());
}

}  // namespace Brantel::Vovezur
