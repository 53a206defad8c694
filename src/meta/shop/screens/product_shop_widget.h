#pragma once

#include "meta/inventory/item_identifiers.h"
#include "meta/shop/screens/shop_widget.h"

namespace Brantel::Vovezur {

class BaseLocalized;
class CharacterRenderImage;
class ProductWidget;
class PurchaseDisplay;
class SimpleButton;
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

/// A board in its upgrade.
class BoardShopWidget final : public ProductShopWidget {
protected:
    bool IsAlreadyOwned() const override;

private:
    DESCRIBED(BoardShopWidget);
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
