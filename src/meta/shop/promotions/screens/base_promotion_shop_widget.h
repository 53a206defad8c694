#pragma once

#include <string>

#include "meta/shop/products/product_data.h"
#include "meta/shop/screens/shop_widget.h"

namespace Brantel {
class Image;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BaseLocalized;
class ImageLoader;
class PromotionColorSchemaReceiver;
class PurchaseDisplay;
class SimpleButton;
class UITimeUpdater;
struct PromotionData;
struct ScheduledPromotionData;
struct ShopPromotionDisplayData;

/// A shop widget that shows one running promotion: its texts, picture, added-value badge, colours and countdown, and
/// its call to action on the widget's button. It shows while the promotion is valid for the shop and something of it
/// is not owned yet, and looks again after every purchase and every processing of the promotions.
class BasePromotionShopWidget : public ShopWidget {
public:
    bool ShouldShowWidget(const ShopWidgetData& data) override;
    void RefreshWidget() override;
    /// Shows or hides itself by `ShouldShowWidget`.
    bool UpdateVisibility();
    /// The promotion's call to action, as the widget's button gives it; also what opening the shop at this card does.
    void HandleOnClickPurchaseButton() override;

    const Shared<ScheduledPromotionData>& ScheduledPromotion() const { return _scheduledPromotionData; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void BuildPromotion();
    virtual bool TryValidatePromotion();
    virtual void BuildProducts() = 0;
    virtual bool ShouldShowAddedValueLabel() const;
    void ClickAction();
    const ProductList& Products() const;

    Ref<BaseLocalized> _headerText;
    Ref<BaseLocalized> _bodyText;
    Ref<Image> _backgroundImage;
    Ref<ImageLoader> _backgroundImageLoader;
    Ref<UITimeUpdater> _timeIndicator;
    Ref<SceneObject> _badgeRoot;
    Ref<BaseLocalized> _badgeText;
    Ref<SimpleButton> _widgetButton;
    Ref<PurchaseDisplay> _purchaseDisplay;
    Ref<PromotionColorSchemaReceiver> _colorSchemaReceiver;

    Shared<ScheduledPromotionData> _scheduledPromotionData;
    Shared<PromotionData> _promotionData;
    Shared<ShopPromotionDisplayData> _promotionDisplayData;

private:
    DESCRIBED(BasePromotionShopWidget);

    void CleanupPrevious();
    static void SetText(const Ref<BaseLocalized>& text, const std::string& key);
    void SetLowerPurchaseDisplay();
    void SetBackgroundImage();
    void RefreshBadge();
    void ApplyColorSchema();
    void OnOwnPurchaseCompleted(Shared<ProductData> product);
};

}  // namespace Brantel::Vovezur
