#include "meta/shop/screens/product_shop_widget.h"

#include "app/app_managers.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/promotions/promotion_display_data.h"
#include "meta/shop/promotions/promotions_helper.h"
#include "meta/shop/screens/product_widget.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/shop_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

namespace {

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(const Ref<SimpleButton>& button, bool active) {
    if (button) button->GetObject().SetActive(active);
}

}  // namespace

DESCRIBE(ProductShopWidget) {
    FIELD(_productWidget, OptionalReference());
    FIELD(_alreadyOwnedObject, OptionalReference());
    FIELD(_purchaseButton, OptionalReference());
    FIELD(_viewButton, OptionalReference());
}

DESCRIBE(CharacterShopWidget) {}

DESCRIBE(BoardShopWidget) {}

DESCRIBE(BundleShopWidget) {
    FIELD(_isValuePack);
}

DESCRIBE(DynamicBundleShopWidget) {
    FIELD(_purchaseDisplay, OptionalReference());
}

// Product cards.
bool ProductShopWidget::ShouldShowWidget(const ShopWidgetData& data) {
    if (data.Product()) return true;
    return !data.Promotion.empty() && AppManagers::Shop().FindValidPromotionForWidget(data.Promotion);
}

void ProductShopWidget::BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                                     UpdateLayoutCallback onUpdateLayout) {
    ShopWidget::BuildElement(std::move(data), parentSlot, std::move(onUpdateLayout));
    if (_listening) return;
    _listening = true;
    if (_viewButton) _viewButton->OnClick.Add(this, &ProductShopWidget::HandleOnClickViewButton);
    if (_purchaseButton) _purchaseButton->OnClick.Add(this, &ProductShopWidget::HandleOnClickPurchaseButton);
}

void ProductShopWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                                          ViewportCallback onViewportChange) {
    ShopWidget::SetRenderElements(renderCamera, modelRoot, orthoCamera, std::move(onViewportChange));
    if (_productWidget) _productWidget->SetRenderElements(orthoCamera, modelRoot);
}

void ProductShopWidget::RefreshWidget() {
    _productData = nullptr;
    if (!_shopWidgetData) return;
    _productData = _shopWidgetData->Product();
    if (!_shopWidgetData->Promotion.empty()) {
        // The promotion's offer stands in for the named product while it runs.
        const Shared<ScheduledPromotionData> entry =
            AppManagers::Shop().FindValidPromotionForWidget(_shopWidgetData->Promotion);
        if (entry) _productData = entry->PromotionData->ProductsData.front();
    }
    if (_productData) BuildProduct();
    const bool owned = IsAlreadyOwned() || (_productData && AppManagers::Shop().IsProductOwned(*_productData));
    SetActive(_purchaseButton, !owned);
    SetActive(_alreadyOwnedObject, owned);
}

void ProductShopWidget::BuildProduct() {
    if (_productWidget) _productWidget->SetData(_productData);
}

void ProductShopWidget::HandleOnClickViewButton() {
    if (!_shopWidgetData || _shopWidgetData->Promotion.empty()) return;
    const Shared<ScheduledPromotionData> entry =
        AppManagers::Shop().FindValidPromotionForWidget(_shopWidgetData->Promotion);
    if (!entry) return;
    if (const Shared<BasePromotionDisplayData> display =
            entry->PromotionData->GetDisplayOfType(DisplayInfoType::ShopWidget)) {
        PromotionsHelper::PerformAction(&_purchaseFlow, *display, entry, false);
    }
}

void ProductShopWidget::CleanupElement() {
    ShopWidget::CleanupElement();
    if (_productWidget) _productWidget->Cleanup();
}

bool CharacterShopWidget::IsAlreadyOwned() const {
    return !_currentCharacter.Character.empty() && AppManagers::Characters().IsOwned(_currentCharacter);
}

void CharacterShopWidget::BuildProduct() {
    ProductShopWidget::BuildProduct();
    const Shared<RewardItemData> main = _productData->GetMainItem();
    if (main) _currentCharacter = main->GetCharacterOutfitId();
}

void CharacterShopWidget::CleanupElement() {
    ProductShopWidget::CleanupElement();
    _currentCharacter = CharacterOutfitIdentifier::None();
}

bool BoardShopWidget::IsAlreadyOwned() const {
    const Shared<RewardItemData> main = _productData ? _productData->GetMainItem() : nullptr;
    return main && AppManagers::Boards().IsOwned(main->GetBoardUpgradeId());
}

bool BundleShopWidget::ShouldShowWidget(const ShopWidgetData& data) {
    if (!_isValuePack) return ProductShopWidget::ShouldShowWidget(data);
    const Shared<ProductData> next = AppManagers::Shop().GetNextValuePackProduct();
    const Shared<ProductData> own = data.Product();
    return next && own && next->Id == own->Id;
}

bool DynamicBundleShopWidget::ShouldShowWidget(const ShopWidgetData&) {
    return AppManagers::Shop().GetNextValuePackProduct() != nullptr;
}

void DynamicBundleShopWidget::RefreshWidget() {
    ProductShopWidget::RefreshWidget();
    _productData = AppManagers::Shop().GetNextValuePackProduct();
    if (!_productData) return;
    BuildProduct();
    SetActive(_purchaseButton, true);
    SetActive(_alreadyOwnedObject, false);
    if (_purchaseDisplay && _productData->Cost) {
        _purchaseDisplay->Refresh(PurchaseDisplayState::Purchase, *_productData->Cost,
                                  AppManagers::Shop().IsProductOwned(*_productData));
    }
}

void DynamicBundleShopWidget::HandlePurchaseCompleted(Shared<ProductData>) {
    if (AppManagers::Shop().GetNextValuePackProduct()) {
        RefreshWidget();
    } else {
        HideAndUpdateLayout();
    }
}

}  // namespace Brantel::Vovezur
