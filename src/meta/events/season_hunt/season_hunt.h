#pragma once

#include <string>
#include <vector>

#include "meta/events/scheduler/time_slot_status.h"
#include "meta/events/season_hunt/season_hunt_data.h"
#include "meta/events/season_hunt/season_hunt_model.h"
#include "meta/rewards/widgets/reward_progress.h"

namespace Brantel::Vovezur {

/// How a tier looks in the ladder.
enum class SeasonHuntTierVisualState {
    Default = 0,
    Claimable = 1,
    Unlocked = 2,
    Claimed = 3,
    Locked = 4,
    TimeGated = 5,
    ClaimableBlocked = 6
};

/// What the run's start, the screens and the end of a run read of a season's progress.
class ISeasonHuntProgress {
public:
    virtual ~ISeasonHuntProgress() = default;
    virtual bool IsComplete() const = 0;
    virtual bool IsExpired() const = 0;
    virtual bool ReachedTimeGate() const = 0;
    virtual int CurrentTokens() const = 0;
    virtual int CurrentTierIndex() const = 0;
    virtual bool CurrentTierRepeating() const = 0;
};

/// One tier of the ladder, with its state from the model while it is unlocked.
class SeasonHuntTier {
public:
    int TokensRequired() const { return MainRewardData ? MainRewardData->TokensRequired : 0; }
    bool HasSpecialVisuals() const { return MainRewardData && MainRewardData->HasSpecialVisuals; }
    bool IsGift() const { return TokensRequired() == 0; }
    bool HasBeenUnlocked() const { return MainRewardState != nullptr; }
    bool IsMainRewardClaimed() const { return MainRewardState && MainRewardState->IsClaimed(); }
    bool IsMainRewardUnlockedOrClaimed() const {
        return MainRewardState && (MainRewardState->IsUnlocked() || MainRewardState->IsClaimed());
    }
    /// [None] for a locked tier.
    std::vector<SeasonRewardStatus> GetMainRewardStatus() const;
    void RefreshRewardState(const SeasonHuntModel& model);
    /// What each claimed entry gave: the reward, or its fallback.
    RewardList GetClaimedRewards() const;

    int TierIndex = 0;
    Shared<SeasonHuntRewardState> MainRewardState;
    Shared<SeasonHuntRewardData> MainRewardData;
    bool IsTimeGated = false;
    bool IsClaimable = false;
    bool IsRepeatingTier = false;
};

/// The season that runs, or the one that ended last: its data and slot, its tiers and day parts, read over the
/// player's model. It writes nothing; the `SeasonHuntManager` builds and moves it.
class SeasonHunt final : public ISeasonHuntProgress, public IRewardProgress {
public:
    static constexpr auto DefaultTokenId = "hunt_token_default";
    static constexpr auto TokenPrefix = "hunt_token_";
    static constexpr auto PreviewSuffix = "_preview";

    explicit SeasonHunt(Shared<SeasonHuntModel> model) : _model(std::move(model)) {}

    std::string ID() const { return Data ? Data->ID() : std::string(); }
    std::string TokenId() const { return Data ? Data->SeasonTokenId : std::string(); }
    std::string TokenPreviewId() const {
        return Data ? TokenPrefix + Data->SeasonTokenId + PreviewSuffix : std::string();
    }
    const Shared<SeasonHuntModel>& Model() const { return _model; }

    bool HasSavedProgress() const { return _model->CurrentTimeSlotId == ID(); }
    bool IsStateInitialized() const { return !_model->CurrentTimeSlotId.empty(); }
    bool ShouldReset() const;

    bool IsComplete() const override;
    bool IsExpired() const override { return Expired; }
    bool ReachedTimeGate() const override;
    int CurrentTokens() const override;
    int CurrentTierIndex() const override { return TierIndex; }
    bool CurrentTierRepeating() const override;

    int64_t AbsoluteProgress() const override { return CurrentTokens(); }
    int PreviousRewardTarget() const override;
    int NextRewardTarget() const override;
    bool HasUnclaimedReward() const override;

    /// The tier at the current index, or the last one past the end; null without tiers.
    Shared<SeasonHuntTier> CurrentTier() const;
    int MissingTokens() const { return NextRewardTarget() - CurrentTokens(); }
    int CurrentDisplayProgress() const { return CurrentTokens() - PreviousRewardTarget(); }
    /// The segment that the run's counter shows right after a pickup.
    int RelativeDisplayTarget() const;
    bool HasEnoughTokensFor(const SeasonHuntTier& tier) const { return CurrentTokens() >= tier.TokensRequired(); }
    bool LastTierCompleted() const;
    int LastUnlockedTierIndex() const;
    Shared<SeasonHuntTier> LastUnlockedTier() const;
    /// For 1 <= index < the number of tiers.
    Shared<SeasonHuntTier> GetTierByIndex(int index) const;
    Shared<SeasonHuntTier> GetNextClaimableTier() const;
    Shared<SeasonHuntRewardData> GetNextUnlockableRewardData() const;
    void Refresh();
    void AddRepeatingTier();
    Shared<SeasonHuntTier> GetRepeatingTierToDisplay() const;
    /// The look of a repeating tier that waits for its turn: claimable or blocked behind an earlier claim. False, with
    /// `Default`, for an index past the ladder or a regular tier.
    bool TryGetVisualStateForRepeatingTier(int tierIndex, SeasonHuntTierVisualState& visualState) const;

    Shared<SeasonPartData> GetCurrentPart(DateTime currentTime) const;
    Shared<SeasonPartData> RefreshCurrentPart(DateTime currentTime);
    int CurrentPartIndex() const;
    DateTime CurrentPartEndTime() const;
    bool IsCurrentPartExpired(DateTime currentTime) const;
    bool IsOnLastPart() const;

    Shared<SeasonHuntData> Data;
    TimeSlotStatus TimeSlot;
    bool Expired = false;
    int TierIndex = 0;
    Shared<SeasonPartData> CurrentPart;
    std::vector<Shared<SeasonHuntTier>> Tiers;
    int NumberOfNonRepeatingTiers = 0;
    Shared<SeasonHuntTier> NextClaimableTier;

private:
    int TierRequirement(int index) const;

    Shared<SeasonHuntModel> _model;
};

/// A season's progress as it stood when a run began, for the end of the run to count up from.
class SeasonHuntProgressSnapshot final : public ISeasonHuntProgress, public IRewardProgress {
public:
    explicit SeasonHuntProgressSnapshot(Shared<SeasonHunt> season);

    bool IsComplete() const override { return _isComplete; }
    bool IsExpired() const override { return _season->IsExpired(); }
    bool ReachedTimeGate() const override { return _reachedTimeGate; }
    int CurrentTokens() const override { return _currentTokens; }
    int CurrentTierIndex() const override { return _currentTierIndex; }
    bool CurrentTierRepeating() const override { return _currentTierRepeating; }
    int64_t AbsoluteProgress() const override { return _currentTokens; }
    int PreviousRewardTarget() const override { return _previousRewardTarget; }
    int NextRewardTarget() const override { return _nextRewardTarget; }
    bool HasUnclaimedReward() const override { return _hasUnclaimedReward; }

private:
    Shared<SeasonHunt> _season;
    bool _isComplete;
    bool _hasUnclaimedReward;
    int _currentTokens;
    int _previousRewardTarget;
    int _nextRewardTarget;
    int _currentTierIndex;
    bool _currentTierRepeating;
    bool _reachedTimeGate;
};

}  // namespace Brantel::Vovezur
