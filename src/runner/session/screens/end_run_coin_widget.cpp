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

DESCRIBE(EndRunCoinWidget) {
    FIELD(_widgetRoot);
    FIELD(_ownedGroup);
    FIELD(_doubleCoinsAdControl, OptionalReference());
    FIELD(_endRunSequence, OptionalReference());
    FIELD(_purchaseGroup, OptionalReference());
    FIELD(_doublerPrice, OptionalReference());
    METHOD(BuyCoinDoubler);
}

bool EndRunCoinWidget::OwnsCoinDoubler() {
    return AppManagers::Profiles().Current()->Upgrades->HasModifierFor(UpgradesModel::kDoubleCoins);
}

void EndRunCoinWidget::SequenceStarted() {
    if (OwnsCoinDoubler()) ShowCoinDoubler();
    _widgetRoot->SetActive(false);
}

void EndRunCoinWidget::SequenceEnded() {
    if (OwnsCoinDoubler()) {
        _widgetRoot->SetActive(true);
        ShowCoinDoubler();
        return;
    }
    const bool online =
        FeaturesToggleManager::IsFeatureOn(FeatureToggleIds::OfflineAds) || AppCore::Network().IsAvailable();
    const bool offered = online && _doubleCoinsAdControl &&
                         AppManagers::CoreRunner().RunSessionData().BonusCoins() == 0 &&
                         !AppManagers::AdPlacements().IsAdPlacementCapped(AdPlacementOptionsId::CoinKing);
    _widgetRoot->SetActive(offered);
    if (offered) return ShowBonusCoins();
    ShowCoinDoublerForSale();
}

void EndRunCoinWidget::ShowCoinDoublerForSale() {
    const Shared<ProductData> doubler = AppManagers::Shop().GetCoinDoublerProduct();
    if (!doubler || !_purchaseGroup) return;
    _widgetRoot->SetActive(true);
    if (_doublerPrice && doubler->Cost) _doublerPrice->SetPrice(*doubler->Cost);
    ShowCoinDoubler();
}

void EndRunCoinWidget::BuyCoinDoubler() {
    Buy();
}

Task<> EndRunCoinWidget::Buy() {
    const PurchaseEventData result =
        co_await _purchaseFlow.DoPurchase(AppManagers::Shop().GetCoinDoublerProduct(), true);
    if (result.IsSuccess()) ShowCoinDoubler();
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
    if (!coins) return;
    DetailedRewardOrigin origin(RewardOrigin::RewardedVideo);
    origin.AddContext(AdPlacementOptionsId::CoinKing.Value);
    AppManagers::Rewards().GiveAndCalculateDerivedRewardsFrom(coins, origin).Dismiss();
    AppManagers::CoreRunner().RunSessionData().AddBonusCoins(coins->Value);
    _doubleCoinsAdControl->GetObject().SetActive(false);
    // Once the run's coins are doubled, the doubler for good is on offer.
    ShowCoinDoublerForSale();
    if (_endRunSequence) _endRunSequence->ShowBonusCoins();
}

void EndRunCoinWidget::ShowCoinDoubler() {
    const bool owned = OwnsCoinDoubler();
    _ownedGroup->SetActive(owned);
    if (_purchaseGroup) _purchaseGroup->SetActive(!owned);
}

void EndRunCoinWidget::ShowBonusCoins() {
    if (!_doubleCoinsAdControl) return;
    _ownedGroup->SetActive(false);
    if (_purchaseGroup) _purchaseGroup->SetActive(false);
    _doubleCoinsAdControl->GetObject().SetActive(true);
    _doubleCoinsAdControl->Initialize(AppManagers::AdPlacements().GetAdPlacementData(AdPlacementOptionsId::CoinKing));
}

}  // namespace Brantel::Vovezur
