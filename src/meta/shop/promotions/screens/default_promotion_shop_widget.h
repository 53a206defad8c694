#pragma once

#include "meta/shop/promotions/screens/base_promotion_shop_widget.h"
#include "meta/shop/screens/shop_widget.h"

namespace Brantel::Vovezur {

class ProductWidget;
class RewardItemWidget;
class ThumbnailWidget;

/// The promotion's first product, in a product widget.
class DefaultPromotionShopWidget : public BasePromotionShopWidget {
public:
    /// The badge of the promotion's limited-time products.
    std::string GetBreadcrumbNotificationPath(const ShopWidgetData& data) const override;
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                           ViewportCallback onViewportChange) override;
    void CleanupElement() override;

protected:
    bool TryValidatePromotion() override;
    void BuildProducts() override;

    Ref<ProductWidget> _productWidget;

private:
    DESCRIBED(DefaultPromotionShopWidget);
};

/// The same, with the first item of its bundle shown large.
class BundleWithHighlightPromotionWidget final : public DefaultPromotionShopWidget {
public:
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                           ViewportCallback onViewportChange) override;
    void CleanupElement() override;
    /// The bundle's card, then its first item in the highlight; a promotion without products or items shows neither.
    void BuildProducts() override;

private:
    DESCRIBED(BundleWithHighlightPromotionWidget);

    Ref<RewardItemWidget> _highlightWidget;
    /// The item's picture as a tile, for couriers and boards, which the item widget draws only as a model.
    Ref<ThumbnailWidget> _highlightThumbnail;
};

}  // namespace Brantel::Vovezur
