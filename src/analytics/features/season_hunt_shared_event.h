#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "analytics/analytics_data_event_validator.h"
#include "analytics/features/shared_feature_base_event.h"

namespace Brantel::Vovezur {

class SeasonHunt;

class SeasonHuntSharedEvent final : public SharedFeatureBaseEvent {
public:
    static constexpr auto FeatureId = "seasonHunt";

    using SharedFeatureBaseEvent::SharedFeatureBaseEvent;
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;

    static std::unique_ptr<SeasonHuntSharedEvent> AsUnlock(const SeasonHunt& hunt, int32_t tierIndex, int32_t runNumber,
                                                           bool unlockedWithKeys);
    static std::unique_ptr<SeasonHuntSharedEvent> AsClaim(const SeasonHunt& hunt, int32_t tierIndex, int32_t runNumber);
    /// "Keys" for a skipped tier, "TokenPickups" for one reached by tokens.
    static std::string GetUnlockType(bool unlockedWithKeys);
    /// A season hunt tier is always claimed as it stands.
    static SharedFeatureClaimType GetClaimType() { return SharedFeatureClaimType::Default; }
};

}  // namespace Brantel::Vovezur
