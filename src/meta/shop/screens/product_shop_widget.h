#pragma once

#include <string>
#include <vector>

#include "meta/inventory/item_identifiers.h"
#include "meta/shop/screens/shop_widget.h"

namespace Brantel {
class Image;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BaseLocalized;
class BaseRewardWidget;
class CharacterRenderImage;
class ImageLoader;
class ProductWidget;
class PurchaseDisplay;
class SimpleButton;
class UITimeUpdater;
struct PromotionData;
struct ScheduledPromotionData;
struct ShopPromotionDisplayData;

/// A card that sells one product of its entry, through a `ProductWidget`; or, for an entry that names a promotion, the
/// promotion's first product with the promotion's texts, and the controls that the promotion asks for.
class ProductShopWidget : public ShopWidget {
public:
    bool ShouldShowWidget(const ShopWidgetData& data) override;
    void BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                      UpdateLayoutCallback onUpdateLayout) override;
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                           ViewportCallback onViewportChange) override;
    void RefreshWidget() override;
    void CleanupElement() override;

    const Shared<ScheduledPromotionData>& ScheduledPromotion() const { return _scheduledPromotionData; }
    const Shared<ShopPromotionDisplayData>& PromotionDisplay() const { return _promotionDisplayData; }

protected:
    virtual bool IsAlreadyOwned() const { return false; }
    virtual void BuildPromotion();
    virtual void BuildProduct();
    void UpdatePromotionInfo();
    void HandleOnClickViewButton();

    Ref<ProductWidget> _productWidget;
    Ref<SceneObject> _alreadyOwnedObject;
    Ref<BaseLocalized> _promotionHeaderText;
    Ref<BaseLocalized> _promotionBodyText;
    Ref<SimpleButton> _purchaseButton;
    Ref<SimpleButton> _viewButton;
    Shared<ScheduledPromotionData> _scheduledPromotionData;
    Shared<PromotionData> _promotionData;
    Shared<ShopPromotionDisplayData> _promotionDisplayData;
    bool _listening = false;

private:
    DESCRIBED(ProductShopWidget);
};

/// The products of a promotion side by side, each as the first item it brings, under the promotion's added value and
/// its countdown; or, when the promotion's shop display names a picture, that picture in their place. The widgets and
/// the promotion must agree on how many products there are: a card that cannot show each of them shows none, and
/// neither badge nor countdown.
class ThreeSeparateItemsShopWidget final : public ProductShopWidget {
public:
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                           ViewportCallback onViewportChange) override;
    void CleanupElement() override;

    const std::vector<Ref<BaseRewardWidget>>& RewardItemWidgets() const { return _rewardItemWidgets; }
    /// The picture that the card shows in place of the products; empty while it shows them.
    const std::string& CurrentPromotionSpriteId() const { return _currentPromotionSpriteId; }

protected:
    void BuildPromotion() override;

private:
    DESCRIBED(ThreeSeparateItemsShopWidget);

    void RefreshBadge();

    Ref<SceneObject> _productsRoot;
    std::vector<Ref<BaseRewardWidget>> _rewardItemWidgets;
    Ref<Image> _promotedImage;
    Ref<ImageLoader> _promotedImageLoader;
    Ref<UITimeUpdater> _timeIndicator;
    Ref<SceneObject> _badgeRoot;
    Ref<BaseLocalized> _badgeText;
    std::string _currentPromotionSpriteId;
};

/// A courier in its outfit, as a model on the card.
class CharacterShopWidget final : public ProductShopWidget {
public:
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                           ViewportCallback onViewportChange) override;
    void CleanupElement() override;
    const CharacterOutfitIdentifier& CurrentCharacter() const { return _currentCharacter; }

protected:
    bool IsAlreadyOwned() const override;
    void BuildProduct() override;

private:
    DESCRIBED(CharacterShopWidget);

    Ref<CharacterRenderImage> _characterRenderImage;
    CharacterOutfitIdentifier _currentCharacter;
};

/// A bundle; as a value pack it shows only while it is the next one that the player lacks.
class BundleShopWidget final : public ProductShopWidget {
public:
    bool ShouldShowWidget(const ShopWidgetData& data) override;

private:
    DESCRIBED(BundleShopWidget);

    bool _isValuePack = false;
};

/// Always the next value pack that the player lacks, whatever its entry names.
class DynamicBundleShopWidget final : public ProductShopWidget {
public:
    bool ShouldShowWidget(const ShopWidgetData& data) override;
    void RefreshWidget() override;
    void HandlePurchaseCompleted(Shared<ProductData> product) override;

private:
    DESCRIBED(DynamicBundleShopWidget);

    Ref<PurchaseDisplay> _purchaseDisplay;
};

}  // namespace Brantel::Vovezur
