#pragma once

#include <string>

#include "meta/challenges/claimable/claimable_entries.h"
#include "meta/rewards/widgets/rewarded_meter.h"

namespace Brantel::Vovezur {

struct ChallengeInstanceData;

/// The coin meter of a meter challenge: the shared rewarded meter, answered from the challenge's instance. Setting
/// it up counts the instance's ad tiers as seen.
class CoinMeterWidget final : public RewardedMeter<ClaimableChallengeEntry> {
public:
    static constexpr auto MainTooltipKey = "ui.dailyChallenge.coinmetertooltip";

    void SetupChallenge(Shared<ChallengeInstanceData> instance);
    const Shared<ChallengeInstanceData>& Instance() const { return _instanceData; }

protected:
    DetailedRewardOrigin GetDetailedRewardOrigin(int globalIndex) const override;
    void AddEntries() override;
    float CurrentValue() const override;
    float LastSeenValue() const override;
    int IndexOffset() const override;
    int LastSeenGroupId() const override;
    int HighestGroupId() const override;
    bool ClampShownAmount() const override { return true; }
    void OnWidgetCreated(RewardedMeterReward& slot) override;
    void TryUpdateLastSeenValue(float value) override;
    std::string MainTooltipText() const override { return MainTooltipKey; }
    void OnPreclaimingRewards(ClaimableEntry& entry, int globalIndex) override;
    RewardList GetClaimedRewardsFrom(int globalIndex) override;
    void ClaimRewardsFrom(int globalIndex) override;
    void UpdateLastSeenGroupId(int groupId) override;

private:
    DESCRIBED(CoinMeterWidget);

    Shared<ChallengeInstanceData> _instanceData;
};

/// One reward slot of the coin meter. Its tooltip says what the slot asks for, or that it was got.
class CoinMeterRewardWidget final : public RewardedMeterReward {
public:
    void SetupChallenge(Shared<ChallengeInstanceData> instance) { _instanceData = std::move(instance); }
    std::string GetTooltipText() const;

protected:
    Shared<TooltipData> CreateTooltipData(TooltipIdentifier& identifier) const override;
    /// A slot's ad, compulsory or optional, plays as a challenge reward's.
    std::string AdPlacement() const override;

private:
    DESCRIBED(CoinMeterRewardWidget);

    /// Set on the template of the meter's last slot, whose tooltip opens to the other side.
    bool _isLastReward = false;
    Shared<ChallengeInstanceData> _instanceData;
};

}  // namespace Brantel::Vovezur
