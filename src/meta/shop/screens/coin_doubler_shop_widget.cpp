/*
 * Sells one coin modifier through a product card in the shop list. The entry's product id serves
 * both as the modifier looked up in the profile and as the product to buy, so the entry no longer
 * qualifies once the profile has that modifier.
 */
#include "meta/shop/screens/coin_doubler_shop_widget.h"

#include "app/app_managers.h"
#include "meta/inventory/upgrades/modifier_data.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/screens/product_widget.h"
#include "meta/shop/shop_data.h"
#include "platform/base/describe.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {

DESCRIBE(CoinDoublerShopWidget) {
    FIELD(_productWidget);
}

bool CoinDoublerShopWidget::ShouldShowWidget(const ShopWidgetData& data) {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    // Without a current profile the card does not qualify either.
    return profile && !profile->Upgrades->HasModifierFor(ModifierSubType::Coin, data.ProductId);
}

void CoinDoublerShopWidget::BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                                         UpdateLayoutCallback onUpdateLayout) {
    ShopWidget::BuildElement(std::move(data), parentSlot, std::move(onUpdateLayout));
}

void CoinDoublerShopWidget::RefreshWidget() {
    if (!_shopWidgetData) return;
    // Its price is a buy button: without a callback the card would show a price that buys nothing.
    _productWidget->SetData(_shopWidgetData->Product(), [this](const Shared<ProductData>&) { Buy(); });
}

// Takes the product from the entry at the time of the tap, not the one handed over by the card.
void CoinDoublerShopWidget::Buy() {
    TryToPurchase(_shopWidgetData ? _shopWidgetData->Product() : nullptr, RewardOrigin::Default, true);
}

}  // namespace Brantel::Vovezur
