/*
 * Shows a promotion through its first product, either as a plain product card or with the first
 * item of that product highlighted as well. The base widget loads and validates the promotion,
 * then calls `BuildProducts` here. Render elements and cleanup pass from the base widget to the
 * product widget, and from there to the highlight.
 */
#include "meta/shop/promotions/screens/default_promotion_shop_widget.h"

#include "libs/core/logging/app_legacy_loggers.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "meta/rewards/thumbnails/thumbnail_widget.h"
#include "meta/rewards/widgets/reward_item_widget.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/promotions/promotions_helper.h"
#include "meta/shop/promotions/screens/base_promotion_shop_widget.h"
#include "meta/shop/screens/product_widget.h"
#include "meta/shop/shop_data.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/render/camera.h"

namespace Brantel::Vovezur {

namespace {

const Log& UI() {
    return AppLegacyLoggers::Instance().UI;
}

}  // namespace

DESCRIBE(DefaultPromotionShopWidget) {
    FIELD(_productWidget, OptionalReference());
}

DESCRIBE(BundleWithHighlightPromotionWidget) {
    FIELD(_highlightWidget, OptionalReference());
    FIELD(_highlightThumbnail, OptionalReference());
}

// The base sets the promotion before calling this, so `Products()` already reads the new one.
// Returning early leaves the shop display null, which stops the build and keeps clicks without
// effect.
bool DefaultPromotionShopWidget::TryValidatePromotion() {
    if (Products().empty()) {
        UI().ErrorFormat("Promotion {0} has no products! It that's intended, it shouldn't use widget {1}",
                         _promotionData->ID, GetObject().Name());
        return false;
    }
    return BasePromotionShopWidget::TryValidatePromotion();
}

void DefaultPromotionShopWidget::BuildProducts() {
    if (Products().empty()) return;
    _productData = Products().front();
    // A click on the product card runs the promotion's call to action, the same as the widget's
    // button, and ignores the product handed to the callback.
    if (_productWidget) _productWidget->SetData(_productData, [this](Shared<ProductData>) { ClickAction(); });
}

// Built from the name in the widget data, so it does not need a refresh to have loaded the
// promotion.
std::string DefaultPromotionShopWidget::GetBreadcrumbNotificationPath(const ShopWidgetData& data) const {
    return InGameNotificationsHelper::StoreLimitedTimeProducts(data.Promotion);
}

void DefaultPromotionShopWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot,
                                                   Ref<Camera> orthoCamera, ViewportCallback onViewportChange) {
    // The callback is moved on to the base because it is not needed afterwards; the product widget
    // takes only the render camera and the model root.
    BasePromotionShopWidget::SetRenderElements(renderCamera, modelRoot, orthoCamera, std::move(onViewportChange));
    if (_productWidget) _productWidget->SetRenderElements(renderCamera, modelRoot);
}

void DefaultPromotionShopWidget::CleanupElement() {
    BasePromotionShopWidget::CleanupElement();
    if (_productWidget) _productWidget->Cleanup();
}

void BundleWithHighlightPromotionWidget::BuildProducts() {
    DefaultPromotionShopWidget::BuildProducts();
    // The parent returns quietly on an empty list, so the test is repeated before `front()`. It
    // also catches a null first product.
    if (Products().empty() || !Products().front()) {
        UI().Warning(
            "BundleWithHighlightPromotionWidget - Promotion contains no products or haven't been initialized.");
        return;
    }
    const Shared<ProductData>& first = Products().front();
    // The item list is tested before its first entry is read, and a null entry counts as no item.
    if (first->Items.empty() || !first->Items.front()) {
        UI().Warning("BundleWithHighlightPromotionWidget - Promotion product needs at least 1 item!");
        return;
    }
    // For a bundle of three items, the product card gets the whole product, while the highlight
    // and its thumbnail both get the item at index 0.
    if (_highlightWidget) _highlightWidget->SetData(first->Items.front(), false, true);
    if (_highlightThumbnail) _highlightThumbnail->Init(first->Items.front());
}

void BundleWithHighlightPromotionWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot,
                                                           Ref<Camera> orthoCamera, ViewportCallback onViewportChange) {
    DefaultPromotionShopWidget::SetRenderElements(renderCamera, modelRoot, orthoCamera, std::move(onViewportChange));
    // The highlight gets the same camera and model root as the product card.
    if (_highlightWidget) _highlightWidget->SetRenderElements(renderCamera, modelRoot);
}

// The parent cleans up the product card first; the highlight is known only to this class, so it
// has to be cleaned up here.
void BundleWithHighlightPromotionWidget::CleanupElement() {
    DefaultPromotionShopWidget::CleanupElement();
    if (_highlightWidget) _highlightWidget->Cleanup();
}

}  // namespace Brantel::Vovezur
