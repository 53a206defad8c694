#pragma once

#include "meta/shop/purchase_flow_controller.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class DoubleCoinsAdWatchingControl;
class PriceDisplay;
struct ProductData;
class EndRunSequence;
struct RewardItemData;

/// The permanent coin doubler under the end screen's coins: owned, or for sale with its price. While a purchase runs,
/// its button shows that it is busy; a purchase that fails or is cancelled gives the button back.
class EndRunCoinDoubler final : public Component {
public:
    void Initialize(bool ownsCoinDoubler);
    /// The buy button's action.
    void DoubleCoinsButton_Clicked();

private:
    DESCRIBED(EndRunCoinDoubler);

    Routine Buy();

    Ref<SceneObject> _purchaseGroup;
    Ref<PriceDisplay> _priceDisplay;
    Ref<SceneObject> _buyButtonActiveVisuals;
    Ref<SceneObject> _buyButtonLoadingVisuals;
    Ref<SceneObject> _ownedGroup;
    Shared<ProductData> _coinDoublerProduct;
    PurchaseFlowController _purchaseFlow;
};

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

private:
    DESCRIBED(EndRunCoinWidget);

    void OnCreated() override;
    void OnDestroyed() override;
    void OnDoubleCoinsWatched(const Shared<RewardItemData>& coins);

    /// The CoinKing offer of the run's coins; once watched it grants them and the sequence counts them up.
    Ref<DoubleCoinsAdWatchingControl> _doubleCoinsAdControl;
    Ref<EndRunSequence> _endRunSequence;
    Ref<SceneObject> _widgetRoot;
    Ref<EndRunCoinDoubler> _coinDoubler;
};

}  // namespace Brantel::Vovezur
