#pragma once

#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class DoubleCoinsAdWatchingControl;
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

private:
    DESCRIBED(EndRunCoinWidget);

    void OnCreated() override;
    void OnDestroyed() override;
    void OnDoubleCoinsWatched(const Shared<RewardItemData>& coins);

    /// The CoinKing offer of the run's coins; once watched it grants them and the sequence counts them up.
    Ref<DoubleCoinsAdWatchingControl> _doubleCoinsAdControl;
    Ref<EndRunSequence> _endRunSequence;
    // TODO(IAPPurchasesManager): the purchase group of the coin doubler, with its price and buy button.
    Ref<SceneObject> _widgetRoot;
    Ref<SceneObject> _ownedGroup;
};

}  // namespace Brantel::Vovezur
