/*
 * Gives toggle ids a type of their own, a table of known ids, and the static query that takes such
 * an id as text. The query also accepts text outside the table.
 */
#pragma once

#include <string_view>

#include "core/variables/string_enum_id.h"
#include "json/reflection/string_enum_ids.h"

namespace Brantel::Vovezur {

// The inherited constructors are what the text form uses to build an id from a string.
struct FeatureToggleId : StringEnumId {
    using StringEnumId::StringEnumId;
};

struct FeatureToggleIds : StringEnumIds<FeatureToggleIds> {
    // The text is what gets looked up, not the constant's name: VovezurStudio asks for the toggle
    // "ar". Changing a text detaches it from its toggle in the data, and the feature then counts
    // as on.
    static constexpr const char* VovezurStudio = "ar";
    static constexpr const char* VovezurStudioGalleryBackgrounds = "galleryBackgrounds";
    static constexpr const char* Collection = "collections";
    static constexpr const char* OfflineAds = "offlineAds";
    static constexpr const char* AdTokenBooster = "adTokenBooster";
    static constexpr const char* ClickableAdButtonsWhileOffline = "clickableAdButtonsWhileOffline";
    static constexpr const char* AnalyticsEconomyEvents = "analytics_economy_events";
    static constexpr const char* AnalyticsUIEvents = "analytics_ui_events";
    static constexpr const char* AnalyticsRunEvents = "analytics_run_events";
    static constexpr const char* AnalyticsFeatureEvents = "analytics_feature_events";
    static constexpr const char* AnalyticsAppStepEvents = "analytics_app_step_events";
    static constexpr const char* AnalyticsLevelingEvents = "analytics_leveling_events";
};

/// Answers from the toggles of the general game data, which must be loaded.
class FeaturesToggleManager : public Object {
public:
    /// A feature with no toggle is on.
    static bool IsFeatureOn(std::string_view toggleId);
};

}  // namespace Brantel::Vovezur
