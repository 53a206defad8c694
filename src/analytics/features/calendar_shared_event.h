/*
 * Declares the analytics event for calendar claims, whose static factories return a new event
 * owned by the caller.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "analytics/analytics_data_event_validator.h"
#include "analytics/features/shared_feature_base_event.h"

namespace Brantel::Vovezur {

struct CalendarInstanceData;

// Declared without its enumerators, which is enough to pass it by value because a scoped enum
// defaults to int underneath. A definition with another underlying type would conflict with this
// line.
enum class CalendarClaimMethod;

/// "dailyLogin": a calendar's day or mega reward claimed.
class CalendarSharedEvent final : public SharedFeatureBaseEvent {
public:
    static constexpr auto FeatureId = "dailyLogin";
    // Stands in for a day index, so it must stay above any real tier index to keep the mega reward
    // distinguishable.
    static constexpr int32_t MegaRewardTier = 999;

    using SharedFeatureBaseEvent::SharedFeatureBaseEvent;
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;

    static std::unique_ptr<CalendarSharedEvent> AsClaim(const CalendarInstanceData& calendar,
                                                        CalendarClaimMethod claimMethod, int32_t tierIndex);
    /// Its tier is always `MegaRewardTier`, whatever tier index is given.
    static std::unique_ptr<CalendarSharedEvent> AsMegaRewardClaim(const CalendarInstanceData& calendar,
                                                                  CalendarClaimMethod claimMethod, int32_t tierIndex);
    static SharedFeatureClaimType GetClaimType(CalendarClaimMethod claimMethod);
};

}  // namespace Brantel::Vovezur
