#pragma once

#include <string>

#include "meta/challenges/claimable/claimable_entries.h"
#include "meta/rewards/widgets/rewarded_meter.h"

namespace Brantel::Vovezur {

class FlyingSpriteListener;
class FlyingSpriteOperation;
class QuestModel;
struct ProgressRewardInstanceData;

/// A rung of the quest season's ladder on the meter.
struct ClaimableSeasonEntry final : ClaimableEntry {
    explicit ClaimableSeasonEntry(const ProgressRewardInstanceData& rung);
};

/// The quest season's meter: its points against the rungs of the ladder, a group of rungs at a time, each paid once
/// when tapped. What was last seen is kept in the quest model, and only ever moves up.
class SeasonMeterWidget final : public RewardedMeter<ClaimableSeasonEntry> {
public:
    static constexpr auto MainTooltipKey = "ui.quests.about_quests_01";

    /// Reads the profile's quest model, and builds the meter over its ladder.
    void SetupMeter();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

    DetailedRewardOrigin GetDetailedRewardOrigin(int rewardIndex) const override;
    void AddEntries() override;
    float CurrentValue() const override;
    float LastSeenValue() const override;
    int IndexOffset() const override;
    int LastSeenGroupId() const override;
    int HighestGroupId() const override;
    bool ClampShownAmount() const override { return false; }
    void TryUpdateLastSeenValue(float value) override;
    std::string MainTooltipText() const override { return MainTooltipKey; }
    RewardList GetClaimedRewardsFrom(int globalIndex) override;
    void ClaimRewardsFrom(int globalIndex) override;
    void UpdateLastSeenGroupId(int groupId) override;

private:
    DESCRIBED(SeasonMeterWidget);

    /// Null outside the ladder, and for a rung that is claimed or not reached.
    Shared<ProgressRewardInstanceData> ClaimableRung(int globalIndex) const;

    Shared<QuestModel> _questModel;
    Ref<FlyingSpriteListener> _flyingSpriteListener;
};

/// A slot of the season meter. Its tooltip lists the rung's rewards and says what it asks for, or that it was got.
class SeasonMeterRewardWidget final : public RewardedMeterReward {
public:
    std::string GetTooltipText() const;

protected:
    Shared<TooltipData> CreateTooltipData(TooltipIdentifier& identifier) const override;
    std::string AdPlacement() const override { return {}; }

private:
    DESCRIBED(SeasonMeterRewardWidget);

    /// Set on the template of the bar's last slot, whose tooltip opens to the other side.
    bool _isLastReward = false;
};

}  // namespace Brantel::Vovezur
