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
    // TODO(IAPPurchasesManager): without the ad, the coin doubler for sale.
    if (offered) ShowBonusCoins();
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
    _widgetRoot->SetActive(false);
    if (_endRunSequence) _endRunSequence->ShowBonusCoins();
}

void EndRunCoinWidget::ShowCoinDoubler() {
    _ownedGroup->SetActive(OwnsCoinDoubler());
}

void EndRunCoinWidget::ShowBonusCoins() {
    if (!_doubleCoinsAdControl) return;
    _ownedGroup->SetActive(false);
    _doubleCoinsAdControl->GetObject().SetActive(true);
    _doubleCoinsAdControl->Initialize(AppManagers::AdPlacements().GetAdPlacementData(AdPlacementOptionsId::CoinKing));
}

}  // namespace Brantel::Vovezur
