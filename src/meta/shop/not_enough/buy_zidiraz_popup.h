#pragma once

#include "ui/popups/composed_popup_slice.h"

namespace Brantel::Vovezur {

class SimpleButton;
class ZidirazShopWidget;

/// Shows the courier that the first real-money purchase brings; its buy button opens the mini store of coin and key
/// packs.
class BuyZidirazPopup final : public ComposedPopupSlice {
private:
    DESCRIBED(BuyZidirazPopup);

    void OnPrepare() override;
    void Hide() override;
    void OnBuyButtonClicked();

    Ref<SimpleButton> _buyButton;
    /// The courier's card; it shows the courier of the game data's first purchase.
    Ref<ZidirazShopWidget> _zidirazWidget;
};

}  // namespace Brantel::Vovezur
