/*
 * Turns a claimed calendar reward into an analytics event carrying the calendar's id, how the
 * claim was made, the number of daily rewards and the tier. The mega reward takes the same path as
 * a day and differs just in its tier.
 */
#include "analytics/features/calendar_shared_event.h"

#include <fmt/core.h>

#include "analytics/analytics_values.h"
#include "analytics/features/shared_feature_base_event.h"
#include "meta/events/calendars/calendar_manager.h"
#include "meta/events/calendars/calendar_model.h"
#include "meta/progress/missions/missions_model.h"
#include "platform/base/describe.h"
#include "platform/base/type.h"

namespace Brantel::Vovezur {

void CalendarSharedEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    AddDefaultParametersValidators(validator);
    AddClaimParametersValidators(validator);
}

// Maps the two late claim methods to the ad and paid claim types. Any other method, including one
// added to the enum later, falls through to Default.
SharedFeatureClaimType CalendarSharedEvent::GetClaimType(CalendarClaimMethod claimMethod) {
    switch (claimMethod) {
        case CalendarClaimMethod::LateAds:
            return SharedFeatureClaimType::ForcedAd;
        case CalendarClaimMethod::LateCurrency:
            return SharedFeatureClaimType::ForcePaid;
        default:
            return SharedFeatureClaimType::Default;
    }
}

std::unique_ptr<CalendarSharedEvent> CalendarSharedEvent::AsClaim(const CalendarInstanceData& calendar,
                                                                  CalendarClaimMethod claimMethod, int32_t tierIndex) {
    auto event = Make<CalendarSharedEvent>(NameClaimed);
    event->WithDefaultParameters(FeatureId, calendar.CalendarID, AnalyticsValues::Location())
        .WithClaimInfo(GetClaimType(claimMethod), Count(calendar.DailyRewardStates.size()), tierIndex,
                       SharedFeaturePlacementType::Default);
    return event;
}

std::unique_ptr<CalendarSharedEvent> CalendarSharedEvent::AsMegaRewardClaim(const CalendarInstanceData& calendar,
                                                                            CalendarClaimMethod claimMethod,
                                                                            int32_t /*tierIndex*/) {
    // The caller's index is dropped, but the tier count is still that of the daily rewards: a
    // calendar with 7 daily states passes 7 tiers and tier 999.
    return AsClaim(calendar, claimMethod, MegaRewardTier);
}

}  // namespace Brantel::Vovezur
