#pragma once

#include <vector>

#include "meta/shop/screens/product_shop_widget.h"
#include "meta/shop/screens/shop_widget.h"

namespace Brantel::Vovezur {

class SimpleButton;

/// A loot box, with an info control that lists what it may hold.
class LootBoxProductShopWidget : public ProductShopWidget {
public:
    void OpenContentInfo();
    void RefreshWidget() override;
    /// Marks seen what the badge shows.
    void ClearNotification();
    bool IsNotified() const { return _notified; }

protected:
    Ref<BreadcrumbNotificationNode> _notificationNode;

private:
    DESCRIBED(LootBoxProductShopWidget);

    /// They play while the box's notification is unseen.
    std::vector<Ref<SceneObject>> _notificationEffects;
    bool _notified = false;
};

/// The token box: free once, then for its price; done once every token that couriers need is owned.
class TokenBoxShopWidget final : public LootBoxProductShopWidget {
public:
    std::string GetBreadcrumbNotificationPath(const ShopWidgetData&) const override {
        return "shop.store.freeTokenboxGift";
    }
    void BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                      UpdateLayoutCallback onUpdateLayout) override;
    void RefreshWidget() override;
    void HandlePurchaseCompleted(Shared<ProductData> product) override;
    bool InterestedInProduct(const ProductData& product) const override;

private:
    DESCRIBED(TokenBoxShopWidget);

    Task<> ClaimFree();

    Ref<SimpleButton> _freePurchaseButton;
};

}  // namespace Brantel::Vovezur
