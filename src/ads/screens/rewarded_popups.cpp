#include "ads/screens/rewarded_popups.h"

#include <algorithm>

#include "ads/placements/ad_placements_manager.h"
#include "ads/placements/rewarded_popup_model.h"
#include "ads/screens/ads_button_widget.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/localization/localized_texts.h"
#include "meta/rewards/derived_reward_response.h"
#include "meta/rewards/loot/loot_box_data.h"
#include "meta/rewards/loot/loot_table_data.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/rewards/visuals/ui_item_visuals_system.h"
#include "meta/rewards/widgets/reward_item_widget.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/base/text.h"
#include "platform/canvas/graphics/image.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE(RewardedPopupSliceBase) {
    FIELD(_adsButtonWidget);
    METHOD(HandleOnClosePopup);
}

DESCRIBE(OfflineEarningsRewardedPopupSlice) {
    FIELD(_coinText);
    FIELD(_adButtonText);
    FIELD(_multiplerText);
    FIELD(_claimButton);
    FIELD(_outset);
    FIELD(_adOutset);
    METHOD(HandleOnClaimRewards);
}

DESCRIBE(SurpriseGiftRewardedPopupSlice) {
    FIELD(_headerText);
    FIELD(_lootboxImage);
}

DESCRIBE(TimedRichesRewardedPopupSlice) {
    FIELD(_timerImage);
    FIELD(_firstRewardWidget);
    FIELD(_secondRewardWidget);
}

namespace {

std::string FormatNumber(int value) {
    return AppManagers::Localization().FormatNumber(value);
}

std::string FormatKey(std::string_view key, const std::string& argument) {
    return Strings::Replace(Translate(key), "{0}", argument);
}

}  // namespace

// The generic popup.

void RewardedPopupSliceBase::OnPrepare(RewardedPopupStateInfo& stateInfo) {
    if (!stateInfo.RewardedPopupData || !Accepts(*stateInfo.RewardedPopupData)) {
        throw InvalidCastException("The rewarded popup " + GetObject().Name() + " cannot show the record " +
                                   (stateInfo.RewardedPopupData ? stateInfo.RewardedPopupData->ID : "(none)"));
    }
    _data = stateInfo.RewardedPopupData;
    _closed = false;
    Popup().SetNavigateBackWhenCloseButtonPressed(false);
    Popup().SetOnCloseAction({this, &RewardedPopupSliceBase::HandleOnClosePopup});
    InitializeRewardedPopup();
}

void RewardedPopupSliceBase::InitializeRewardedPopup() {
    _adsButtonWidget->Initialize(AppManagers::AdPlacements().GetAdPlacementByPlacementId(_data->AdPlacementID),
                                 Ads::RequestType::Single);
    Unsubscribe();
    _adsButtonWidget->OnWatchedAdSuccess.Add(this, &RewardedPopupSliceBase::HandleOnWatchedAdSuccess);
    _adsButtonWidget->OnWatchedAdFailure.Add(this, &RewardedPopupSliceBase::HandleOnWatchedAdFailure);
    _adsButtonWidget->OnAdRequestFailure.Add(this, &RewardedPopupSliceBase::HandleOnWatchedAdFailure);
    _adsButtonWidget->OnAdRequestedManually.Add(this, &RewardedPopupSliceBase::HandleOnAdButtonClicked);
}

void RewardedPopupSliceBase::HandleOnClosePopup() {
    ClosePopup();
}

void RewardedPopupSliceBase::Unsubscribe() {
    if (!_adsButtonWidget) return;
    _adsButtonWidget->OnWatchedAdSuccess.RemoveAll(this);
    _adsButtonWidget->OnWatchedAdFailure.RemoveAll(this);
    _adsButtonWidget->OnAdRequestFailure.RemoveAll(this);
    _adsButtonWidget->OnAdRequestedManually.RemoveAll(this);
}

void RewardedPopupSliceBase::ClosePopup() {
    // Once only: the countdown's end runs every frame until the popup hides, and the offline earnings' video pays in
    // two grants that each close; a second GoBack would take the player out of the screen behind the popup.
    if (_closed) return;
    _closed = true;
    Unsubscribe();
    NavigationManager::Instance().GoBack();
}

void RewardedPopupSliceBase::PrepareHide() {
    ComposedPopupSliceOf::PrepareHide();
    // The back key and a tap beside the window close it without ClosePopup. Still subscribed, a late ad result would
    // pay into the hidden popup, and its countdown's end would go back out of the screen behind it.
    Unsubscribe();
    _closed = true;
}

DetailedRewardOrigin RewardedPopupSliceBase::GetDetailedOrigin(RewardOrigin origin) const {
    DetailedRewardOrigin detailed(origin);
    if (_data) detailed.AddContext(_data->AdPlacementID);
    return detailed;
}

void RewardedPopupSliceBase::GiveCurrencyAndClosePopup(const Shared<RewardItemData>& item, const Ref<Transform>& outset,
                                                       RewardOrigin origin) {
    const DerivedRewardResponse response =
        AppManagers::Rewards().GiveAndCalculateDerivedRewardsFrom(item, GetDetailedOrigin(origin));
    if (!outset || !response.TryShowAsFlying(outset)) response.Dismiss();
    ClosePopup();
    WriteClaim();
}

void RewardedPopupSliceBase::GiveRewardAndClosePopup(const Shared<RewardItemData>& item, RewardOrigin origin,
                                                     bool showRewardView) {
    ClosePopup();
    const DerivedRewardResponse response =
        AppManagers::Rewards().GiveAndCalculateDerivedRewardsFrom(item, GetDetailedOrigin(origin));
    WriteClaim();
    showRewardView ? response.ShowAsRewardView() : response.Dismiss();
}

void RewardedPopupSliceBase::GiveRewardsAndClosePopup(std::vector<Shared<RewardItemData>> items, RewardOrigin origin,
                                                      bool showRewardView) {
    ClosePopup();
    // A loot table whose roll came up empty yields no item; passed on, it would throw out of the grant and the other
    // reward, which the player was shown, would be lost.
    std::erase(items, nullptr);
    const DerivedRewardResponse response = AppManagers::Rewards().GiveAndCalculateDerivedRewardsFrom(
        std::move(items), GetDetailedOrigin(origin), true, true);
    WriteClaim();
    showRewardView ? response.ShowAsRewardView() : response.Dismiss();
}

void RewardedPopupSliceBase::WriteClaim() {
    // The reward and what its popup's close records (the offline earnings' new start) land as one: written apart, a
    // kill between them paid the earnings again at the next start, or lost them.
    AppManagers::Profiles().WriteAllTogether();
}

// Offline earnings.

int OfflineEarningsRewardedPopupSlice::Earnings() const {
    return _reward ? _reward->Value : 0;
}

void OfflineEarningsRewardedPopupSlice::InitializeRewardedPopup() {
    RewardedPopupSliceBase::InitializeRewardedPopup();
    const OfflineEarningsRewardedPopupData& data = RewardedPopupData();
    const int earnings = data.GetCoinsEarned(HoursSinceOfflineEarningsGiven());
    _reward = RewardItemData::Create(RewardType::Currency, "Coins", earnings);
    const int multiplier = data.Multiplier;
    _coinText->SetText([earnings] { return "+" + FormatNumber(earnings); });
    _multiplerText->SetText([multiplier] { return FormatKey("ui.common.xmultiplier", std::to_string(multiplier)); });
    _adButtonText->SetText([total = static_cast<int64_t>(multiplier) * earnings] {
        return FormatKey("ui.rewardDetails.getHighMultiplier", AppManagers::Localization().FormatNumber(total));
    });
    _claimButton->OnClick.RemoveAll(this);
    _claimButton->OnClick.Add(this, &OfflineEarningsRewardedPopupSlice::HandleOnClaimRewards);
}

void OfflineEarningsRewardedPopupSlice::HandleOnClaimRewards() {
    GiveReward(RewardOrigin::OfflineEarnings, _outset);
}

void OfflineEarningsRewardedPopupSlice::GiveReward(RewardOrigin origin, const Ref<Transform>& outset) {
    if (_reward->HasFlyingFeedback()) {
        GiveCurrencyAndClosePopup(_reward, outset, origin);
    } else {
        GiveRewardAndClosePopup(_reward, origin, true);
    }
}

void OfflineEarningsRewardedPopupSlice::HandleOnWatchedAdSuccess() {
    // The earnings as they are, which closes the popup, and then the rest of the multiple for the video.
    GiveReward(RewardOrigin::OfflineEarnings, _outset);
    _reward->Value = _reward->Value * (RewardedPopupData().Multiplier - 1);
    GiveReward(RewardOrigin::RewardedVideo, _adOutset);
}

void OfflineEarningsRewardedPopupSlice::StampClock() {
    AppManagers::Profiles().GetCurrentOrDebugDummy()->RewardedPopups->ResetOfflineEarningsDate(
        AppCore::Time().UTCTime());
}

void OfflineEarningsRewardedPopupSlice::ClosePopup() {
    StampClock();
    if (_claimButton) _claimButton->OnClick.RemoveAll(this);
    RewardedPopupSliceBase::ClosePopup();
}

void OfflineEarningsRewardedPopupSlice::PrepareHide() {
    // However it closes, the next earnings count from now.
    StampClock();
    if (_claimButton) _claimButton->OnClick.RemoveAll(this);
    RewardedPopupSliceBase::PrepareHide();
}

// Surprise gift.

void SurpriseGiftRewardedPopupSlice::InitializeRewardedPopup() {
    RewardedPopupSliceBase::InitializeRewardedPopup();
    const Shared<LootBoxData> box = RewardedPopupData().LootBoxData();
    if (!box)
        throw ArgumentException("The surprise gift's loot box does not exist: " + RewardedPopupData().LootBoxDataId);
    _reward = RewardItemData::Create(RewardType::LootBox, box->ID, 1);
    const Ref<UIItemVisualsSystem> visuals = GetSystem<UIItemVisualsSystem>();
    _lootboxImage->SetSprite(visuals ? visuals->GetLootBoxIcon(box->VisualId) : nullptr);
    _headerText->SetText([name = box->Name] { return FormatKey(HeaderTextKey, Translate(name)); });
}

void SurpriseGiftRewardedPopupSlice::HandleOnWatchedAdSuccess() {
    GiveRewardAndClosePopup(_reward, RewardOrigin::SurpriseGift, true);
}

// Timed riches.

void TimedRichesRewardedPopupSlice::InitializeRewardedPopup() {
    RewardedPopupSliceBase::InitializeRewardedPopup();
    const TimedRichesRewardedPopupData& data = RewardedPopupData();
    _timer = data.Countdown;
    _timerPaused = false;
    RewardsManager& rewards = AppManagers::Rewards();
    _rewards.clear();
    _rewards = {rewards.GetRewardItemFromLootTable(*data.LootTableFirstReward(), -1),
                rewards.GetRewardItemFromLootTable(*data.LootTableSecondReward(), -1)};
    _firstRewardWidget->SetData(_rewards[0], false, true);
    _secondRewardWidget->SetData(_rewards[1], false, true);
    // A popup opened again would show the last opening's run-down bar until its first frame.
    if (_timerImage) _timerImage->SetFillAmount(1);
}

void TimedRichesRewardedPopupSlice::UpdateSlice() {
    RewardedPopupSlice::UpdateSlice();
    if (!_data || _timerPaused) return;
    const float countdown = RewardedPopupData().Countdown;
    _timer -= FrameTime::UnscaledDelta();
    // A countdown of 0 would divide by zero and hand the image a fill that is no number.
    if (_timerImage) _timerImage->SetFillAmount(countdown > 0 ? std::clamp(_timer / countdown, 0.0f, 1.0f) : 0.0f);
    if (_timer <= 0) ClosePopup();
}

void TimedRichesRewardedPopupSlice::HandleOnAdButtonClicked() {
    _timerPaused = true;
}

void TimedRichesRewardedPopupSlice::HandleOnWatchedAdFailure() {
    _timerPaused = false;
}

void TimedRichesRewardedPopupSlice::HandleOnWatchedAdSuccess() {
    GiveRewardsAndClosePopup(_rewards, RewardOrigin::RewardedVideo, true);
}

}  // namespace Brantel::Vovezur
