#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/models/model_base.h"
#include "core/time/vovezur_time.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/model/reward_tier_data.h"
#include "platform/base/ordered_map.h"

namespace Brantel::Vovezur {

/// The player's challenges: one instance for each challenge id, and the sunsets of those that ended with rewards
/// unclaimed. Every change that must be saved goes through an operation here, which notifies; the challenge manager
/// adds and removes instances itself when it builds them.
class ChallengeModel final : public ModelBase {
public:
    static constexpr std::string_view StaticIdentifier = "genericChallenges";
    static constexpr std::string_view FilePath = "generic_challenges.json";

    std::string_view Identifier() const override { return StaticIdentifier; }
    std::string_view FileName() const override { return FilePath; }

    void MarkAsSeen(ChallengeInstanceData& instance, bool seen);
    /// Only a higher score counts.
    void SetScore(ChallengeInstanceData& instance, int64_t score);
    /// Also a lower one. Unlocks the elite part once the score reaches it, and opens its tiers.
    void SetScoreOverride(ChallengeInstanceData& instance, int64_t score);
    void TrySetHighScore(ChallengeInstanceData& instance, int64_t score);
    void UpdateLastSeenScore(ChallengeInstanceData& instance, int64_t score);
    void UpdateLastSeenGroupId(ChallengeInstanceData& instance, int groupId);
    bool MarkAdTiersAsSeen(ChallengeInstanceData& instance);
    bool SetChallengeAccess(ChallengeInstanceData& instance, const Currency& payout, double timeExpiration);
    bool ResetAccessTransaction(ChallengeInstanceData& instance);
    void SetRewardState(ChallengeInstanceData& instance, RewardTierData& tier, RewardState state);
    /// Claims the tier and marks the rewards; a tier claimed already is left as it is.
    void SetClaimedReward(ChallengeInstanceData& instance, RewardTierData& tier, const RewardList& rewards);
    void UnlockEliteReward(ChallengeInstanceData& instance, int tierIndex);
    void PutCharacterOnCooldown(ChallengeInstanceData& instance, std::string_view itemId, DateTime start);
    void PutBoardOnCooldown(ChallengeInstanceData& instance, std::string_view itemId, DateTime start);
    void ResetCharacterCooldownItem(ChallengeInstanceData& instance, std::string_view itemId);
    void ResetBoardCooldownItem(ChallengeInstanceData& instance, std::string_view itemId);
    void RemoveChallenge(std::string_view challengeId);
    void AddSunset(std::string_view challengeId, Shared<SunsetChallengeInfo> info);
    void RemoveSunset(std::string_view challengeId);
    /// True when the player was not in it before.
    bool JoinEliteChallenges(ChallengeInstanceData& instance);
    bool IncreaseGroup(ChallengeInstanceData& instance);
    bool SetAccessed(ChallengeInstanceData* instance);
    void SetRewardsScore(ChallengeInstanceData& instance, float requirementsMultiplier, int roundingValue);
    void UpdateChallengeContext(ChallengeInstanceData& instance, const Shared<EventItemContext>& context);

    OrderedMap<std::string, Shared<ChallengeInstanceData>> ChallengeInstances;
    OrderedMap<std::string, Shared<SunsetChallengeInfo>> ChallengeSunsets;
    /// The world tour's scroll while the game runs; not stored.
    float WorldTourLastScrollPos = -1;
    DateTime WorldTourLastScrollTime = VovezurTime::MinValueUTC;
};

/// The cloud's copy into the local one, apart from the profile framework so that tests can run it.
void MergeChallenges(ChallengeModel& local, const ChallengeModel& cloud, DateTime now);
/// Converts the flat per-item lists of an older participation meta into its "items".
void PatchRequirementsMeta(ChallengeModel& model);

}  // namespace Brantel::Vovezur
