/*
 * Runs the life of a rewarded-ad offer, from the placement record through the button's events to
 * the grant. `Initialize` stores the record, starts the button and calls the virtual
 * `UpdateVisuals`, which decides what `Reward` holds; that shared field is then drawn, and given
 * or handed over after the ad. Subclasses change where the reward comes from and who pays it:
 * double coins and the multiplier only pass it to listeners, while the daily video counts the
 * watch and lets the base grant. The main menu version adds a reset countdown and listeners that
 * must be dismissed before they are prepared again.
 */
#include "ads/screens/rewarded_ad_watching_control.h"

#include "ads/ad_manager.h"
#include "ads/placements/ad_placement_data.h"
#include "ads/placements/ad_placements_data.h"
#include "ads/placements/ad_placements_manager.h"
#include "ads/placements/ad_placements_model.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_network.h"
#include "app/services/app_time.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "backend/gamedata/general_data.h"
#include "core/gamedata/game_data_manager.h"
#include "core/gamedata/vovezur_game_data.h"
#include "core/systems/system_provider.h"
#include "json/field_flag_attributes.h"
#include "meta/rewards/derived_reward_response.h"
#include "meta/rewards/loot/loot_box_data.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/reward_view_system.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/rewards/widgets/loot_box_content_popup.h"
#include "meta/rewards/widgets/reward_item_widget.h"
#include "platform/assets/content_attributes.h"
#include "platform/assets/preferences.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/base/text.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/session/core_runner_manager.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

DESCRIBE(RewardedAdWatchingControl) {
    FIELD(_adRequestType);
    FIELD(_watchAdButton);
    FIELD(_visualsRoot);
}

DESCRIBE(DoubleCoinsAdWatchingControl) {
    FIELD(_minDoubleCoinsValueOffered);
    FIELD(_maxDoubleCoinsValueOffered);
    FIELD(_freeCoinsGroup, OptionalReference());
    FIELD(_numberOfCoinsButtonText);
    FIELD(_doubleCoinsGroup, OptionalReference());
}

DESCRIBE(RewardMultiplierAdWatchingControl) {
    FIELD(_rewardVisuals, OptionalReference());
    FIELD(_highMultiplierText, OptionalReference());
    FIELD(_bonusAmountText, OptionalReference());
}

// `EnumName` of these values is compared with the reward's id, ignoring case, so the spelling is
// part of the data contract. Renaming a value would stop its picture from matching, without any
// error.
DESCRIBE_ENUM(DailyVideoRewardType, super_mystery_box, mystery_box, mini_mystery_box, Keys, Coins);

DESCRIBE(RewardTypeVisuals) {
    FIELD(Visual, "visual");
    FIELD(Type, "type", kEnumAsString);
    FIELD(ShowInfo, "showInfo");
    FIELD(ShowAmountText, "showAmountText");
}

DESCRIBE(DailyVideoAdWatchingControl) {
    FIELD(_extraRewardsVisualsRoot);
    FIELD(_highValueRewardVisuals);
    FIELD(_extraRewardsVisuals);
    FIELD(_hideRewardsInDisabledState);
    FIELD(_amountLocalized, OptionalReference());
    FIELD(_infoButton, OptionalReference());
    METHOD(OnInfoButtonClick);
}

DESCRIBE(MainMenuAdWatchingControl) {
    FIELD(_timer);
    FIELD(_timerPadding, OptionalReference());
}

namespace {

// The log is built on the first call, so it does not depend on the order in which static objects
// are constructed.
Log& AdsLog() {
    static Log log(LogChannels::Engine("Ads", LogLevel::Error | LogLevel::Warning));
    return log;
}

// Compares placement ids and tests each link on the way, so without game data or a daily video
// record the answer is false and the reward's origin simply gets no placement context.
bool IsDailyVideo(const AdPlacementData& data) {
    const Shared<VovezurGameData>& gameData = GameDataManager::Instance().DataObject();
    return gameData && gameData->AdPlacements && gameData->AdPlacements->DailyVideoPlacement &&
           gameData->AdPlacements->DailyVideoPlacement->AdPlacementID == data.AdPlacementID;
}

// The reward's id doubles as the loot box's id. When the game data has no such box, nothing opens.
void OpenLootBoxInfo(const RewardItemData& reward) {
    const Shared<VovezurGameData>& data = GameDataManager::Instance().DataObject();
    const Shared<LootBoxData> box = data && data->LootBoxes ? data->LootBoxes->GetLootBoxData(reward.ID) : nullptr;
    if (!box) return;
    auto info = MakeShared<LootTableContentPopupStateInfo>();
    info->LootBoxData = box;
    NavigationManager::Instance().QueueNavigation("ui_loot_box_content_popup_view", info);
}

}  // namespace

// The base.

void RewardedAdWatchingControl::OnEnabled() {
    if (_watchAdButton) {
        _watchAdButton->OnStateChanged.Add(this, [this](AdVisualState state) { OnAdButtonStateChanged(state); });
        _watchAdButton->OnAdStarted.Add(this, [this] { WatchAdButton_OnAdStarted(); });
        _watchAdButton->OnWatchedAdFailure.Add(this, &RewardedAdWatchingControl::WatchAdButton_OnWatchedAdFailure);
        _watchAdButton->OnAdRequestFailure.Add(this, &RewardedAdWatchingControl::WatchAdButton_OnAdRequestFailure);
        _watchAdButton->OnWatchedAdSuccess.Add(this, [this] { WatchAdButton_OnWatchedAdSuccess(); });
        _watchAdButton->OnAdAvailable.Add(this, &RewardedAdWatchingControl::WatchAdButton_OnAdAvailable);
    }
    GameDataManager::Instance().OnGameDataProcessed.Add(this, [this] { UpdateVisuals(); });
    AppManagers::Profiles().OnProfileLoaded.Add(this, [this](const Shared<ProfileModel>&) { OnProfileLoaded(); });
    AppManagers::Profiles().OnProfileMerged.Add(this, [this](const Shared<ProfileModel>&) { OnProfileLoaded(); });
    // The toggle is read only here, so a change to it while the control is enabled takes effect
    // the next time the control is enabled.
    if (!FeaturesToggleManager::IsFeatureOn(FeatureToggleIds::OfflineAds)) {
        AppCore::Network().OnChanged.Add(this, [this](bool) { OnNetworkChanged(); });
    }
    OnInnerEnabled();
}

void RewardedAdWatchingControl::OnDisabled() {
    if (_watchAdButton) {
        // These events carry no argument and so share one type, which lets one loop clear them;
        // `OnStateChanged` passes a state and has to be cleared on its own. An event newly
        // subscribed in `OnEnabled` needs its removal here, or a switched-off control would go on
        // reacting to it.
        for (Event<>* event :
             {&_watchAdButton->OnAdStarted, &_watchAdButton->OnWatchedAdFailure, &_watchAdButton->OnAdRequestFailure,
              &_watchAdButton->OnWatchedAdSuccess, &_watchAdButton->OnAdAvailable}) {
            event->RemoveAll(this);
        }
        _watchAdButton->OnStateChanged.RemoveAll(this);
    }
    // Listeners go with their owner too; this is for a control that is only switched off.
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
    // The profile and network services are reached only while the managers still exist, since a
    // control can be disabled during shutdown.
    if (AppManagers::HasInstance()) {
        AppManagers::Profiles().OnProfileLoaded.RemoveAll(this);
        AppManagers::Profiles().OnProfileMerged.RemoveAll(this);
        AppCore::Network().OnChanged.RemoveAll(this);
    }
    OnInnerDisable();
}

// The record comes by value, so `OnNetworkChanged` can pass the control's own field: the copy
// keeps the record alive while the field is assigned. A null record also replaces the old one,
// after which later network changes no longer initialize the control.
void RewardedAdWatchingControl::Initialize(Shared<Vovezur::AdPlacementData> data) {
    AdPlacementData = std::move(data);
    if (!AdPlacementData) {
        SetVisualsActive(false);
        AdsLog().Error("AdPlacementData null. This shouldn't happen, please, check game data!");
        return;
    }
    // The button goes first because `UpdateVisuals` may depend on it: the daily video reads the
    // button's current state to decide whether to show its prize.
    _watchAdButton->Initialize(AdPlacementData, _adRequestType);
    UpdateVisuals();
}

Shared<RewardItemData> RewardedAdWatchingControl::GetNextVideoReward() {
    return AdPlacementData ? AppManagers::AdPlacements().GetNextVideoReward(*AdPlacementData) : nullptr;
}

// The base only refreshes `Reward` and draws nothing. An override has to keep `Reward` current
// itself or call this one, because the success handler pays whatever the field holds.
void RewardedAdWatchingControl::UpdateVisuals() {
    Reward = GetNextVideoReward();
}

void RewardedAdWatchingControl::OnProfileLoaded() {
    UpdateVisuals();
}

void RewardedAdWatchingControl::OnNetworkChanged() {
    // Only once its owner has initialized it: a control still inert would else log the missing-record error and hide
    // its visuals, and the owner's own Initialize later would never show them again.
    if (AdPlacementData) Initialize(AdPlacementData);
}

bool RewardedAdWatchingControl::VisualsActive() const {
    return _visualsRoot && _visualsRoot->IsActiveSelf();
}

void RewardedAdWatchingControl::SetVisualsActive(bool active) {
    if (_visualsRoot) _visualsRoot->SetActive(active);
}

void RewardedAdWatchingControl::WatchAdButton_OnWatchedAdFailure() {
    OnAdWatchedFailed.Invoke();
}

void RewardedAdWatchingControl::WatchAdButton_OnAdRequestFailure() {
    OnAdRequestFailed.Invoke();
}

void RewardedAdWatchingControl::WatchAdButton_OnAdAvailable() {
    _watchAdButton->GetObject().SetActive(true);
}

// Without a button the state reads as hidden, so the daily video then shows its prize only if one
// of its two offline toggles is on.
AdVisualState RewardedAdWatchingControl::CurrentAdVisualState() const {
    return _watchAdButton ? _watchAdButton->CurrentState() : AdVisualState::Hidden;
}

// Pays the stored `Reward`, the one last shown, and does not ask for the next one. An override
// that should grant has to call this; those that only invoke the event leave the payment to the
// owner.
void RewardedAdWatchingControl::WatchAdButton_OnWatchedAdSuccess() {
    if (!Reward) {
        AdsLog().Error("Something wrong happened while retrieving Ad reward");
        return;
    }
    DetailedRewardOrigin origin(RewardOrigin::RewardedVideo);
    origin.TryAddCurrentView();
    if (AdPlacementData && IsDailyVideo(*AdPlacementData)) origin.AddContext(AdPlacementData->AdPlacementID);
    // The grant comes before the event, so listeners run when the reward has already been given.
    // The response is then either shown or dismissed, according to the owner's setting.
    const DerivedRewardResponse response = AppManagers::Rewards().GiveAndCalculateDerivedRewardsFrom(Reward, origin);
    OnAdWatchedSuccess.Invoke(Reward);
    if (_showRewardViewAfterWatch) {
        response.ShowAsRewardView();
    } else {
        response.Dismiss();
    }
}

// Double coins.

int DoubleCoinsAdWatchingControl::OfferFor(int coins) const {
    return coins < _minDoubleCoinsValueOffered ? _minDoubleCoinsValueOffered
                                               : std::min(coins, _maxDoubleCoinsValueOffered);
}

void DoubleCoinsAdWatchingControl::Initialize(Shared<Vovezur::AdPlacementData> data) {
    // The offer is worked out before the base runs, because the base calls `UpdateVisuals`, which
    // here only prints `Reward` and never computes it.
    Reward = GetNextVideoReward();
    OnAdButtonStateChanged(AdVisualState::Hidden);
    RewardedAdWatchingControl::Initialize(std::move(data));
}

Shared<RewardItemData> DoubleCoinsAdWatchingControl::GetNextVideoReward() {
    // Reads the run's coins at the moment of the call. The amount then stays fixed until the next
    // `Initialize`, even if game data or a profile load redraws the text.
    const int amount = OfferFor(AppManagers::CoreRunner().RunSessionData().Coins.Current.Value());
    UpdateCappedRewards(true);
    auto reward = RewardItemData::Create(RewardType::Currency, "Coins", amount);
    reward->Multiplier = 1;
    return reward;
}

void DoubleCoinsAdWatchingControl::UpdateCappedRewards(bool value) {
    // The flag starts false, so the first call with true switches the groups, and repeated calls
    // with the same value leave the scene alone.
    if (value == _rewardCapped) return;
    _rewardCapped = value;
    if (_freeCoinsGroup) _freeCoinsGroup->SetActive(value);
    if (_doubleCoinsGroup) _doubleCoinsGroup->SetActive(!value);
}

void DoubleCoinsAdWatchingControl::UpdateVisuals() {
    if (Reward) _numberOfCoinsButtonText->SetText("+" + std::to_string(Reward->Value));
}

void DoubleCoinsAdWatchingControl::WatchAdButton_OnWatchedAdSuccess() {
    OnAdWatchedSuccess.Invoke(Reward);
}

// The reward multiplier.

void RewardMultiplierAdWatchingControl::SetReward(Shared<RewardItemData> reward, DetailedRewardOrigin origin) {
    _reward = std::move(reward);
    _rewardOrigin = std::move(origin);
}

void RewardMultiplierAdWatchingControl::UpdateVisuals() {
    Reward = _reward;
    // Before its owner has set a reward there is nothing to show, and reading its multiplier would follow a null.
    if (!Reward) return;
    UpdateHighMultiplierVisuals();
    if (_rewardVisuals) _rewardVisuals->SetData(Reward, false, true);
}

void RewardMultiplierAdWatchingControl::UpdateHighMultiplierVisuals() {
    const int multiplier = Reward->Multiplier;
    // Held at the largest amount: a 32-bit product that wrapped would offer the player a negative reward.
    const int total = SaturatingCast<int>(static_cast<int64_t>(multiplier) * Reward->Value);
    // The first text gets the total and the second the bare factor: a reward of 100 with a
    // multiplier of 3 puts 300 into the first and 3 into the second.
    if (_highMultiplierText) {
        _highMultiplierText->SetText(Strings::Replace(Translate(HighMultiplierTextKey), "{0}", std::to_string(total)));
    }
    if (_bonusAmountText) {
        _bonusAmountText->SetText(Strings::Replace(Translate(MultiplierTextKey), "{0}", std::to_string(multiplier)));
    }
}

// The listener receives the reward with its value still unmultiplied, 100 and not 300 in a
// threefold offer, so the owner must apply the factor when it pays.
void RewardMultiplierAdWatchingControl::WatchAdButton_OnWatchedAdSuccess() {
    SetVisualsActive(false);
    OnAdWatchedSuccess.Invoke(Reward);
}

// The daily video.

void DailyVideoAdWatchingControl::OnCreated() {
    if (_infoButton) _infoButton->OnClick.Add(this, &DailyVideoAdWatchingControl::OnInfoButtonClick);
}

void DailyVideoAdWatchingControl::OnDestroyed() {
    if (_infoButton) _infoButton->OnClick.RemoveAll(this);
}

// Whether the prize is shown depends on the button's state, so each change of state has to redraw
// it.
void DailyVideoAdWatchingControl::OnAdButtonStateChanged(AdVisualState state) {
    RewardedAdWatchingControl::OnAdButtonStateChanged(state);
    UpdateVisuals();
}

void DailyVideoAdWatchingControl::UpdateVisuals() {
    // The game data's processed event and a profile load reach the control before its owner has initialized it; the
    // next reward of no placement would follow a null and throw out of those events.
    if (!AdPlacementData) return;
    Reward = GetNextVideoReward();
    if (_amountLocalized) _amountLocalized->SetText(GetAmountText());
    // Either toggle alone is enough to show the prize. With both off, it takes a network
    // connection and an active button.
    const bool show = FeaturesToggleManager::IsFeatureOn(FeatureToggleIds::OfflineAds) ||
                      FeaturesToggleManager::IsFeatureOn(FeatureToggleIds::ClickableAdButtonsWhileOffline) ||
                      (AppCore::Network().IsAvailable() && CurrentAdVisualState() == AdVisualState::Active);
    if (show) {
        if (!Reward) {
            AdsLog().Warning(" The reward obtained out the lootboox is null");
            return;
        }
        // Switched on as the default for the big prize, since `UpdateExtraInformation` changes it
        // only if an entry matches. `ShowSingleRewards` switches it off again and leaves the
        // decision to the matching entry.
        if (_amountLocalized) _amountLocalized->GetObject().SetActive(true);
        // Only exactly three keys count as the big prize; one key, or three of another currency,
        // goes through the single pictures.
        const bool highValue = Reward->Type == RewardType::Currency && Reward->ID == "Keys" && Reward->Value == 3;
        _highValueRewardVisuals->SetActive(highValue);
        _extraRewardsVisualsRoot->SetActive(!highValue);
        highValue ? UpdateExtraInformation() : ShowSingleRewards();
    } else if (_hideRewardsInDisabledState) {
        _highValueRewardVisuals->SetActive(false);
        _extraRewardsVisualsRoot->SetActive(false);
        if (_amountLocalized) _amountLocalized->GetObject().SetActive(false);
    }
}

std::string DailyVideoAdWatchingControl::GetAmountText() const {
    return Reward ? std::to_string(Reward->Value) : std::string();
}

// Stops at the first matching entry and leaves the entries' pictures alone, because the big prize
// has its own and their root is hidden.
void DailyVideoAdWatchingControl::UpdateExtraInformation() {
    for (const RewardTypeVisuals& entry : _extraRewardsVisuals) {
        if (Strings::EqualsIgnoreCase(EnumName(entry.Type), Reward->ID)) return SetExtraInformationFor(entry);
    }
}

void DailyVideoAdWatchingControl::ShowSingleRewards() {
    if (!Reward) return AdsLog().Warning(" The reward obtained out the lootboox is null");
    if (_amountLocalized) _amountLocalized->GetObject().SetActive(false);
    if (_infoButton) _infoButton->GetObject().SetActive(false);
    // Runs through the whole list without stopping at a match, because the pictures of the other
    // entries must be switched off, including the one left from the previous reward.
    for (const RewardTypeVisuals& entry : _extraRewardsVisuals) {
        const bool matches = Strings::EqualsIgnoreCase(EnumName(entry.Type), Reward->ID);
        if (entry.Visual) entry.Visual->SetActive(matches);
        if (matches) SetExtraInformationFor(entry);
    }
}

void DailyVideoAdWatchingControl::SetExtraInformationFor(const RewardTypeVisuals& entry) {
    if (_amountLocalized) _amountLocalized->GetObject().SetActive(entry.ShowAmountText);
    if (_infoButton) _infoButton->GetObject().SetActive(entry.ShowInfo);
}

void DailyVideoAdWatchingControl::OnInfoButtonClick() {
    if (Reward && Reward->Type == RewardType::LootBox) OpenLootBoxInfo(*Reward);
}

void DailyVideoAdWatchingControl::WatchAdButton_OnWatchedAdSuccess() {
    // The watch is reported before the grant. The base then pays the `Reward` already stored,
    // which is the prize the player was offered.
    AppManagers::AdPlacements().HandleDailyVideoWatchedSuccessfully();
    RewardedAdWatchingControl::WatchAdButton_OnWatchedAdSuccess();
}

// The main menu's daily video.

void MainMenuAdWatchingControl::OnCreated() {
    // Listens for the closing of any ad, not just this button's, since time has passed behind it
    // and the countdown may now be due.
    Ads::AdManager::Instance().OnAnyAdClosed.Add(this, &MainMenuAdWatchingControl::RefreshVisualState);
}

void MainMenuAdWatchingControl::OnDestroyed() {
    if (const Ref<RewardViewSystem> rewards = GetSystem<RewardViewSystem>()) rewards->OnLastRewardShown.RemoveAll(this);
    Ads::AdManager::Instance().OnAnyAdClosed.RemoveAll(this);
}

void MainMenuAdWatchingControl::UpdateVisuals() {
    DailyVideoAdWatchingControl::UpdateVisuals();
    // Runs even when the daily video's part returned early for want of a record, because the
    // countdown needs only the profile.
    RefreshVisualState();
}

void MainMenuAdWatchingControl::RefreshVisualState() {
    // An ad closing before a profile has loaded has no day to count down to; following the null would throw out of
    // the ad manager's closed event.
    if (!AppManagers::Profiles().Current()) return;
    // The reset is the midnight after the last one's date. If the cap was last reset on Monday at
    // 15:00, it falls on Tuesday at 00:00; at 22:00 on Monday two hours remain, and a threshold of
    // 3 shows the timer. Past the reset the hours are negative, which also passes the test.
    const DateTime reset =
        AppManagers::Profiles().Current()->AdPlacement->AdPlacementsDailyViews.LastCapReset.Date().AddDays(1);
    const DateTime now = AppCore::Time().UTCTime();
    const double hours = (reset - now).TotalHours();
    const bool show = hours <= GameDataManager::Instance().General()->DailyVideoPopupTimerThreshold;
    _timer->GetObject().SetActive(show);
    if (_timerPadding) _timerPadding->SetActive(show);
    if (show) _timer->Init(reset);
}

void MainMenuAdWatchingControl::PrepareDailyVideo() {
    // A record already held is kept, and the manager is asked only while there is none.
    if (!AdPlacementData)
        AdPlacementData = AppManagers::AdPlacements().GetAdPlacementData(AdPlacementOptionsId::DailyVideo);
    Initialize(AdPlacementData);
    // Before the ads library has started there is no placement record, and `Initialize` hides the offer. Nothing else
    // shows it again, so a menu prepared that early would keep the daily video hidden for the whole session once the
    // record had come: it is shown again here as soon as there is one. Once the day's videos are watched the offer
    // stays, and a press tells the player so.
    SetVisualsActive(AdPlacementData != nullptr);
    // Each call adds these listeners without clearing earlier ones, so a repeated preparation goes
    // through `DismissDailyVideo` first, as `RefreshDailyVideo` does.
    OnAdWatchedSuccess.Add(this, &MainMenuAdWatchingControl::HandleBackFromAdWatch);
    OnAdWatchedFailed.Add(this, &MainMenuAdWatchingControl::HandleAdWatchCancelled);
}

void MainMenuAdWatchingControl::DismissDailyVideo() {
    OnAdWatchedSuccess.RemoveAll(this);
    OnAdWatchedFailed.RemoveAll(this);
    Dismiss();
}

void MainMenuAdWatchingControl::RefreshDailyVideo() {
    DismissDailyVideo();
    PrepareDailyVideo();
}

void MainMenuAdWatchingControl::WatchAdButton_OnAdStarted() {
    // Remembered when the ad starts, because the watch is reported to the manager before the
    // reward view closes, and asking only then could give the answer for the next prize.
    _wasTriggeredFromAFixedPrice = AppManagers::AdPlacements().HasDailyVideoFixedPrizeLeft();
}

void MainMenuAdWatchingControl::WatchAdButton_OnWatchedAdSuccess() {
    if (const Ref<RewardViewSystem> rewards = GetSystem<RewardViewSystem>()) {
        // Subscribed before the base grants, since the base is what opens the reward view; added
        // afterwards, the listener could miss its closing.
        rewards->OnLastRewardShown.Add(this, &MainMenuAdWatchingControl::OnClaimedRewards);
    }
    DailyVideoAdWatchingControl::WatchAdButton_OnWatchedAdSuccess();
}

void MainMenuAdWatchingControl::OnClaimedRewards() {
    // The subscription serves one watch. Left in place, it would also react when rewards from
    // elsewhere in the game had been shown.
    if (const Ref<RewardViewSystem> rewards = GetSystem<RewardViewSystem>()) rewards->OnLastRewardShown.RemoveAll(this);
    if (_wasTriggeredFromAFixedPrice) NavigationManager::Instance().QueueNavigation("ui_daily_video_popup_view");
}

void MainMenuAdWatchingControl::HandleBackFromAdWatch(const Shared<RewardItemData>&) {
    SetBackFromAdWatch(true);
}

void MainMenuAdWatchingControl::HandleAdWatchCancelled() {
    // A cancelled watch sets the same flag as a finished one: it records that the player came back
    // from an ad, not that a reward was earned.
    SetBackFromAdWatch(true);
    DismissDailyVideo();
    PrepareDailyVideo();
}

void MainMenuAdWatchingControl::SetBackFromAdWatch(bool back) {
    Preferences::SetInt(std::string(BackFromAdWatchKey), back ? 1 : 0);
    Preferences::Save();
}

}  // namespace Brantel::Vovezur
