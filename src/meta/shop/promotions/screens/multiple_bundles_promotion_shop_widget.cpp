/*
 * Lays out a promotion of several products by pairing product i with widget i, on top of the base
 * promotion widget. TryValidatePromotion guards the pairing that BuildProducts then relies on, and
 * the added-value label depends on whether one chosen bundle is still unowned.
 */
#include "meta/shop/promotions/screens/multiple_bundles_promotion_shop_widget.h"

#include "app/app_managers.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/promotions/promotions_helper.h"
#include "meta/shop/promotions/screens/base_promotion_shop_widget.h"
#include "meta/shop/screens/product_widget.h"
#include "meta/shop/shop_manager.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

namespace {

const Log& UI() {
    return AppLegacyLoggers::Instance().UI;
}

}  // namespace

DESCRIBE(MultipleBundlesPromotionShopWidget) {
    FIELD(_productWidgets);
    FIELD(_mustMatchProductCount);
    FIELD(_moreValueBundleIndex);
}

bool MultipleBundlesPromotionShopWidget::TryValidatePromotion() {
    // With the flag set, 3 widgets and 2 products fail here. That matters to BuildProducts, which
    // then indexes Products() for every widget without a bounds check.
    if (_mustMatchProductCount && Products().size() != _productWidgets.size()) {
        UI().ErrorFormat("Promotion {0} should have {1} products for popup: {2}.", _promotionData->ID,
                         _productWidgets.size(), GetObject().Name());
        return false;
    }
    return BasePromotionShopWidget::TryValidatePromotion();
}

void MultipleBundlesPromotionShopWidget::BuildProducts() {
    for (std::size_t i = 0; i < _productWidgets.size(); ++i) {
        const Ref<ProductWidget>& widget = _productWidgets[i];
        if (!widget) continue;
        // With the flag off, 3 widgets and 2 products fill widgets 0 and 1 and hide widget 2;
        // products beyond the last widget aren't shown. A null widget still uses up its index.
        const bool shown = _mustMatchProductCount || i < Products().size();
        widget->GetObject().SetActive(shown);
        if (shown) widget->SetData(Products()[i]);
    }
}

bool MultipleBundlesPromotionShopWidget::ShouldShowAddedValueLabel() const {
    const ProductList& products = Products();
    // The negative test comes before the cast to an unsigned type. With 3 products, indexes 0 to 2
    // pass, while -1 and 3 hide the label.
    if (_moreValueBundleIndex < 0 || static_cast<std::size_t>(_moreValueBundleIndex) >= products.size()) return false;
    if (AppManagers::Shop().IsProductOwned(*products[static_cast<std::size_t>(_moreValueBundleIndex)])) return false;
    return BasePromotionShopWidget::ShouldShowAddedValueLabel();
}

void MultipleBundlesPromotionShopWidget::CleanupElement() {
    BasePromotionShopWidget::CleanupElement();
    for (const Ref<ProductWidget>& widget : _productWidgets) {
        if (widget) widget->Cleanup();
    }
}

}  // namespace Brantel::Vovezur
