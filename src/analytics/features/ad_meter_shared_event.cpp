/*
 * Builds the ad meter's unlock and claim events and sends them down two channels: the analytics
 * manager's event log and, behind a feature toggle, the generated feature events. Report drives
 * both channels, while the two factories just build an event and hand it to the caller unsent.
 * Both channels get the same feature id and meter id.
 */
#include "analytics/features/ad_meter_shared_event.h"

#include <fmt/core.h>

#include "analytics/analytics_manager.h"
#include "analytics/analytics_values.h"
#include "analytics/features/feature_event_extensions.h"
#include "analytics/features/shared_feature_base_event.h"
#include "app/app_managers.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "libs/analytics/generated/feature_events.h"
#include "platform/base/describe.h"
#include "platform/base/type.h"

namespace Brantel::Vovezur {

void AdMeterSharedEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    AddDefaultParametersValidators(validator);
}

std::unique_ptr<AdMeterSharedEvent> AdMeterSharedEvent::AsUnlock(const std::string& meterId) {
    auto event = Make<AdMeterSharedEvent>(NameUnlocked);
    event->WithDefaultParameters(AdMeterFeatureID, meterId, AnalyticsValues::Location());
    return event;
}

std::unique_ptr<AdMeterSharedEvent> AdMeterSharedEvent::AsClaim(const std::string& meterId) {
    auto event = Make<AdMeterSharedEvent>(NameClaimed);
    event->WithDefaultParameters(AdMeterFeatureID, meterId, AnalyticsValues::Location());
    return event;
}

void AdMeterSharedEvent::Report(const std::string& meterId, bool claimed) {
    // One factory runs, chosen by the flag. The temporary unique_ptr lives until the end of this
    // statement, so the event is valid during LogEvent and destroyed right after it.
    AppManagers::Analytics().LogEvent(claimed ? *AsClaim(meterId) : *AsUnlock(meterId));
    // With the toggle off, the log entry above has still been made; just the generated event is
    // skipped.
    if (!FeaturesToggleManager::IsFeatureOn(FeatureToggleIds::AnalyticsFeatureEvents)) return;
    const std::string location = AnalyticsValues::Location();
    if (claimed) {
        Brantel::Analytics::Generated::FeatureRwClaimParameters set;
        AnalyticsFeatureEventExtensions::AddDefaultInfo(set, AdMeterFeatureID, meterId, location);
        Brantel::Analytics::Generated::AnalyticsPostEventHelper::PostFeatureRwClaimEvent(set);
    } else {
        Brantel::Analytics::Generated::FeatureRwUnlockParameters set;
        AnalyticsFeatureEventExtensions::AddDefaultInfo(set, AdMeterFeatureID, meterId, location);
        Brantel::Analytics::Generated::AnalyticsPostEventHelper::PostFeatureRwUnlockEvent(set);
    }
}

}  // namespace Brantel::Vovezur
