#pragma once

#include "meta/shop/purchase_event_data.h"
#include "platform/base/hold.h"
#include "platform/base/object.h"
#include "platform/base/task.h"

namespace Brantel::Vovezur {

/// Buys for one screen or widget: one purchase at a time, behind the waiting overlay, and then shows how it ended.
class PurchaseFlowController : public Object {
public:
    /// Starts on the next frame. While another is running, it fails with `PurchaseError::None` and shows nothing.
    Task<PurchaseEventData> DoPurchase(Shared<ProductData> product, bool showRewardViewAfterPurchase);
    /// Also for features that take a payment themselves.
    void EndPurchaseFlow(const PurchaseEventData& result, bool showRewardViewAfterPurchase);

    /// The overlay also goes when the controller does.
    void ShowOverlay();
    void HideOverlay() { _overlay.Release(); }

    /// Whether the game goes on when the screen for missing currency closes.
    bool ShouldUnpauseAfterFlow = true;

private:
    Task<PurchaseEventData> Purchase(Shared<ProductData> product);
    void Unlock();
    void ShowNotEnoughCurrency(const PurchaseEventData& result, bool showRewardView);
    static void ConcludePurchaseSuccessfully(const PurchaseEventData& result, bool showRewardView);

    bool _purchaseInProgress = false;
    Hold _overlay;
};

}  // namespace Brantel::Vovezur
