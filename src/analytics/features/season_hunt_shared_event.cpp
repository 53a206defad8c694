/*
 * Builds the season hunt's unlock and claim records for analytics and names the schema pieces they
 * are checked against. Both factories fill a fresh record in the order defaults, run, tier, then
 * hand ownership to the caller; nothing is sent here.
 */
#include "analytics/features/season_hunt_shared_event.h"

#include <fmt/core.h>

#include "analytics/analytics_values.h"
#include "analytics/features/shared_feature_base_event.h"
#include "app/app_managers.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "meta/progress/missions/missions_model.h"
#include "platform/base/describe.h"
#include "platform/base/type.h"

namespace Brantel::Vovezur {

// The requirements piece is left out because neither factory adds req_type, req_reach_val or
// req_val, which that piece makes mandatory.
void SeasonHuntSharedEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    AddDefaultParametersValidators(validator);
    AddRunParametersValidators(validator);
    AddClaimParametersValidators(validator);
}

std::string SeasonHuntSharedEvent::GetUnlockType(bool unlockedWithKeys) {
    return EnumName(unlockedWithKeys ? SharedUnlockType::Keys : SharedUnlockType::TokenPickups);
}

std::unique_ptr<SeasonHuntSharedEvent> SeasonHuntSharedEvent::AsUnlock(const SeasonHunt& hunt, int32_t tierIndex,
                                                                       int32_t runNumber, bool unlockedWithKeys) {
    auto event = Make<SeasonHuntSharedEvent>(NameUnlocked);
    // The tier count covers non-repeating tiers only and goes out minus one: 30 of them give tiers
    // 29, while tierIndex is sent unchanged.
    event->WithDefaultParameters(FeatureId, hunt.ID(), AnalyticsValues::Location())
        .WithRunInfo(runNumber)
        .WithUnlockInfo(GetUnlockType(unlockedWithKeys), hunt.NumberOfNonRepeatingTiers, tierIndex,
                        SharedFeaturePlacementType::Default);
    return event;
}

std::unique_ptr<SeasonHuntSharedEvent> SeasonHuntSharedEvent::AsClaim(const SeasonHunt& hunt, int32_t tierIndex,
                                                                      int32_t runNumber) {
    auto event = Make<SeasonHuntSharedEvent>(NameClaimed);
    // A claim has no unlock_type, which the claim piece allows.
    event->WithDefaultParameters(FeatureId, hunt.ID(), AnalyticsValues::Location())
        .WithRunInfo(runNumber)
        .WithClaimInfo(GetClaimType(), hunt.NumberOfNonRepeatingTiers, tierIndex, SharedFeaturePlacementType::Default);
    return event;
}

}  // namespace Brantel::Vovezur
