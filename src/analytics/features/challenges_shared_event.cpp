/*
 * Builds the claim, unlock and opt-in events of challenges and the claim and unlock events of
 * their elite part. A factory makes the event under its name, chains the shared blocks for ids,
 * run and tiers, and then adds the requirement block from the challenge's score and the tier.
 * Opt-in skips the run and requirement blocks. The elite factories reuse the claim type and
 * requirement rules of the base class but take their feature id from the elite data.
 */
#include "analytics/features/challenges_shared_event.h"

#include <fmt/core.h>

#include "analytics/analytics_values.h"
#include "analytics/features/shared_feature_base_event.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/model/elite_challenge_instance_data.h"
#include "meta/challenges/model/reward_tier_data.h"
#include "meta/progress/missions/missions_model.h"
#include "platform/base/describe.h"
#include "platform/base/type.h"

namespace Brantel::Vovezur {

void ChallengesSharedEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    ConfigureFeatureValidator(validator);
}

// The forced ad is tested first, so a tier that reports both a forced and an optional ad counts as
// ForcedAd. ClaimedWithOptionalMultiplier is read just for optional ads, and it must already be
// set when the claim event is built, or an accepted ad is reported as declined.
SharedFeatureClaimType ChallengesSharedEvent::GetClaimType(const RewardTierData& tier) {
    if (tier.MustWatchAdToClaim()) return SharedFeatureClaimType::ForcedAd;
    if (tier.HasOptionalAd()) {
        return tier.ClaimedWithOptionalMultiplier ? SharedFeatureClaimType::AdOptional_Accepted
                                                  : SharedFeatureClaimType::AdOptional_Declined;
    }
    return SharedFeatureClaimType::Default;
}

// Three success parameters share the Coins type. A new coin-based parameter needs its own case
// here, since the default reports it as Points.
SharedFeatureRequirementType ChallengesSharedEvent::GetRequirementType(const ChallengeInstanceData& challenge) {
    switch (challenge.SuccessParameter) {
        case ChallengeSuccessParameter::Coins:
        case ChallengeSuccessParameter::CoinsOnBoard:
        case ChallengeSuccessParameter::CoinsRunning:
            return SharedFeatureRequirementType::Coins;
        default:
            return SharedFeatureRequirementType::Points;
    }
}

// Pairs the challenge's current score with the tier's required score: a score of 1200 against a
// tier at 1000 passes 1200 and 1000. The score is read at the time of the call, so progress made
// later is not in the event.
void ChallengesSharedEvent::AddChallengeRequirements(const ChallengeInstanceData& challenge,
                                                     const RewardTierData& tier) {
    WithRequirements(GetRequirementType(challenge), challenge.CurrentScore, tier.RequiredScore);
}

std::unique_ptr<ChallengesSharedEvent> ChallengesSharedEvent::AsClaim(const ChallengeInstanceData& challenge,
                                                                      const RewardTierData& tier, int32_t tierIndex,
                                                                      int32_t runNumber) {
    auto event = Make<ChallengesSharedEvent>(NameClaimed);
    // The challenge id fills the feature id and the current set entry the sub id. The tier count
    // comes from the challenge's own list, so tierIndex should index that same list.
    event->WithDefaultParameters(challenge.ChallengeID, challenge.CurrentSetEntryID, AnalyticsValues::Location())
        .WithRunInfo(runNumber)
        .WithClaimInfo(GetClaimType(tier), Count(challenge.RewardTiers.size()), tierIndex,
                       SharedFeaturePlacementType::Default);
    event->AddChallengeRequirements(challenge, tier);
    return event;
}

std::unique_ptr<ChallengesSharedEvent> ChallengesSharedEvent::AsUnlock(const ChallengeInstanceData& challenge,
                                                                       const RewardTierData& tier, int32_t tierIndex,
                                                                       int32_t runNumber) {
    auto event = Make<ChallengesSharedEvent>(NameUnlocked);
    event->WithDefaultParameters(challenge.ChallengeID, challenge.CurrentSetEntryID, AnalyticsValues::Location())
        .WithRunInfo(runNumber)
        .WithUnlockInfo(Count(challenge.RewardTiers.size()), tierIndex, SharedFeaturePlacementType::Default);
    event->AddChallengeRequirements(challenge, tier);
    return event;
}

std::unique_ptr<ChallengesSharedEvent> ChallengesSharedEvent::AsOptin(const ChallengeInstanceData& challenge) {
    auto event = Make<ChallengesSharedEvent>(FeatureOptIn);
    // The third argument is the challenge's target city, where the claim and unlock events pass
    // the current location.
    event->WithOptinInfo(challenge.ChallengeID, challenge.CurrentSetEntryID, challenge.TargetCity,
                         Count(challenge.RewardTiers.size()));
    return event;
}

// Hides the base class factory of the same name rather than overriding it, as both are static; the
// class named at the call decides which one runs.
std::unique_ptr<EliteChallengesSharedEvent> EliteChallengesSharedEvent::AsClaim(const ChallengeInstanceData& challenge,
                                                                                const RewardTierData& tier,
                                                                                int32_t tierIndex, int32_t runNumber) {
    auto event = Make<EliteChallengesSharedEvent>(NameClaimed);
    // EliteChallenge is dereferenced without a test, so it must be set. The tier count is that of
    // the elite list, while the set entry id is still the challenge's, which links the elite event
    // to its parent.
    event->WithDefaultParameters(challenge.EliteChallenge->Id, challenge.CurrentSetEntryID, AnalyticsValues::Location())
        .WithRunInfo(runNumber)
        .WithClaimInfo(GetClaimType(tier), Count(challenge.EliteChallenge->RewardTiers.size()), tierIndex,
                       SharedFeaturePlacementType::Default);
    event->AddChallengeRequirements(challenge, tier);
    return event;
}

// Takes no tier index, and its name hides the four-argument base version for calls through this
// class. It too needs EliteChallenge to be set. The given tier serves just for its required score.
std::unique_ptr<EliteChallengesSharedEvent> EliteChallengesSharedEvent::AsUnlock(const ChallengeInstanceData& challenge,
                                                                                 const RewardTierData& tier,
                                                                                 int32_t runNumber) {
    auto event = Make<EliteChallengesSharedEvent>(NameUnlocked);
    event->WithDefaultParameters(challenge.EliteChallenge->Id, challenge.CurrentSetEntryID, AnalyticsValues::Location())
        .WithRunInfo(runNumber);
    event->AddChallengeRequirements(challenge, tier);
    return event;
}

}  // namespace Brantel::Vovezur
