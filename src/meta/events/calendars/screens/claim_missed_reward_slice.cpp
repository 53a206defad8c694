#include "meta/events/calendars/screens/claim_missed_reward_slice.h"

#include "ads/placements/ad_placement_options_id.h"
#include "ads/placements/ad_placements_data.h"
#include "ads/placements/ad_placements_manager.h"
#include "ads/screens/ads_button_widget.h"
#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/events/calendars/calendar_manager.h"
#include "meta/rewards/loot/loot_box_data.h"
#include "meta/rewards/reward_view_system.h"
#include "meta/rewards/widgets/loot_box_content_popup.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "meta/shop/not_enough/not_enough_currency_system.h"
#include "meta/shop/wallet/wallet_model.h"
#include "meta/widgets/price_display.h"
#include "platform/base/describe.h"
#include "profile/profile_manager.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE(ClaimMissedRewardSlice) {
    FIELD(_skipPriceDisplay);
    FIELD(_payWithCurrencyButton);
    FIELD(_infoButton);
    FIELD(_rewardWidgets);
    FIELD(_adsButton);
    FIELD(_adsRoot);
    METHOD(HandleInfoButtonClicked);
}

namespace {

CalendarManager& Calendars() {
    return AppManagers::Calendars();
}

}  // namespace

// The missed day's claim.

void ClaimMissedRewardSlice::OnPrepare(ClaimMissedRewardStateInfo& info) {
    // Without an instance there is no day to claim, and every tap would follow a null instance; the popup closes.
    if (!info.CalendarInstanceData) return CloseForLackOfStateInfo();
    _claimed = false;
    for (size_t i = 0; i < _rewardWidgets.size(); ++i) {
        const Ref<BaseRewardWidget>& slot = _rewardWidgets[i];
        if (!slot) continue;
        slot->GetObject().SetActive(i < info.Rewards.size());
        if (i < info.Rewards.size()) slot->SetData(info.Rewards[i]);
    }
    _regularPrice.reset();
    std::optional<Currency> adPrice;
    for (const Currency& price : info.SkipPrices) {
        if (price.CurrencyType != CurrencyType::None) {
            _regularPrice = price;
        } else if (!price.AdPlacement.empty()) {
            adPrice = price;
        }
    }
    // Without a currency price the button would stand with no price and do nothing when tapped.
    _payWithCurrencyButton->GetObject().SetActive(_regularPrice.has_value());
    if (_regularPrice) {
        _skipPriceDisplay->SetPrice(*_regularPrice, false);
        _payWithCurrencyButton->OnClick.Add(this, &ClaimMissedRewardSlice::Pay);
    }
    _adPriceShown = false;
    const Shared<AdPlacementData> placement =
        adPrice ? AppManagers::AdPlacements().GetAdPlacementData(AdPlacementOptionsId::MissedCalendarReward) : nullptr;
    // Game data without the placement would leave the button with no placement to request: it stays hidden.
    _adsRoot->SetActive(placement != nullptr);
    if (placement) {
        _adPriceShown = true;
        _adsButton->Initialize(placement, Ads::RequestType::Single);
        _adsButton->OnWatchedAdSuccess.Add(this, [this] { Claim(CalendarClaimMethod::LateAds); });
    }
    const bool hasLootBox = std::ranges::any_of(info.Rewards, [](const Shared<RewardItemData>& reward) {
        return reward && reward->Type == RewardType::LootBox;
    });
    _infoButton->SetActive(hasLootBox);
}

void ClaimMissedRewardSlice::Pay() {
    // A second tap before the reward view opens would take the price again for the one day.
    if (!_regularPrice || !_stateInfo || _claimed) return;
    // A day that is no longer claimable, as after a claim on another device, must not be paid for.
    const Shared<CalendarRewardStateData> state = _stateInfo->CalendarInstanceData->StateAt(_stateInfo->Index);
    if (!state || state->Status != CalendarRewardStatus::Unclaimed) return GoBack();
    WalletModel& wallet = *AppManagers::Profiles().Current()->Wallet;
    if (wallet.CanAfford(*_regularPrice)) {
        wallet.RemoveCurrency(*_regularPrice, RewardOrigin::Calendar);
        return Claim(CalendarClaimMethod::LateCurrency);
    }
    const Ref<NotEnoughCurrencySystem> notEnough = GetSystem<NotEnoughCurrencySystem>();
    if (!notEnough) return;
    const int missing = _regularPrice->Value - wallet.GetCurrency(_regularPrice->CurrencyType);
    notEnough->Show(
        _regularPrice->CurrencyType, missing,
        [](bool) {
            if (const Ref<NotEnoughCurrencySystem> system = GetSystem<NotEnoughCurrencySystem>()) {
                system->Dismiss(true, false);
            }
        },
        true);
}

void ClaimMissedRewardSlice::Claim(CalendarClaimMethod method) {
    if (!_stateInfo || std::exchange(_claimed, true)) return;
    if (const Ref<RewardViewSystem> views = GetSystem<RewardViewSystem>()) {
        views->OnLastRewardShown.Add(this, &ClaimMissedRewardSlice::Close);
    }
    Calendars().ClaimDailyGift(_stateInfo->CalendarInstanceData, _stateInfo->Index, method);
}

void ClaimMissedRewardSlice::Close() {
    if (const Ref<RewardViewSystem> views = GetSystem<RewardViewSystem>()) views->OnLastRewardShown.RemoveAll(this);
    // The reward view's own step back is queued already: a step back taken now would come before it and close the
    // reward view's place rather than this popup, which would stay open over the calendar.
    NavigationManager::QueueGoBack();
}

void ClaimMissedRewardSlice::HandleInfoButtonClicked() {
    if (!_stateInfo) return;
    for (const Shared<RewardItemData>& reward : _stateInfo->Rewards) {
        if (!reward || reward->Type != RewardType::LootBox) continue;
        const Shared<LootBoxDataCollection>& boxes = GameDataManager::Instance().LootBoxes();
        if (const Shared<LootBoxData> box = boxes ? boxes->GetLootBoxData(reward->ID) : nullptr) {
            LootTableContentPopupStateInfo::Open(box);
        }
        return;
    }
}

void ClaimMissedRewardSlice::PrepareHide() {
    ComposedPopupSliceOf::PrepareHide();
    if (_regularPrice) _payWithCurrencyButton->OnClick.RemoveAll(this);
    if (_adPriceShown) _adsButton->OnWatchedAdSuccess.RemoveAll(this);
}

}  // namespace Brantel::Vovezur
