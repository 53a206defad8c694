/*
 * Fills the promotion popups from a ProductPromotionStateInfo and turns their clicks into
 * purchases or other promotion actions. OnPrepare refuses an incomplete state, then calls the
 * virtual ApplyStateInfo: the base stores shared pointers to the data and draws texts, banner,
 * countdown and colours, after which a variant lays out its products. Later refreshes and clicks
 * read those stored pointers, so the base step has to run first. Purchases go through the popup's
 * own _purchaseFlowController, and their outcome comes back as the shop's purchase event or as an
 * awaited result. Hide drops running picture downloads, and variants that hooked up more release
 * it in their own Hide.
 */
#include "meta/shop/promotions/screens/promotion_popups.h"

#include <fmt/core.h>

#include "app/app_managers.h"
#include "core/assets/image_loaders.h"
#include "core/localization/localized_texts.h"
#include "core/systems/system_provider.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "messaging/crosspromo/creative_image_loader.h"
#include "messaging/crosspromo/cross_promo_constants.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/rewards/reward_view_system.h"
#include "meta/rewards/thumbnails/thumbnail_widget.h"
#include "meta/rewards/widgets/reward_item_widget.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/promotions/screens/promotion_color_schema_receiver.h"
#include "meta/shop/screens/non_consumable_product_reward_item_widget.h"
#include "meta/shop/screens/product_widget.h"
#include "meta/shop/shop_manager.h"
#include "meta/widgets/price_display.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "platform/canvas/graphics/image.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_manager.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/popups/automatic/popup_manager.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

DESCRIBE(PromotionPopupBanner) {}

// The optional references are tested for null before the methods below use them, so a popup's
// content may leave out any of these parts.
DESCRIBE(PromotionPopup) {
    FIELD(_timeIndicator, OptionalReference());
    FIELD(_headlineText, OptionalReference());
    FIELD(_descriptionText, OptionalReference());
    FIELD(_additionalText, OptionalReference());
    FIELD(_saleLabelRoot, OptionalReference());
    FIELD(_saleText, OptionalReference());
    FIELD(_bannerRoot, OptionalReference());
    FIELD(_availableBanners);
    FIELD(_colorSchemaReceiver, OptionalReference());
    FIELD(_purchaseButton, OptionalReference());
    FIELD(_debug);
    METHOD(HandleClickActionButton);
    METHOD(CloseView);
}

DESCRIBE(SingleProductPromotionPopup) {
    FIELD(_productWidget, OptionalReference());
    FIELD(_promotionIcon, OptionalReference());
    FIELD(_promotionWidgetImage, OptionalReference());
    FIELD(_promotionIconLoader, OptionalReference());
    FIELD(_promotionImageLoader, OptionalReference());
    FIELD(_priceDisplay, OptionalReference());
    FIELD(_viewButton, OptionalReference());
}

DESCRIBE(BundleWithHighlightPopup) {
    FIELD(_highlightedItemWidget, OptionalReference());
    FIELD(_highlightedThumbnail, OptionalReference());
    FIELD(_3dModelRoot, OptionalReference());
    FIELD(_3dRenderCamera, OptionalReference());
}

DESCRIBE(ThreeSeparateProductsPromotionsPopup) {
    FIELD(_rewardItemWidgets);
    FIELD(_rewardItemRoot, OptionalReference());
    FIELD(_3dCamera, OptionalReference());
}

DESCRIBE(MultipleBundlesPromotionPopup) {
    FIELD(_productWidgets);
    FIELD(_mustMatchProductCount);
    // Zero-based index into the promotion's products. A negative value, or one past the last
    // product, keeps the sale label hidden.
    FIELD(_moreValueBundleIndex);
}

namespace {

const Log& UI() {
    return AppLegacyLoggers::Instance().UI;
}

// Accepts a missing button, so UpdateButtons can switch both of its buttons without testing which
// ones the content has.
void SetActive(const Ref<SimpleButton>& button, bool active) {
    if (button) button->GetObject().SetActive(active);
}

}  // namespace

void PromotionPopupBanner::Hide() {
    GetObject().SetActive(false);
}

// The common popup.

void PromotionPopup::OnPrepare(ProductPromotionStateInfo& stateInfo) {
    // ApplyStateInfo dereferences both pointers without a test, so an incomplete state must not
    // get past this line.
    if (!stateInfo.ScheduledPromotionData || !stateInfo.PromotionDisplayData) return CloseForLackOfStateInfo();
    ApplyStateInfo(stateInfo);
    // Reached only with a complete state, so a popup that closes for lack of data is not marked as
    // seen here.
    AppManagers::Popups().MarkAsSeen(PopupType::Promotions, true, false);
}

// Overrides call this first: their products, buttons and images are read from the members stored
// here. The slot's status is also taken before Refresh, which decides from it whether to show the
// countdown.
void PromotionPopup::ApplyStateInfo(ProductPromotionStateInfo& stateInfo) {
    _scheduledPromotionData = stateInfo.ScheduledPromotionData;
    _promotionData = _scheduledPromotionData->PromotionData;
    _promotionDisplayData = stateInfo.PromotionDisplayData;
    _commonDisplayData = _promotionDisplayData->SharedDisplayData;
    _timeSlotStatus = SchedulerManager::GetTimeSlotStatus(_scheduledPromotionData->TimeSlot());
    Refresh();
    ApplyColorSchema();
}

// Returns a reference in both cases; the static empty list spares callers a null test before a
// state is applied. The reference points into _promotionData, so don't keep it past a new state.
const ProductList& PromotionPopup::Products() const {
    static const ProductList none;
    return _promotionData ? _promotionData->ProductsData : none;
}

void PromotionPopup::Refresh() {
    SetTexts();
    SetBanner();
    if (!_timeIndicator) return;
    // A slot that is not running has no end to count to: its last end lies in the past, and the countdown, which
    // closes the popup when it runs out, would close it the moment it opened.
    const bool showTimer = _promotionData && _promotionData->ShowTimer && _timeSlotStatus.Happening;
    _timeIndicator->GetObject().SetActive(showTimer);
    // Started only when shown, so a hidden indicator gets no end time that could close the popup.
    if (showTimer) _timeIndicator->Init(_timeSlotStatus.EndTime);
}

// An empty key hides the text's object and leaves its old key in place; a later key that is not
// empty shows it again.
void PromotionPopup::SetText(const Ref<BaseLocalized>& text, const std::string& key) {
    if (!text) return;
    text->GetObject().SetActive(!key.empty());
    if (!key.empty()) text->SetKey(key);
}

void PromotionPopup::SetTexts() {
    // Stands in for missing shared display data, so that the lines below can read keys without
    // testing the pointer.
    static const SharedPromotionDisplayData none;
    const SharedPromotionDisplayData& texts = _commonDisplayData ? *_commonDisplayData : none;
    // The headline has two possible places. A popup with its own headline text uses that;
    // otherwise headline and description go to the surrounding popup's title. With no headline
    // text and an empty key, that title is left as it was.
    if (_headlineText) {
        SetText(_headlineText, texts.HeadlineTextKey);
    } else if (!texts.HeadlineTextKey.empty()) {
        Popup().SetTitleTextKey(texts.HeadlineTextKey, texts.DescriptionTextKey);
        Popup().ShowTitleElements(true, !texts.DescriptionTextKey.empty());
    }
    SetText(_descriptionText, texts.DescriptionTextKey);
    SetText(_additionalText, texts.AdditionalTextKey);
    if (!_saleLabelRoot || !_saleText) return;
    // The call is virtual, and a true answer must also mean that _promotionData is set, since the
    // amount is read from it below. The bundles override keeps this by ending in the base test.
    const bool show = ShouldShowAddedValueLabel();
    _saleLabelRoot->SetActive(show);
    if (show && !texts.AddedValueTextKey.empty()) {
        const int amount = _promotionData->AdvertisedAddedValueAmount;
        const std::string key = texts.AddedValueTextKey;
        // Key and amount are captured by value, so the function can be run later without reaching
        // back into this call or the display data.
        _saleText->SetText([key, amount] { return AppManagers::Localization().FormatString(key, amount); });
    }
}

// An amount of 0 or less means nothing to advertise: 25 shows the label, 0 hides it.
bool PromotionPopup::ShouldShowAddedValueLabel() const {
    return _promotionData && _promotionData->AdvertisedAddedValueAmount > 0;
}

void PromotionPopup::SetBanner() {
    // The bundles popup refreshes after every purchase; without this each refresh would lay one more banner over the
    // card.
    if (_shownBanner) {
        _shownBanner->GetObject().Destroy();
        _shownBanner = nullptr;
    }
    // Comes after the old banner is destroyed, so a promotion without a banner of its own does not
    // keep the previous one.
    if (!_bannerRoot || _availableBanners.empty() || !_promotionData) return;
    for (const Ref<PromotionPopupBanner>& banner : _availableBanners) {
        // The object's name has to equal BannerType exactly. The first match is used, so a second
        // banner of the same name would not be reached.
        if (!banner || banner->GetObject().Name() != _promotionDisplayData->BannerType) continue;
        // The entry in _availableBanners is a template. Only the copy gets data and is later
        // destroyed, so the same banner can be made again on the next refresh.
        _shownBanner = Instantiate(banner, &_bannerRoot->GetObject());
        _shownBanner->SetData(*_promotionData);
        return;
    }
}

void PromotionPopup::ApplyColorSchema() {
    if (!_colorSchemaReceiver) {
        UI().Warning(
            "[BasePromotionShopWidget] Missing reference for the ColorSchemaReceiver. Please, check the widget "
            "and fix the null ref in case you want to apply color schemas!");
        return;
    }
    _colorSchemaReceiver->ApplySchema(_commonDisplayData ? _commonDisplayData->ColorSchema : std::string());
}

void PromotionPopup::HandleClickActionButton() {
    if (_promotionDisplayData) {
        PromotionsHelper::PerformAction(&_purchaseFlowController, *_promotionDisplayData, _scheduledPromotionData,
                                        false);
    }
}

// For popups where each product has its own button: the display still gives the kind of action,
// but the tapped product is passed along with it. A display without a call to action makes the tap
// do nothing.
void PromotionPopup::HandleClickActionButtonForProduct(const Shared<ProductData>& product) {
    const std::optional<CallToActionType> action =
        _promotionDisplayData ? _promotionDisplayData->GetCallActionType() : std::nullopt;
    if (!action) return;
    PromotionsHelper::PerformAction(&_purchaseFlowController, *action, product, _scheduledPromotionData, false, false);
}

void PromotionPopup::CloseView() {
    NavigationManager::QueueGoBack();
}

void PromotionPopup::SetSpriteBasedOnUrl(Ref<Image> image, std::string url) {
    // Tested before the drop below, so an empty address also leaves a download already running for
    // this image alone.
    if (url.empty()) return;
    // The earlier download goes first, or a slow old picture could arrive after the new one and
    // replace it. As this precedes the address check, a refused address ends the earlier download
    // too.
    DropPictureDownload(image);
    if (!image) return;
    // The address comes with the promotion's data: only the web, or the media cache, is read. A file's address there
    // would have the game read any picture of the device and show it as the promotion's.
    if (!CrossPromo::CrossPromoConstants::IsWebOrCachedSource(url)) {
        UI().Warning(fmt::format("A promotion's picture was not loaded: {} is no web address", url));
        return;
    }
    // A loader of its own for each download, so that what it reports belongs to this address alone.
    using CrossPromo::Loaders::ImageLoader;
    const Ref<ImageLoader> loader = GetObject().AddComponent<ImageLoader>();
    // Recorded before Prepare, so that a loader which reports from inside that call already finds
    // its entry to drop.
    _pictureDownloads.push_back({image, loader});
    // The image may be gone by the time the picture arrives, hence the test inside. Success and
    // failure both end in DropPictureDownload, so no finished loader stays on the popup.
    loader->PrepareCompleted.Add(this, [this, image](ImageLoader& ready) {
        if (image && ready.Texture()) image->SetSprite(MakeShared<Sprite>(ready.Texture()));
        DropPictureDownload(image);
    });
    loader->ErrorReceived.Add(this, [this, image](const std::string&) { DropPictureDownload(image); });
    loader->SetUrl(std::move(url));
    loader->Prepare();
}

// Finds the entry by its image, takes this popup's handlers off the loader and only then destroys
// the component, so a late report has nobody left to call. An image with no download is simply not
// found.
void PromotionPopup::DropPictureDownload(const Ref<Image>& image) {
    std::erase_if(_pictureDownloads, [this, &image](const PictureDownload& download) {
        if (download.image != image) return false;
        if (download.loader) {
            download.loader->PrepareCompleted.RemoveAll(this);
            download.loader->ErrorReceived.RemoveAll(this);
            download.loader->DestroyComponent();
        }
        return true;
    });
}

void PromotionPopup::Hide() {
    ComposedPopupSliceOf<ProductPromotionStateInfo>::Hide();
    // The front entry matches its own image, so each pass shortens the list and the loop ends with
    // it empty.
    while (!_pictureDownloads.empty())
        DropPictureDownload(_pictureDownloads.front().image);
}

// One product.

void SingleProductPromotionPopup::OnPrepare(ProductPromotionStateInfo& stateInfo) {
    PromotionPopup::OnPrepare(stateInfo);
    // Removing first keeps one handler when the popup is prepared again; two would handle the same
    // purchase twice.
    AppManagers::Shop().PurchaseComplete.RemoveAll(this);
    AppManagers::Shop().PurchaseComplete.Add(this, &SingleProductPromotionPopup::OnPurchaseComplete);
}

// The base has to come first: UpdateButtons and LoadImages dereference the display data it stores.
// SetProducts is virtual, which is how the highlight variant adds its item.
void SingleProductPromotionPopup::ApplyStateInfo(ProductPromotionStateInfo& stateInfo) {
    if (_debug) UI().Info("SingleProductPromotionPopup - Apply state info");
    PromotionPopup::ApplyStateInfo(stateInfo);
    SetProducts();
    UpdateButtons();
    LoadImages();
}

void SingleProductPromotionPopup::SetProducts() {
    // Only the first product is shown, however many the promotion has; an empty list leaves the
    // widget as it was.
    if (_productWidget && !Products().empty()) _productWidget->SetData(Products().front());
}

void SingleProductPromotionPopup::UpdateButtons() {
    // Both handlers go before the state is looked at, so the button shown ends up with exactly
    // one, even after repeated calls.
    if (_viewButton) _viewButton->OnClick.RemoveAll(this);
    if (_purchaseButton) _purchaseButton->OnClick.RemoveAll(this);
    const PurchaseDisplayState state =
        PromotionsHelper::GetButtonVisualState(*_promotionDisplayData, *_scheduledPromotionData);
    // Both buttons run the same action; the display state only decides which of them offers it.
    const auto act = [this] { HandleClickActionButton(); };
    switch (state) {
        case PurchaseDisplayState::None:
            SetActive(_purchaseButton, false);
            SetActive(_viewButton, false);
            break;
        case PurchaseDisplayState::View:
            SetActive(_purchaseButton, false);
            SetActive(_viewButton, true);
            if (_viewButton) _viewButton->OnClick.Add(this, act);
            break;
        case PurchaseDisplayState::Purchase:
            SetActive(_viewButton, false);
            // The price is that of the first product, the one SetProducts shows, and is filled in
            // before the button appears. That product must have a Cost.
            if (_priceDisplay && !Products().empty()) _priceDisplay->SetPrice(*Products().front()->Cost, false);
            SetActive(_purchaseButton, true);
            if (_purchaseButton) _purchaseButton->OnClick.Add(this, act);
            break;
    }
}

// A picture is requested only when its image, its loader and its id are all present; otherwise the
// image keeps what the content gave it.
void SingleProductPromotionPopup::LoadImages() {
    if (_promotionIcon && _promotionIconLoader && !_promotionDisplayData->IconId.empty()) {
        _promotionIconLoader->Request(_promotionDisplayData->IconId);
    }
    if (_promotionWidgetImage && _promotionImageLoader && !_promotionDisplayData->BackgroundImageId.empty()) {
        _promotionImageLoader->Request(_promotionDisplayData->BackgroundImageId);
    }
}

// The shop's event can bring a product that has nothing to do with this popup, so it is matched by
// id against the promotion's ProductSales, not its ProductsData. On a match the popup stays until
// the last reward has been shown, or closes at once when there is no reward system to wait for.
void SingleProductPromotionPopup::OnPurchaseComplete(Shared<ProductData> product) {
    if (!product || !_promotionData) return;
    const bool onSale = std::ranges::any_of(_promotionData->ProductSales, [&](const Shared<SalesData>& sale) {
        return sale && sale->ProductID == product->Id;
    });
    if (!onSale) return;
    const Ref<RewardViewSystem> rewards = GetSystem<RewardViewSystem>();
    if (!rewards) return CloseView();
    rewards->OnLastRewardShown.RemoveAll(this);
    rewards->OnLastRewardShown.Add(this, &SingleProductPromotionPopup::OnLastRewardShown);
}

void SingleProductPromotionPopup::OnLastRewardShown() {
    // Unhooked before closing, so that rewards shown later cannot queue a second step back.
    if (const Ref<RewardViewSystem> rewards = GetSystem<RewardViewSystem>()) rewards->OnLastRewardShown.RemoveAll(this);
    CloseView();
}

void SingleProductPromotionPopup::Hide() {
    PromotionPopup::Hide();
    if (_purchaseButton) _purchaseButton->OnClick.RemoveAll(this);
    if (_viewButton) _viewButton->OnClick.RemoveAll(this);
    // The shop and the reward system are reached from outside the popup and can outlive it;
    // handlers left there would call into a hidden popup.
    AppManagers::Shop().PurchaseComplete.RemoveAll(this);
    if (const Ref<RewardViewSystem> rewards = GetSystem<RewardViewSystem>()) rewards->OnLastRewardShown.RemoveAll(this);
    if (_productWidget) _productWidget->Cleanup();
}

void BundleWithHighlightPopup::SetProducts() {
    // The base fills the ordinary product widget, which works even when there is no item to
    // highlight below.
    SingleProductPromotionPopup::SetProducts();
    if (Products().empty()) {
        UI().Warning("BundleWithHighlightPopup - Promotion contains no products or haven't been initialized.");
        return;
    }
    const Shared<ProductData>& first = Products().front();
    if (first->Items.empty() || !first->Items.front()) {
        UI().Warning("BundleWithHighlightPopup - Promotion product needs at least 1 item!");
        return;
    }
    if (_highlightedThumbnail) _highlightedThumbnail->Init(first->Items.front());
    if (!_highlightedItemWidget) return;
    // Camera and model root are handed over before the item, so the widget has them when SetData
    // runs.
    _highlightedItemWidget->SetRenderElements(_3dRenderCamera, _3dModelRoot);
    _highlightedItemWidget->SetData(first->Items.front(), false, true);
}

// Three products.

void ThreeSeparateProductsPromotionsPopup::OnPrepare(ProductPromotionStateInfo& stateInfo) {
    // Done before the base call, because that call leads through ApplyStateInfo to SetProducts,
    // which already gives the widgets their items.
    for (const Ref<NonConsumableProductRewardItemWidget>& widget : _rewardItemWidgets) {
        if (widget) widget->SetRenderElements(_3dCamera, _rewardItemRoot);
    }
    PromotionPopup::OnPrepare(stateInfo);
}

void ThreeSeparateProductsPromotionsPopup::ApplyStateInfo(ProductPromotionStateInfo& stateInfo) {
    PromotionPopup::ApplyStateInfo(stateInfo);
    SetProducts();
    // The base applied the colours before the products were set; this second pass runs over the
    // filled widgets.
    ApplyColorSchema();
}

void ThreeSeparateProductsPromotionsPopup::UpdateContext() {
    PromotionPopup::UpdateContext();
    SetProducts();
}

// Pairs widget and product by index, so the counts must be equal. With 3 widgets and 2 products it
// logs a warning and touches no widget. The null test at the top lets UpdateContext call it before
// a state is applied.
void ThreeSeparateProductsPromotionsPopup::SetProducts() {
    if (!_promotionData) return;
    const ProductList& products = Products();
    if (products.size() != _rewardItemWidgets.size()) {
        AppLegacyLoggers::Instance().Meta.WarningFormat(
            "Product widgets and producst numbers don't match! Product widgets: {0} Products: {1}",
            _rewardItemWidgets.size(), products.size());
        return;
    }
    for (std::size_t i = 0; i < products.size(); ++i) {
        const Ref<NonConsumableProductRewardItemWidget>& widget = _rewardItemWidgets[i];
        if (!widget || !products[i]) continue;
        // A product without items clears the picture with a null item, yet still gets its product
        // and tap handler on the next line.
        widget->SetData(products[i]->Items.empty() ? nullptr : products[i]->Items.front(), false, true);
        widget->SetProduct(products[i],
                           [this](Shared<ProductData> product) { HandleClickActionButtonForProduct(product); });
    }
}

void ThreeSeparateProductsPromotionsPopup::Hide() {
    PromotionPopup::Hide();
    for (const Ref<NonConsumableProductRewardItemWidget>& widget : _rewardItemWidgets) {
        if (widget) widget->Cleanup();
    }
}

// Several bundles.

void MultipleBundlesPromotionPopup::ApplyStateInfo(ProductPromotionStateInfo& stateInfo) {
    PromotionPopup::ApplyStateInfo(stateInfo);
    SetProducts();
}

void MultipleBundlesPromotionPopup::SetProducts() {
    const std::string id = _promotionData ? _promotionData->ID : std::string();
    if (!_promotionData) {
        UI().ErrorFormat("Promotion {0} has not been initialized.", id);
        return;
    }
    const ProductList& products = Products();
    // With the flag set, a differing count changes nothing. Without it, 3 widgets and 2 products
    // hide the third widget, while a fourth product would just not be shown.
    if (_mustMatchProductCount && products.size() != _productWidgets.size()) {
        UI().ErrorFormat("Promotion {0} should have {1} products for popup: {2}.", id, _productWidgets.size(),
                         GetObject().Name());
        return;
    }
    if (products.empty()) return;
    for (std::size_t i = 0; i < _productWidgets.size(); ++i) {
        const Ref<ProductWidget>& widget = _productWidgets[i];
        if (!widget) continue;
        const bool hasProduct = i < products.size();
        widget->GetObject().SetActive(hasProduct);
        if (hasProduct) {
            widget->SetData(products[i], [this](Shared<ProductData> product) { TryPurchase(std::move(product)); });
        }
    }
}

// The product is taken by value so that it lasts across the co_await. A purchase that does not
// succeed leaves the popup as it was. After a success, Refresh decides anew on the sale label, and
// the product widgets redraw from the data they already have, without another SetProducts.
Task<> MultipleBundlesPromotionPopup::TryPurchase(Shared<ProductData> product) {
    const PurchaseEventData result = co_await _purchaseFlowController.DoPurchase(std::move(product), true);
    if (!result.IsSuccess()) co_return;
    Refresh();
    for (const Ref<ProductWidget>& widget : _productWidgets) {
        // An inactive widget is one that SetProducts left without a product, so it has nothing to
        // refresh.
        if (widget && widget->GetObject().IsActiveSelf()) widget->Refresh();
    }
}

bool MultipleBundlesPromotionPopup::ShouldShowAddedValueLabel() const {
    const ProductList& products = Products();
    // The sign is tested before the cast, since a negative int would turn into a huge size_t. With
    // index 1 and three products, the label advertises the second bundle and disappears once that
    // one is owned.
    if (_moreValueBundleIndex < 0 || static_cast<std::size_t>(_moreValueBundleIndex) >= products.size()) return false;
    if (AppManagers::Shop().IsProductOwned(*products[static_cast<std::size_t>(_moreValueBundleIndex)])) return false;
    return PromotionPopup::ShouldShowAddedValueLabel();
}

}  // namespace Brantel::Vovezur
