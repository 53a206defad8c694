/*
 * Decides what stands under the coins of the end screen and carries out the two ways to double
 * them: an ad for this run's coins, or the permanent doubler. The end sequence calls
 * SequenceStarted, which hides the widget, and later SequenceEnded, which picks what to show.
 * ShowCoinDoubler and ShowBonusCoins each hide the other's object, so the two offers aren't up
 * together. A watched ad adds bonus coins to the run's session, and from them SequenceEnded later
 * knows that the ad has been used.
 */
#include "runner/session/screens/end_run_coin_widget.h"

#include "ads/placements/ad_placements_manager.h"
#include "ads/screens/rewarded_ad_watching_control.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_network.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/rewards/derived_reward_response.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/shop_manager.h"
#include "meta/widgets/price_display.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/screens/end_run_sequence.h"

namespace Brantel::Vovezur {

DESCRIBE(EndRunCoinDoubler) {
    FIELD(_purchaseGroup);
    FIELD(_priceDisplay, OptionalReference());
    FIELD(_buyButtonActiveVisuals, OptionalReference());
    FIELD(_buyButtonLoadingVisuals, OptionalReference());
    FIELD(_ownedGroup);
    METHOD(DoubleCoinsButton_Clicked);
}

DESCRIBE(EndRunCoinWidget) {
    FIELD(_widgetRoot);
    FIELD(_doubleCoinsAdControl, OptionalReference());
    FIELD(_endRunSequence, OptionalReference());
    FIELD(_coinDoubler);
}

void EndRunCoinDoubler::Initialize(bool ownsCoinDoubler) {
    _coinDoublerProduct = AppManagers::Shop().GetCoinDoublerProduct();
    if (_priceDisplay && _coinDoublerProduct && _coinDoublerProduct->Cost)
        _priceDisplay->SetPrice(*_coinDoublerProduct->Cost);
    _ownedGroup->SetActive(ownsCoinDoubler);
    // A shop without the doubler has nothing to sell here.
    _purchaseGroup->SetActive(!ownsCoinDoubler && _coinDoublerProduct);
    // A successful purchase leaves the busy look on, so setting up again takes it off.
    if (_buyButtonActiveVisuals) _buyButtonActiveVisuals->SetActive(true);
    if (_buyButtonLoadingVisuals) _buyButtonLoadingVisuals->SetActive(false);
}

void EndRunCoinDoubler::DoubleCoinsButton_Clicked() {
    StartRoutine(Buy());
}

// Runs as a routine because the purchase may take many frames: the button turns busy one frame
// after the click, and the routine then waits for the flow's result. Success swaps the two groups
// directly, without asking the profile again.
Routine EndRunCoinDoubler::Buy() {
    co_await Wait::Frame();
    if (_buyButtonActiveVisuals) _buyButtonActiveVisuals->SetActive(false);
    if (_buyButtonLoadingVisuals) _buyButtonLoadingVisuals->SetActive(true);
    const PurchaseEventData result = co_await _purchaseFlow.DoPurchase(_coinDoublerProduct, true);
    if (result.IsSuccess()) {
        _purchaseGroup->SetActive(false);
        _ownedGroup->SetActive(true);
    } else {
        if (_buyButtonLoadingVisuals) _buyButtonLoadingVisuals->SetActive(false);
        if (_buyButtonActiveVisuals) _buyButtonActiveVisuals->SetActive(true);
    }
}

bool EndRunCoinWidget::OwnsCoinDoubler() {
    return AppManagers::Profiles().Current()->Upgrades->HasModifierFor(UpgradesModel::kDoubleCoins);
}

void EndRunCoinWidget::SequenceStarted() {
    if (OwnsCoinDoubler()) ShowCoinDoubler();
    _widgetRoot->SetActive(false);
}

// Owners see their doubler with or without a network. For others the widget appears only when the
// network is available or the offline ads feature is on. It can run more than once for a run, as a
// finished count and a skip both lead here.
void EndRunCoinWidget::SequenceEnded() {
    if (OwnsCoinDoubler()) {
        _widgetRoot->SetActive(true);
        ShowCoinDoubler();
        return;
    }
    _widgetRoot->SetActive(FeaturesToggleManager::IsFeatureOn(FeatureToggleIds::OfflineAds) ||
                           AppCore::Network().IsAvailable());
    // No bonus coins means that the ad hasn't paid out yet, so it is offered; otherwise only the
    // permanent doubler is left.
    if (AppManagers::CoreRunner().RunSessionData().BonusCoins() == 0) {
        ShowBonusCoins();
    } else {
        ShowCoinDoubler();
    }
}

void EndRunCoinWidget::OnCreated() {
    if (_doubleCoinsAdControl) {
        _doubleCoinsAdControl->GetObject().SetActive(false);
        _doubleCoinsAdControl->OnAdWatchedSuccess.Add(this, &EndRunCoinWidget::OnDoubleCoinsWatched);
    }
}

void EndRunCoinWidget::OnDestroyed() {
    if (_doubleCoinsAdControl) _doubleCoinsAdControl->OnAdWatchedSuccess.RemoveAll(this);
}

void EndRunCoinWidget::OnDoubleCoinsWatched(const Shared<RewardItemData>& coins) {
    // Without reward data nothing is granted and the offer stays as it is.
    if (!coins) return;
    DetailedRewardOrigin origin(RewardOrigin::RewardedVideo);
    origin.TryAddCurrentView();
    origin.AddContext(AdPlacementOptionsId::CoinKing.Value);
    AppManagers::Rewards().GiveAndCalculateDerivedRewardsFrom(coins, origin).Dismiss();
    // The session has to hold the bonus before the sequence's ShowBonusCoins runs, which takes the
    // total with the bonus as its target.
    AppManagers::CoreRunner().RunSessionData().AddBonusCoins(coins->Value);
    // That count doesn't finish in SequenceEnded, so the widget has to change its own offer
    // afterwards.
    if (_endRunSequence) _endRunSequence->ShowBonusCoins();
    // Once the run's coins are doubled, the doubler for good is on offer.
    ShowCoinDoubler();
}

void EndRunCoinWidget::ShowCoinDoubler() {
    if (_doubleCoinsAdControl) _doubleCoinsAdControl->GetObject().SetActive(false);
    _coinDoubler->GetObject().SetActive(true);
    // Ownership is asked afresh, so a doubler bought since the last showing appears as owned.
    _coinDoubler->Initialize(OwnsCoinDoubler());
}

void EndRunCoinWidget::ShowBonusCoins() {
    // Without the ad's control there is no offer, and the doubler takes its place.
    if (!_doubleCoinsAdControl) return ShowCoinDoubler();
    _coinDoubler->GetObject().SetActive(false);
    _doubleCoinsAdControl->GetObject().SetActive(true);
    _doubleCoinsAdControl->Initialize(AppManagers::AdPlacements().GetAdPlacementData(AdPlacementOptionsId::CoinKing));
}

}  // namespace Brantel::Vovezur
