#pragma once

#include "ui/popups/composed_popup_slice.h"

namespace Brantel::Vovezur {

class SimpleButton;

/// Tells of the courier that the first real-money purchase brings; its buy button opens the mini store of coin and
/// key packs.
class BuyZidirazPopup final : public ComposedPopupSlice {
private:
    DESCRIBED(BuyZidirazPopup);

    void OnPrepare() override;
    void Hide() override;
    void OnBuyButtonClicked();

    Ref<SimpleButton> _buyButton;
};

}  // namespace Brantel::Vovezur
