#pragma once

#include "platform/scene/component.h"

namespace Brantel::Vovezur {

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

    // TODO(DoubleCoinsAdControl): _doubleCoinsAdControl, the CoinKing offer of the run's coins (500 to 3000); once
    // watched it grants them with the origin RewardedVideo, sets the run's bonus coins and runs the sequence's
    // ShowBonusCoins.
    // TODO(IAPPurchasesManager): the purchase group of the coin doubler, with its price and buy button.
    Ref<SceneObject> _widgetRoot;
    Ref<SceneObject> _ownedGroup;
};

}  // namespace Brantel::Vovezur
