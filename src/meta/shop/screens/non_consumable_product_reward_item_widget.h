#pragma once

#include <functional>
#include <memory>
#include <string>

#include "meta/rewards/widgets/reward_item_widget.h"

namespace Brantel::Vovezur {

class PriceDisplay;
class SimpleButton;
class ThumbnailWidget;
struct ProductData;

/// A courier or a board that a promotion sells on its own: its first item, and a view button while the player owns it
/// (which opens the crew screen on it, or the season's ladder for what the season gives) or a buy button with its
/// price.
class NonConsumableProductRewardItemWidget final : public RewardItemWidget {
public:
    using PurchaseCallback = std::function<void(Shared<ProductData>)>;

    /// After `SetData` with the product's first item.
    void SetProduct(Shared<ProductData> product, PurchaseCallback onPurchase);
    /// Shows the item where the player finds it.
    void OpenItem();
    bool IsOwned() const { return _owned; }
    bool IsSeasonHuntItem() const { return _isSeasonHuntItem; }

protected:
    void OnDestroyed() override;

private:
    DESCRIBED(NonConsumableProductRewardItemWidget);

    Ref<SimpleButton> _viewButton;
    Ref<SimpleButton> _purchaseButton;
    /// The price on the buy button; the button's own when none is named.
    Ref<PriceDisplay> _priceDisplay;
    /// The item as a tile, for the couriers and boards that the item widget draws only as a model.
    Ref<ThumbnailWidget> _thumbnail;
    bool _isSeasonHuntItem = false;

    Shared<ProductData> _product;
    PurchaseCallback _onPurchase;
    std::shared_ptr<const IItemSkinIdentifier> _identifier;
    std::string _itemView;
    bool _owned = false;
};

}  // namespace Brantel::Vovezur
