#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "analytics/analytics_data_event_validator.h"
#include "analytics/features/shared_feature_base_event.h"

namespace Brantel::Vovezur {

struct ChallengeInstanceData;

struct RewardTierData;

class ChallengesSharedEvent : public SharedFeatureBaseEvent {
public:
    using SharedFeatureBaseEvent::SharedFeatureBaseEvent;
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;

    static std::unique_ptr<ChallengesSharedEvent> AsClaim(const ChallengeInstanceData& challenge,
                                                          const RewardTierData& tier, int32_t tierIndex,
                                                          int32_t runNumber);
    static std::unique_ptr<ChallengesSharedEvent> AsUnlock(const ChallengeInstanceData& challenge,
                                                           const RewardTierData& tier, int32_t tierIndex,
                                                           int32_t runNumber);
    static std::unique_ptr<ChallengesSharedEvent> AsOptin(const ChallengeInstanceData& challenge);
    /// A tier that must be claimed with an ad is `ForcedAd`; one with an optional ad says whether the player took it.
    static SharedFeatureClaimType GetClaimType(const RewardTierData& tier);
    /// Coins for the coin challenges, points for every other.
    static SharedFeatureRequirementType GetRequirementType(const ChallengeInstanceData& challenge);

protected:
    void AddChallengeRequirements(const ChallengeInstanceData& challenge, const RewardTierData& tier);
};

/// The elite part of a challenge, under its own id.
class EliteChallengesSharedEvent final : public ChallengesSharedEvent {
public:
    using ChallengesSharedEvent::ChallengesSharedEvent;

    /// The challenge must have joined its elite part.
    static std::unique_ptr<EliteChallengesSharedEvent> AsClaim(const ChallengeInstanceData& challenge,
                                                               const RewardTierData& tier, int32_t tierIndex,
                                                               int32_t runNumber);
    /// No tiers: joining is the unlock.
    static std::unique_ptr<EliteChallengesSharedEvent> AsUnlock(const ChallengeInstanceData& challenge,
                                                                const RewardTierData& tier, int32_t runNumber);
};

}  // namespace Brantel::Vovezur
