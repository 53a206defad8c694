#include "runner/session/screens/end_run_coin_widget.h"

#include "app/app_managers.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {

DESCRIBE(EndRunCoinWidget) {
    FIELD(_widgetRoot);
    FIELD(_ownedGroup);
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
    // TODO(DoubleCoinsAdControl): shown while "offlineAds" is on or the network is there; without bonus coins yet it
    // offers the double-coins ad, else the coin doubler. Neither can be had yet, so the widget stays hidden.
    _widgetRoot->SetActive(false);
}

void EndRunCoinWidget::ShowCoinDoubler() {
    _ownedGroup->SetActive(OwnsCoinDoubler());
}

void EndRunCoinWidget::ShowBonusCoins() {
    // TODO(DoubleCoinsAdControl): show and initialise the ad control with the placement CoinKing.
}

}  // namespace Brantel::Vovezur
