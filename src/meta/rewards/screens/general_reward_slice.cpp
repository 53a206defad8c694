/*
 * Runs a list of granted rewards through a set of displays, one entry at a time. OnPrepare starts
 * at index 0, ShowNext picks and starts a display, and that display's callback reaches
 * OnDisplayDone, which moves the index on and calls ShowNext again until the list runs out. The
 * list in _stateInfo can change while it is being shown: derived rewards and early unlocks are
 * inserted behind the current entry, and a multiplied reward rewrites the entries after it. _index
 * must therefore keep pointing at the entry on screen until those changes are done.
 */
#include "meta/rewards/screens/general_reward_slice.h"

#include <optional>

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/inventory/characters/character_data.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/rewards/derived_reward_response.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/rewards/screens/reward_details_widget.h"
#include "meta/rewards/screens/reward_display.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/wallet/currency.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "ui/navigation/navigation_manager.h"

namespace Brantel::Vovezur {

// A layout may leave out any of these displays. ChooseDisplay can then return null, which makes
// ShowNext pass over the content, and HideAll skips the gaps.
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
    // Opened with no state info, the view has nothing to show and closes at once, as for an empty list: without one,
    // showing the first content would throw and leave the player on an empty view that the back key cannot leave.
    if (!_stateInfo) _stateInfo = MakeShared<GeneralRewardSliceStateInfo>();
    for (const Ref<RewardDetailsWidget>& details : FollowedDetails()) {
        // The lambda picks the overload without a start index, so the rewards go in behind
        // whatever entry is current when the event comes, not when the listener was added.
        details->OnDerivedRewardsGained.Add(
            this, [this](const RewardDisplayList& rewards) { HandleDerivedRewardGiven(rewards); });
        details->OnMultipliedRewardWithoutDerived.Add(this, &GeneralRewardSlice::CheckEarlyUnlock);
    }
    _index = 0;
    ShowNext();
}

// Undoes the subscriptions of OnPrepare. Both go through FollowedDetails, so a panel added there
// is followed and released alike; a listener left behind would be added a second time at the next
// opening, and derived rewards would enter the list twice.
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

// Compares the balance after the multiplied grant with the target of the next unlock. With a
// target of 100, a balance of 120 puts a character entry right behind the current one, while 90
// changes nothing. Rewards other than character tokens are ignored.
void GeneralRewardSlice::CheckEarlyUnlock(const RewardItemData& reward, const Shared<RewardDisplayContent>& content) {
    if (!content || !reward.IsCurrency() || !Currency::IsTokenType(reward.GetCurrencyType())) return;
    const CurrencyType token = reward.GetCurrencyType();
    const CharactersManager& characters = AppManagers::Characters();
    const int level = content->GetNextTokenUnlockBefore(token);
    const int target = characters.GetTargetTokensFor(token, level);
    // A target of 0 means that no outfit is left at that level: any amount would reach it, and the view would then
    // show an unlock screen for an outfit that does not exist.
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

// The entry on screen is not counted as remaining: at index 1 of four entries, this returns
// entries 2 and 3. The check before it keeps the start of the range from passing the end of the
// list.
RewardDisplayList GeneralRewardSlice::GetRemainingRewards() const {
    if (!HasRemainingRewards()) return {};
    return {_stateInfo->Rewards.begin() + _index + 1, _stateInfo->Rewards.end()};
}

// Inserts behind startIndex and keeps the order of the given rewards. The position is clamped to
// the list: in a list of four, a start of 1 inserts at 2, a start of 9 appends at 4, and -1
// inserts at the front.
void GeneralRewardSlice::HandleDerivedRewardGiven(const RewardDisplayList& rewards, int startIndex) {
    if (!_stateInfo) return;
    auto& list = _stateInfo->Rewards;
    const auto at = std::clamp<std::ptrdiff_t>(startIndex + 1, 0, std::ssize(list));
    list.insert(list.begin() + at, rewards.begin(), rewards.end());
}

// The order of the tests decides where several apply. A character that came out of a loot box goes
// to the loot box display, because the box id is tested first, and an achievement comes before the
// kind of its reward. Content without a reward, box or achievement falls to the single item
// display.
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
    // A content that no display takes is passed over, so that one slip in the content cannot hold the view open:
    // waiting on it would leave the player on an empty view that the back key, taken by the view, cannot leave.
    while (_index < std::ssize(rewards)) {
        HideAll();
        const Shared<RewardDisplayContent>& content = rewards[_index];
        _currentDisplay = content ? ChooseDisplay(*content) : nullptr;
        if (_currentDisplay) break;
        ++_index;
    }
    if (_index >= std::ssize(rewards)) {
        NavigationManager::QueueGoBack();
        if (const Ref<RewardViewSystem> system = GetSystem<RewardViewSystem>()) system->HandleLastRewardShown();
        HideAll();
        _currentDisplay = nullptr;
        // The callback runs last, after the go-back is queued and the displays are hidden. The
        // copy keeps it alive for the whole call, even if the call replaces the state info.
        if (const Listener<> callback = _stateInfo->Callback) callback();
        return;
    }
    // The display and its required objects are switched on before Display, after HideAll has put
    // the previous ones away.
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
    // This must come before the index moves on, because the spread takes _index as the place of
    // the multiplied reward and changes only what follows it.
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
    SpreadTokensOverUnlock(multiplied);
}

void GeneralRewardSlice::SpreadTokensOverUnlock(const RewardDisplayContent& multiplied) {
    // The extra tokens may have paid for the character that the next content unlocks: the contents after it then
    // stand an outfit further on, a later unlock of the same character goes, and a box whose tokens can now buy
    // nothing more is rolled again.
    const RewardItemData& reward = *multiplied.RewardItemData;
    auto& rewards = _stateInfo->Rewards;
    if (!reward.IsCurrency() || !Currency::IsTokenType(reward.GetCurrencyType())) return;
    if (_index + 1 >= std::ssize(rewards)) return;
    // Held by a shared copy, because the insertions below can reallocate the list while unlock
    // still refers into this content. An unlock added by CheckEarlyUnlock during the display
    // stands at this very place.
    const Shared<RewardDisplayContent> unlockContent = rewards[_index + 1];
    if (!unlockContent || !unlockContent->RewardItemData || !unlockContent->RewardItemData->IsCharacter()) return;
    const RewardItemData& unlock = *unlockContent->RewardItemData;
    const CurrencyType token = reward.GetCurrencyType();
    const Shared<ProductDataCollection> products = GameDataManager::Instance().Products();
    const Shared<ProductData> product = products ? products->GetProductDataForRewardItemData(unlock) : nullptr;
    const int cost = product && product->Cost ? product->Cost->Value : 0;
    const int level = multiplied.GetNextTokenUnlockBefore(token);
    const Shared<CharacterDataCollection> characters = GameDataManager::Instance().Characters();
    const Shared<CharacterData> character =
        characters ? characters->GetCharacter(unlock.GetCharacterOutfitId().Character) : nullptr;
    const int skins = character ? character->SkinCount() : 0;

    std::optional<std::ptrdiff_t> duplicate;
    for (std::ptrdiff_t i = _index + 2; i < std::ssize(rewards); ++i) {
        const Shared<RewardDisplayContent> content = rewards[i];
        if (!content) continue;
        // Only contents that still stand before the unlock pay its cost. With level 2, a content
        // at level 2 has the cost taken off and moves to 3, while one already at 3 keeps its
        // balance and is not charged twice.
        if (content->GetNextTokenUnlockBefore(token) < level + 1)
            content->SubtractRewardAfterCharacterUnlock(token, cost);
        content->NextTokenUnlockLevelBefore[token] = level + 1;
        const Shared<RewardItemData>& item = content->RewardItemData;
        if (item && item->IsCharacter() && item->ID == unlock.ID) {
            // Only noted here, since erasing inside the loop would shift the entries still to be
            // visited. Boxes rolled later are inserted behind this index, so it stays right until
            // the erase at the end.
            duplicate = i;
            continue;
        }
        // Only tokens of this type that came from a loot box are rolled again, and only once the
        // level has reached the number of skins: with 3 skins, level 3 qualifies and level 2 does
        // not.
        if (content->LootboxId.empty() || !item || !item->IsCurrency() || item->GetCurrencyType() != token ||
            content->GetNextTokenUnlockBefore(token) < skins) {
            continue;
        }
        auto box = MakeShared<RewardItemData>();
        box->Type = RewardType::LootBox;
        box->ID = content->LootboxId;
        box->Value = 1;
        const DerivedRewardResponse response =
            AppManagers::Rewards().GiveAndCalculateDerivedRewardsFrom(box, content->Origin);
        response.Dismiss();
        const RewardDisplayList& rolled = response.Entries();
        if (rolled.empty()) continue;
        // The first rolled entry takes the old one's place and the others follow it. Three entries
        // replace i and add i + 1 and i + 2, which the loop then visits as well, because it reads
        // the list's size anew on each pass. An empty roll leaves the old entry standing.
        rewards[i] = rolled.front();
        rewards.insert(rewards.begin() + i + 1, rolled.begin() + 1, rolled.end());
    }
    if (duplicate) rewards.erase(rewards.begin() + *duplicate);
}

}  // namespace Brantel::Vovezur
