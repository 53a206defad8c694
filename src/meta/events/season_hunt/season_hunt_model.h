#pragma once

#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "core/models/model_base.h"
#include "core/time/vovezur_time.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

/// The numbers are stored.
enum class SeasonRewardStatus { None = 0, Unlocked = 1, Claimed = 2, ClaimedAsFallback = 3 };

/// The state of one unlocked tier: an entry for each of its rewards. An empty list counts as every state at once.
struct SeasonHuntRewardState {
    bool IsUnlocked() const { return StatusEqual(SeasonRewardStatus::Unlocked); }
    bool IsClaimed() const;
    bool StatusEqual(SeasonRewardStatus status) const;
    void SetStatus(SeasonRewardStatus status);
    /// Pads a shorter list with copies of its first entry.
    void ValidateRewardsStatus(int count);

    int TierIndex = 0;
    std::vector<SeasonRewardStatus> MainRewardsStatus;
};

/// The player's progress in one season: its tokens and the states of the tiers unlocked, in tier order. Changed by the
/// `SeasonHuntManager` alone.
class SeasonHuntModel final : public ModelBase {
public:
    static constexpr std::string_view StaticIdentifier = "seasonHunt";
    static constexpr std::string_view FilePath = "season_hunt.json";
    static constexpr int kNoReward = INT_MIN;

    std::string_view Identifier() const override { return StaticIdentifier; }
    std::string_view FileName() const override { return FilePath; }

    int RewardCount() const { return static_cast<int>(Rewards.size()); }
    void AddTokens(int value);
    void SetLastUnlockedTierSeen(int value);
    void SetNewSeasonPopupShown();
    /// Starts a new season's progress, keeping the last tier seen. Only when an id is stored and one is given.
    void SetNewActiveSeasonHunt(const std::string& seasonHuntId);
    void AddReward(int tierIndex, SeasonRewardStatus status, int numRewards);
    /// An index past the list changes nothing.
    void ModifyReward(int tierIndex, SeasonRewardStatus status);
    void AddOrModifyReward(int tierIndex, SeasonRewardStatus status, int numRewards);
    Shared<SeasonHuntRewardState> GetRewardForTier(int tier) const;
    bool HasRewardStateForTier(int tier) const { return GetRewardForTier(tier) != nullptr; }
    /// The highest position whose entries all have the status; `kNoReward` for none.
    int GetLastRewardIndexWith(SeasonRewardStatus status) const;
    /// Drops duplicate states, keeping a claimed one's entries, fills gaps with unlocked states and sorts.
    void EnsureRewardsConsistency();
    void SortRewards();
    void MarkRewardsAsUnlocked(DateTime nowTime);
    void MarkAllRewardsAsClaimed();

    int CollectedTokens = 0;
    std::string CurrentTimeSlotId;
    std::vector<Shared<SeasonHuntRewardState>> Rewards;
    bool ShownNewSeasonPopup = false;
    int LastUnlockedTierSeen = 0;
    /// When rewards began to wait unclaimed; the minimum while none waits.
    DateTime UnlockedRewardTime = VovezurTime::MinValueUTC;
};

/// The cloud's copy into the local model, apart from the profile framework so that tests can run it. `seasonId` is
/// the season that the game runs.
void MergeSeasonHunt(SeasonHuntModel& local, const SeasonHuntModel& remote, const std::string& seasonId);

}  // namespace Brantel::Vovezur
