#pragma once

#include "meta/inventory/item_identifiers.h"
#include "meta/shop/screens/shop_widget.h"

namespace Brantel::Vovezur {

class ProductWidget;
class PurchaseDisplay;
class SimpleButton;

/// A card that sells one product of its entry, through a `ProductWidget`.
class ProductShopWidget : public ShopWidget {
public:
    bool ShouldShowWidget(const ShopWidgetData& data) override;
    void BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                      UpdateLayoutCallback onUpdateLayout) override;
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                           ViewportCallback onViewportChange) override;
    void RefreshWidget() override;
    void CleanupElement() override;

protected:
    virtual bool IsAlreadyOwned() const { return false; }
    virtual void BuildProduct();
    void HandleOnClickViewButton();

    Ref<ProductWidget> _productWidget;
    Ref<SceneObject> _alreadyOwnedObject;
    Ref<SimpleButton> _purchaseButton;
    Ref<SimpleButton> _viewButton;
    bool _listening = false;

private:
    DESCRIBED(ProductShopWidget);
};

/// A courier in its outfit.
class CharacterShopWidget final : public ProductShopWidget {
public:
    void CleanupElement() override;

protected:
    bool IsAlreadyOwned() const override;
    void BuildProduct() override;

private:
    DESCRIBED(CharacterShopWidget);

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
