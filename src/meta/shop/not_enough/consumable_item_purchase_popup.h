#pragma once

#include "meta/shop/purchase_flow_controller.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel::Vovezur {

class BaseRewardWidget;
class ProductWidget;
class UITimeUpdater;
struct ProductData;
struct RewardItemData;

struct ConsumableItemPurchasePopupStateInfo : StateInfo {
    explicit ConsumableItemPurchasePopupStateInfo(Shared<ProductData> product = nullptr)
        : Product(std::move(product)) {}

    Shared<ProductData> Product;
};

/// Looks at one consumable product, such as an offer's, and buys it; with auto-close on, a purchase closes it.
class ConsumableItemPurchasePopup final : public ComposedPopupSliceOf<ConsumableItemPurchasePopupStateInfo> {
private:
    DESCRIBED(ConsumableItemPurchasePopup);

    void OnPrepare(ConsumableItemPurchasePopupStateInfo& info) override;
    void Hide() override;
    void OnTryToPurchase(Shared<ProductData> product);
    Task<> Purchase(Shared<ProductData> product);
    void OnPurchaseSuccess();
    /// Counts to the end of the slot, while it is happening.
    void ShowOfferTimer(const std::string& timeSlotId);
    void SetupEventCoinsMiniBar(const ProductData& product);
    /// The card's ad paid for the product: the reward view shows what it gave.
    void OnAdWatchSuccess(Shared<RewardItemData> reward);
    void HandleLastRewardShown();
    /// The top bar's event-coins mini bar, for a product that event coins buy or that gives them.
    static void ShowEventCoins(bool show);

    Ref<BaseRewardWidget> _rewardWidget;
    Ref<ProductWidget> _productWidget;
    /// Counts to the end of the slot of the product's promotion, if it has one.
    Ref<UITimeUpdater> _offerTimer;
    bool _autoCloseOnPurchase = true;
    bool _autoClose = false;
    PurchaseFlowController _purchaseFlow;
};

}  // namespace Brantel::Vovezur
