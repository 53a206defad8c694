#pragma once

#include <vector>

#include "meta/rewards/reward_view_system.h"
#include "ui/navigation/slice.h"

namespace Brantel::Vovezur {

class RewardDisplay;
class RewardDetailsWidget;

/// "ui_general_reward_view": shows granted rewards one after another, each on the display of its kind, and calls
/// the caller back after the last. The back key goes to the display, never past it.
class GeneralRewardSlice final : public Slice {
public:
    bool TryCustomBackButtonHandling() override;
    bool HasRemainingRewards() const;
    RewardDisplayList GetRemainingRewards() const;
    /// Right after the reward being shown.
    void HandleDerivedRewardGiven(const RewardDisplayList& rewards) { HandleDerivedRewardGiven(rewards, _index); }
    void HandleDerivedRewardGiven(const RewardDisplayList& rewards, int startIndex);
    Ref<RewardDisplay> CurrentDisplay() const { return _currentDisplay; }
    int Index() const { return _index; }
    /// After an ad multiplied the reward being shown: the later counters count the extra in, and extra tokens that
    /// pay for the character unlocked next move the rest of the list on past that unlock.
    void SpreadMultipliedReward(const RewardDisplayContent& multiplied);

    void PrepareHide() override;

protected:
    void OnPrepare() override;

private:
    DESCRIBED(GeneralRewardSlice);

    Ref<RewardDisplay> ChooseDisplay(const RewardDisplayContent& content) const;
    void ShowNext();
    void HideAll();
    void OnDisplayDone(bool multiplied);
    void SpreadTokensOverUnlock(const RewardDisplayContent& multiplied);
    /// The panels whose ad offers can change the rest of the list.
    std::vector<Ref<RewardDetailsWidget>> FollowedDetails() const;
    /// A token reward that an ad multiplied may complete the next outfit, which then gets a screen of its own.
    void CheckEarlyUnlock(const RewardItemData& reward, const Shared<RewardDisplayContent>& content);

    Ref<RewardDisplay> _lootboxRewardDisplay;
    Ref<RewardDisplay> _characterRewardDisplay;
    Ref<RewardDisplay> _boardRewardDisplay;
    Ref<RewardDisplay> _singleItemRewardDisplay;
    Ref<RewardDisplay> _achievementRewardDisplay;
    Ref<RewardDisplay> _collectionRewardDisplay;
    Ref<RewardDisplay> _eventItemRewardDisplay;
    Ref<RewardDisplay> _currentDisplay;
    int _index = 0;
    Shared<GeneralRewardSliceStateInfo> _stateInfo;
};

}  // namespace Brantel::Vovezur
