/*
 * Builds the shop's product cards, from a plain product or from a promotion that is running.
 * `RefreshWidget` is the centre: it clears the current product and promotion, picks one of the two
 * paths, fills the card through the virtual `BuildPromotion` and `BuildProduct`, and then sets the
 * buttons from the result. Derived cards hook into those steps to add item rows, a courier render
 * or the next value pack. Cards are recycled, so each step must cope with what the card showed
 * before, and `CleanupElement` releases what was drawn.
 */
#include "meta/shop/screens/product_shop_widget.h"

#include "app/app_managers.h"
#include "core/assets/image_loaders.h"
#include "core/localization/localized_texts.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/promotions/promotion_display_data.h"
#include "meta/shop/promotions/promotions_helper.h"
#include "meta/shop/screens/product_widget.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/shop_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "platform/canvas/graphics/image.h"
#include "platform/scene/scene_object.h"
#include "presentation/menu/render_images.h"
#include "ui/translate.h"
#include "ui/ui_log.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/timers/ui_time_updater.h"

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
    // Each reference of this card is optional, so layouts may leave parts out and the code tests
    // each one before use.
    FIELD(_productWidget, OptionalReference());
    FIELD(_alreadyOwnedObject, OptionalReference());
    FIELD(_promotionHeaderText, OptionalReference());
    FIELD(_promotionBodyText, OptionalReference());
    FIELD(_purchaseButton, OptionalReference());
    FIELD(_viewButton, OptionalReference());
}

DESCRIBE(ThreeSeparateItemsShopWidget) {
    FIELD(_productsRoot, OptionalReference());
    FIELD(_rewardItemWidgets);
    FIELD(_promotedImage, OptionalReference());
    FIELD(_promotedImageLoader, OptionalReference());
    FIELD(_timeIndicator, OptionalReference());
    FIELD(_badgeRoot, OptionalReference());
    FIELD(_badgeText, OptionalReference());
}

DESCRIBE(CharacterShopWidget) {
    FIELD(_characterRenderImage, OptionalReference());
}

DESCRIBE(BundleShopWidget) {
    // Switches the card's visibility rule in `BundleShopWidget::ShouldShowWidget`.
    FIELD(_isValuePack);
}

DESCRIBE(DynamicBundleShopWidget) {
    FIELD(_purchaseDisplay, OptionalReference());
}

// Product cards.
bool ProductShopWidget::ShouldShowWidget(const ShopWidgetData& data) {
    // A product is enough to show the card; without one, it needs a promotion that is valid now.
    if (data.Product()) return true;
    return FindValidPromotionData(data) != nullptr;
}

void ProductShopWidget::BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                                     UpdateLayoutCallback onUpdateLayout) {
    ShopWidget::BuildElement(std::move(data), parentSlot, std::move(onUpdateLayout));
    // A recycled card is built many times but wired once. A second `Add` would make one press run
    // the purchase handler twice.
    if (_listening) return;
    _listening = true;
    if (_viewButton) _viewButton->OnClick.Add(this, &ProductShopWidget::HandleOnClickViewButton);
    if (_purchaseButton) _purchaseButton->OnClick.Add(this, &ProductShopWidget::HandleOnClickPurchaseButton);
}

void ProductShopWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                                          ViewportCallback onViewportChange) {
    // The cameras and the root are passed on as copies because they are read again below; only the
    // callback is moved.
    ShopWidget::SetRenderElements(renderCamera, modelRoot, orthoCamera, std::move(onViewportChange));
    // The shop's pages draw their cards' models with the canvas camera where they set no render camera of their own:
    // given none, a card's courier or board would be drawn by no camera at all and the card would stand empty.
    if (_productWidget) _productWidget->SetRenderElements(renderCamera ? renderCamera : orthoCamera, modelRoot);
}

void ProductShopWidget::RefreshWidget() {
    // These are cleared first because the build steps may stop early, and whatever they leave null
    // is what later steps take as absent. `_scheduledPromotionData` is not cleared here, so code
    // that uses it also tests `_promotionDisplayData`.
    _productData = nullptr;
    _promotionData = nullptr;
    _promotionDisplayData = nullptr;
    if (!_shopWidgetData) return;
    // A promotion takes precedence over a plain product, and its buttons come from the promotion's
    // state instead of the ownership check below.
    if (!_shopWidgetData->Promotion.empty()) {
        BuildPromotion();
        UpdatePromotionInfo();
        return;
    }
    _productData = _shopWidgetData->Product();
    // The build must precede the ownership check: `CharacterShopWidget` records its courier in
    // `BuildProduct` and `IsAlreadyOwned` reads it.
    if (_productData) BuildProduct();
    // A product that can be bought once and is owned also shows as owned: its price would sell nothing.
    const bool owned = IsAlreadyOwned() || (_productData && AppManagers::Shop().IsProductOwned(*_productData));
    SetActive(_purchaseButton, !owned);
    SetActive(_alreadyOwnedObject, owned);
}

void ProductShopWidget::BuildPromotion() {
    // Fills the promotion fields in stages and stops at the first one missing. A promotion that is
    // not valid now stops here without an error, while a missing or wrong display is logged. In
    // these cases `_promotionDisplayData` stays null, and `UpdatePromotionInfo` then hides the
    // controls.
    _scheduledPromotionData = FindValidPromotionData(*_shopWidgetData);
    _promotionData = _scheduledPromotionData ? _scheduledPromotionData->PromotionData : nullptr;
    if (!_promotionData) return;
    const Shared<BasePromotionDisplayData> display = _promotionData->GetDisplayOfType(DisplayInfoType::ShopWidget);
    if (!display) {
        UiLog().ErrorFormat("There is not a valid display of type SHOP for {0}", _promotionData->ID);
        return;
    }
    // The cast gives null when the display is of another kind than the shop's, which is handled as
    // an error below.
    _promotionDisplayData = std::dynamic_pointer_cast<ShopPromotionDisplayData>(display.Pointer());
    if (!_promotionDisplayData) {
        const Shared<ProductData> first =
            _promotionData->ProductsData.empty() ? nullptr : _promotionData->ProductsData[0];
        UiLog().ErrorFormat("There is not a valid display of type SHOP for {0}", first ? first->Id : std::string());
        return;
    }
    // With no products the display stays set, so texts and buttons still follow the promotion, but
    // no product is built.
    if (_promotionData->ProductsData.empty()) return;
    _productData = _promotionData->ProductsData.front();
    BuildProduct();
}

void ProductShopWidget::UpdatePromotionInfo() {
    // A promotion that does not run now, or has no shop display, shows no controls: nothing of it can be bought here.
    PurchaseDisplayState state = PurchaseDisplayState::None;
    if (_promotionDisplayData && _scheduledPromotionData) {
        const Shared<SharedPromotionDisplayData>& shared = _promotionDisplayData->SharedDisplayData;
        const auto bind = [](const Ref<BaseLocalized>& text, const std::string& key) {
            // An empty key keeps the text that is already there.
            if (text && !key.empty()) text->SetKey(key);
        };
        if (shared) {
            bind(_promotionHeaderText, shared->HeadlineTextKey);
            bind(_promotionBodyText, shared->DescriptionTextKey);
        }
        state = PromotionsHelper::GetButtonVisualState(*_promotionDisplayData, *_scheduledPromotionData);
    }
    // One state drives three controls. `Purchase` shows the buy button alone, `View` shows the
    // view button together with the owned mark, and `None` hides all three.
    SetActive(_purchaseButton, state == PurchaseDisplayState::Purchase);
    SetActive(_viewButton, state == PurchaseDisplayState::View);
    SetActive(_alreadyOwnedObject, state == PurchaseDisplayState::View);
}

void ProductShopWidget::BuildProduct() {
    if (_productWidget) _productWidget->SetData(_productData);
}

void ProductShopWidget::HandleOnClickViewButton() {
    // Both are null-tested because a plain product card can carry a view button too; there the
    // press does nothing.
    if (_promotionDisplayData && _scheduledPromotionData) {
        PromotionsHelper::PerformAction(&_purchaseFlow, *_promotionDisplayData, _scheduledPromotionData, false);
    }
}

void ProductShopWidget::CleanupElement() {
    ShopWidget::CleanupElement();
    if (_productWidget) _productWidget->Cleanup();
}

void ThreeSeparateItemsShopWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot,
                                                     Ref<Camera> orthoCamera, ViewportCallback onViewportChange) {
    ProductShopWidget::SetRenderElements(renderCamera, modelRoot, orthoCamera, std::move(onViewportChange));
    for (const Ref<BaseRewardWidget>& widget : _rewardItemWidgets) {
        if (widget) widget->SetRenderElements(renderCamera, modelRoot);
    }
}

void ThreeSeparateItemsShopWidget::BuildPromotion() {
    // The base picks the promotion and its display; this override then chooses between one
    // promoted image and a row of separate items. It runs before `UpdatePromotionInfo`, which
    // still sets the buttons afterwards.
    ProductShopWidget::BuildPromotion();
    // A recycled card may still wear the badge and the countdown of what it showed before.
    SetActive(_badgeRoot, false);
    if (_timeIndicator) _timeIndicator->GetObject().SetActive(false);
    // Any of these may be null after the base step, and the code below, `RefreshBadge` included,
    // reads them without testing again.
    if (!_promotionData || !_promotionDisplayData || !_scheduledPromotionData) return;
    const std::string& spriteId = _promotionDisplayData->BackgroundImageId;
    if (spriteId.empty()) {
        // Forgetting the id makes a later promotion with the same image request it again.
        _currentPromotionSpriteId.clear();
        if (_promotedImage) _promotedImage->GetObject().SetActive(false);
        SetActive(_productsRoot, true);
        const ProductList& products = _promotionData->ProductsData;
        // Products and widgets are paired by index, so the counts must match. With 2 products and
        // 3 widgets, the card logs a warning and returns, leaving the badge and the countdown
        // hidden.
        if (products.size() != _rewardItemWidgets.size()) {
            UiLog().WarningFormat(
                "Different number of reward item widgets and products for {0}. Please fix! Products: {1} Reward item "
                "widgets: {2}",
                GetObject().Name(), products.size(), _rewardItemWidgets.size());
            return;
        }
        for (std::size_t i = 0; i < products.size(); ++i) {
            const Ref<BaseRewardWidget>& widget = _rewardItemWidgets[i];
            // Calling `front()` on an empty item list is undefined, so such a product is passed
            // over, as are gaps in either list.
            if (!widget || !products[i] || products[i]->Items.empty()) continue;
            widget->SetData(products[i]->Items.front());
        }
    } else {
        if (_promotedImage) _promotedImage->GetObject().SetActive(true);
        SetActive(_productsRoot, false);
        // Refreshes repeat, so the image is requested only when its id differs from the last one.
        if (spriteId != _currentPromotionSpriteId) {
            _currentPromotionSpriteId = spriteId;
            if (_promotedImageLoader) _promotedImageLoader->Request(spriteId);
        }
    }
    RefreshBadge();
    if (_timeIndicator) {
        _timeIndicator->GetObject().SetActive(true);
        // The countdown runs to the end of the time slot in which the promotion is scheduled.
        _timeIndicator->Init(SchedulerManager::GetTimeSlotStatus(_scheduledPromotionData->TimeSlot()).EndTime);
    }
}

void ThreeSeparateItemsShopWidget::RefreshBadge() {
    // An added value below 1 means no badge, and the caller has already hidden it. The promotion
    // and its display must be set before this is called.
    if (!_badgeRoot || _promotionData->AdvertisedAddedValueAmount < 1) return;
    const Shared<SharedPromotionDisplayData>& shared = _promotionDisplayData->SharedDisplayData;
    if (!shared || shared->AddedValueTextKey.empty()) {
        UiLog().Warning(
            "You are trying to refresh the text of the badge but the config doesn't contain a localization key");
        return;
    }
    _badgeRoot->SetActive(true);
    if (!_badgeText) return;
    // The key and the amount are copied into the function given to `SetText`, so it can run later
    // without the promotion data. A translated text "Extra {0}" with an amount of 40 becomes
    // "Extra 40".
    const std::string key = shared->AddedValueTextKey;
    const std::string amount = std::to_string(_promotionData->AdvertisedAddedValueAmount);
    _badgeText->SetText([key, amount] { return Strings::Replace(Translate(key), "{0}", amount); });
}

void ThreeSeparateItemsShopWidget::CleanupElement() {
    // The base releases only its own product widget, so the item widgets of the row are cleaned
    // here.
    ProductShopWidget::CleanupElement();
    for (const Ref<BaseRewardWidget>& widget : _rewardItemWidgets) {
        if (widget) widget->Cleanup();
    }
}

bool CharacterShopWidget::IsAlreadyOwned() const {
    // An empty identifier means that no courier has been built yet, which counts as not owned.
    return !_currentCharacter.Character.empty() && AppManagers::Characters().IsOwned(_currentCharacter);
}

void CharacterShopWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                                            ViewportCallback onViewportChange) {
    ProductShopWidget::SetRenderElements(renderCamera, modelRoot, orthoCamera, std::move(onViewportChange));
    if (_characterRenderImage) _characterRenderImage->SetRenderElements(renderCamera, modelRoot);
}

void CharacterShopWidget::BuildProduct() {
    ProductShopWidget::BuildProduct();
    // The main item is read from `_productData`, so a product has to be set before this is called.
    const Shared<RewardItemData> main = _productData->GetMainItem();
    if (!main) return;
    const CharacterOutfitIdentifier character = main->GetCharacterOutfitId();
    // A refresh for the same courier, for example after a purchase, skips showing the model again.
    if (character == _currentCharacter) return;
    _currentCharacter = character;
    if (_characterRenderImage) _characterRenderImage->ShowCharacter(character, OutfitVisualMode::Menu, true);
}

void CharacterShopWidget::CleanupElement() {
    ProductShopWidget::CleanupElement();
    if (_characterRenderImage) _characterRenderImage->Cleanup();
    // Without this reset, building the same courier after a cleanup would hit the early return in
    // `BuildProduct` and the cleaned render would stay empty.
    _currentCharacter = CharacterOutfitIdentifier::None();
}

bool BundleShopWidget::ShouldShowWidget(const ShopWidgetData& data) {
    if (!_isValuePack) return ProductShopWidget::ShouldShowWidget(data);
    const Shared<ProductData> next = AppManagers::Shop().GetNextValuePackProduct();
    const Shared<ProductData> own = data.Product();
    // A value pack card shows only while its own product is the next pack. If the next pack is B,
    // a card for A stays hidden.
    return next && own && next->Id == own->Id;
}

bool DynamicBundleShopWidget::ShouldShowWidget(const ShopWidgetData&) {
    // The slot's data is ignored: the card sells whichever value pack comes next and shows as long
    // as there is one.
    return AppManagers::Shop().GetNextValuePackProduct() != nullptr;
}

void DynamicBundleShopWidget::RefreshWidget() {
    ProductShopWidget::RefreshWidget();
    // The base refresh works from the slot's data, and its product is then replaced by the next
    // value pack. The card therefore has to be built again with the new product.
    _productData = AppManagers::Shop().GetNextValuePackProduct();
    if (!_productData) return;
    BuildProduct();
    // The base set these two from the ownership of the slot's product, which says nothing about
    // the pack now shown.
    SetActive(_purchaseButton, true);
    SetActive(_alreadyOwnedObject, false);
    if (_purchaseDisplay && _productData->Cost) {
        _purchaseDisplay->Refresh(PurchaseDisplayState::Purchase, *_productData->Cost,
                                  AppManagers::Shop().IsProductOwned(*_productData));
    }
}

void DynamicBundleShopWidget::HandlePurchaseCompleted(Shared<ProductData>) {
    // The bought product is not looked at: after a purchase the card moves on to the next pack, or
    // hides and closes its gap in the layout once none is left.
    if (AppManagers::Shop().GetNextValuePackProduct()) {
        RefreshWidget();
    } else {
        HideAndUpdateLayout();
    }
}

}  // namespace Brantel::Vovezur
