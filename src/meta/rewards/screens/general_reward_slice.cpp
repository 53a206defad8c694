#include "meta/rewards/screens/general_reward_slice.h"

#include "app/app_managers.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/screens/reward_details_widget.h"
#include "meta/rewards/screens/reward_displays.h"
#include "meta/shop/wallet/currency.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/ui_log.h"

namespace Brantel::Vovezur {

DESCRIBE(GeneralRewardSlice) {
    FIELD(_lootboxRewardDisplay, OptionalReference());
    FIELD(_characterRewardDisplay, OptionalReference());
    FIELD(_boardRewardDisplay, OptionalReference());
    FIELD(_singleItemRewardDisplay, OptionalReference());
    FIELD(_achievementRewardDisplay, OptionalReference());
    FIELD(_collectionRewardDisplay, OptionalReference());
    FIELD(_eventItemRewardDisplay, OptionalReference());
}

void GeneralRewardSlice::OnPrepare() {
    _stateInfo = FindStateInfo<GeneralRewardSliceStateInfo>();
    if (!_stateInfo) _stateInfo = MakeShared<GeneralRewardSliceStateInfo>();
    for (const Ref<RewardDetailsWidget>& details : FollowedDetails()) {
        details->OnDerivedRewardsGained.Add(
            this, [this](const RewardDisplayList& rewards) { HandleDerivedRewardGiven(rewards); });
        details->OnMultipliedRewardWithoutDerived.Add(this, &GeneralRewardSlice::CheckEarlyUnlock);
    }
    _index = 0;
    ShowNext();
}

void GeneralRewardSlice::PrepareHide() {
    Slice::PrepareHide();
    for (const Ref<RewardDetailsWidget>& details : FollowedDetails()) {
        details->OnDerivedRewardsGained.RemoveAll(this);
        details->OnMultipliedRewardWithoutDerived.RemoveAll(this);
    }
}

std::vector<Ref<RewardDetailsWidget>> GeneralRewardSlice::FollowedDetails() const {
    std::vector<Ref<RewardDetailsWidget>> panels;
    for (const Ref<RewardDisplay>& display : {_lootboxRewardDisplay, _singleItemRewardDisplay}) {
        if (display && display->GetRewardDetailsWidget()) panels.push_back(display->GetRewardDetailsWidget());
    }
    return panels;
}

void GeneralRewardSlice::CheckEarlyUnlock(const RewardItemData& reward, const Shared<RewardDisplayContent>& content) {
    if (!content || !reward.IsCurrency() || !Currency::IsTokenType(reward.GetCurrencyType())) return;
    const CurrencyType token = reward.GetCurrencyType();
    const CharactersManager& characters = AppManagers::Characters();
    const int level = content->GetNextTokenUnlockBefore(token);
    const int target = characters.GetTargetTokensFor(token, level);
    if (target <= 0 || content->GetCurrencyAfter(token) < target) return;
    HandleDerivedRewardGiven({RewardDisplayContent::FromCharacter(characters.GetOutfitIdentifierForLevel(token, level),
                                                                  RewardOrigin::Default)});
}

bool GeneralRewardSlice::TryCustomBackButtonHandling() {
    if (_currentDisplay) _currentDisplay->HandleBackButtonPressed();
    return true;
}

bool GeneralRewardSlice::HasRemainingRewards() const {
    return _stateInfo && _index + 1 < std::ssize(_stateInfo->Rewards);
}

RewardDisplayList GeneralRewardSlice::GetRemainingRewards() const {
    if (!HasRemainingRewards()) return {};
    return {_stateInfo->Rewards.begin() + _index + 1, _stateInfo->Rewards.end()};
}

void GeneralRewardSlice::HandleDerivedRewardGiven(const RewardDisplayList& rewards, int startIndex) {
    if (!_stateInfo) return;
    auto& list = _stateInfo->Rewards;
    const auto at = std::clamp<std::ptrdiff_t>(startIndex + 1, 0, std::ssize(list));
    list.insert(list.begin() + at, rewards.begin(), rewards.end());
}

Ref<RewardDisplay> GeneralRewardSlice::ChooseDisplay(const RewardDisplayContent& content) const {
    const Shared<RewardItemData>& reward = content.RewardItemData;
    if (!content.LootboxId.empty()) return _lootboxRewardDisplay;
    if (content.Achievement) return _achievementRewardDisplay;
    if (reward && reward->IsCharacter()) return _characterRewardDisplay;
    if (reward && reward->IsBoard()) return _boardRewardDisplay;
    if (reward && reward->Type == RewardType::Collection) return _collectionRewardDisplay;
    if (reward && reward->Type == RewardType::EventItem) return _eventItemRewardDisplay;
    return _singleItemRewardDisplay;
}

void GeneralRewardSlice::ShowNext() {
    auto& rewards = _stateInfo->Rewards;
    // A content that no display takes is passed over, so that one slip in the content cannot hold the view open.
    while (_index < std::ssize(rewards)) {
        HideAll();
        const Shared<RewardDisplayContent>& content = rewards[_index];
        _currentDisplay = content ? ChooseDisplay(*content) : nullptr;
        if (_currentDisplay) break;
        UiLog().Warning(fmt::format("GeneralRewardSlice: no display for reward {} of {}; it is passed over",
                                    content && content->RewardItemData ? content->RewardItemData->ID : "", _index));
        ++_index;
    }
    if (_index >= std::ssize(rewards)) {
        NavigationManager::QueueGoBack();
        if (const Ref<RewardViewSystem> system = GetSystem<RewardViewSystem>()) system->HandleLastRewardShown();
        HideAll();
        _currentDisplay = nullptr;
        if (const Listener<> callback = _stateInfo->Callback) callback();
        return;
    }
    _currentDisplay->GetObject().SetActive(true);
    _currentDisplay->SetRequiredObjectsActive(true);
    _currentDisplay->Display(rewards[_index], [this](bool multiplied) { OnDisplayDone(multiplied); });
}

void GeneralRewardSlice::HideAll() {
    for (const Ref<RewardDisplay>& display :
         {_lootboxRewardDisplay, _characterRewardDisplay, _boardRewardDisplay, _singleItemRewardDisplay,
          _achievementRewardDisplay, _collectionRewardDisplay, _eventItemRewardDisplay}) {
        if (!display) continue;
        display->SetRequiredObjectsActive(false);
        display->GetObject().SetActive(false);
    }
}

void GeneralRewardSlice::OnDisplayDone(bool multiplied) {
    if (multiplied && _index < std::ssize(_stateInfo->Rewards)) SpreadMultipliedReward(*_stateInfo->Rewards[_index]);
    ++_index;
    ShowNext();
}

void GeneralRewardSlice::SpreadMultipliedReward(const RewardDisplayContent& multiplied) {
    if (!multiplied.RewardItemData) return;
    auto& rewards = _stateInfo->Rewards;
    for (auto i = _index + 1; i < std::ssize(rewards); ++i) {
        if (rewards[i]) rewards[i]->AddRewardToDisplayContent(*multiplied.RewardItemData, true, true);
    }
    // TODO(RewardAdWatchingControl): the early character unlock and re-rolled worthless boxes after a multiplied
    // token reward, once an ad can multiply a reward here.
}

}  // namespace Brantel::Vovezur
