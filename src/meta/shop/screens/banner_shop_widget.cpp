/*
 * Fills a banner's label from its shop entry and decides when a banner for promotion groups is
 * worth showing. Both group methods read the same list of group ids from the entry: one asks
 * whether something is left to own, the other whether a given product is sold through those
 * groups.
 */
#include "meta/shop/screens/banner_shop_widget.h"

#include <algorithm>

#include "app/app_managers.h"
#include "core/localization/localized_texts.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/shop_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

DESCRIBE(BannerShopWidget) {
    FIELD(_bannerText, OptionalReference());
}

DESCRIBE(LimitedDealsBannerWidget) {}

void BannerShopWidget::RefreshWidget() {
    if (!_bannerText || !_shopWidgetData) return;
    // The callback holds its own copy of the key, so it does not reach back into the entry when
    // the text is produced.
    _bannerText->SetText([key = _shopWidgetData->Text] { return Translate(key); });
}

bool LimitedDealsBannerWidget::ShouldShowWidget(const ShopWidgetData& data) {
    const ShopManager& shop = AppManagers::Shop();
    // One group with something left is enough; an entry without group ids gives false.
    return std::ranges::any_of(data.RequiredPromotionGroupIds,
                               [&](const std::string& group) { return !shop.AllPromotionsInGroupOwned(group); });
}

bool LimitedDealsBannerWidget::InterestedInProduct(const ProductData& product) const {
    if (!_shopWidgetData) return false;
    const ShopManager& shop = AppManagers::Shop();
    for (const std::string& group : _shopWidgetData->RequiredPromotionGroupIds) {
        for (const Shared<ScheduledPromotionData>& entry : shop.FindPromotionsByGroupId(group)) {
            if (!entry->PromotionData) continue;
            const ProductList& offered = entry->PromotionData->ProductsData;
            // Compared by address: a separate object with the same id does not match.
            if (std::ranges::any_of(offered, [&](const Shared<ProductData>& item) { return item.Get() == &product; })) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace Brantel::Vovezur
