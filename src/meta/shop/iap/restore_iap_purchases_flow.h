#pragma once

#include "platform/base/hold.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

struct RestoreProductsEventData;

/// Asks the store for the player's earlier purchases, behind the busy overlay, and says what came back: the coin
/// doubler, and how many couriers and boards. A restore that finds nothing says nothing.
class RestoreIAPPurchasesFlow final : public Component {
public:
    static constexpr auto RestoredCoinDoublerKey = "ui.store.restoredCoinDoubler";
    static constexpr auto RestoredCharactersKey = "ui.store.restoredCharacters";
    static constexpr auto RestoredBoardsKey = "ui.store.restoredHoverboards";

    /// The settings' restore button calls it.
    void RestorePurchases();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    DESCRIBED(RestoreIAPPurchasesFlow);

    void HandleOnDoneRestoringPurchases(const RestoreProductsEventData& data);

    Hold _overlay;
};

}  // namespace Brantel::Vovezur
