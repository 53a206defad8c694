#pragma once

#include "meta/shop/purchase_flow_controller.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class DoubleCoinsAdWatchingControl;
class PriceDisplay;
class EndRunSequence;
struct RewardItemData;

/// Below the coins of the end-of-run screen: once the count is done, the offer to double the run's coins, or the
/// permanent coin doubler, owned or for sale. It stays hidden during the count.
class EndRunCoinWidget final : public Component {
public:
    /// The player's upgrades hold the coin modifier "doubleCoins".
    static bool OwnsCoinDoubler();

    void SequenceStarted();
    void SequenceEnded();
    void ShowCoinDoubler();
    void ShowBonusCoins();
    /// Content binds it to the coin doubler's price.
    void BuyCoinDoubler();

private:
    DESCRIBED(EndRunCoinWidget);

    void OnCreated() override;
    void OnDestroyed() override;
    void OnDoubleCoinsWatched(const Shared<RewardItemData>& coins);
    void ShowCoinDoublerForSale();
    Task<> Buy();

    /// The CoinKing offer of the run's coins; once watched it grants them and the sequence counts them up.
    Ref<DoubleCoinsAdWatchingControl> _doubleCoinsAdControl;
    Ref<EndRunSequence> _endRunSequence;
    Ref<SceneObject> _widgetRoot;
    Ref<SceneObject> _ownedGroup;
    /// The coin doubler for sale, with its price.
    Ref<SceneObject> _purchaseGroup;
    Ref<PriceDisplay> _doublerPrice;
    PurchaseFlowController _purchaseFlow;
};

}  // namespace Brantel::Vovezur
