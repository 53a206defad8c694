/*
 * Builds the shop page's promotion cards, the groups that collect such cards, the group headers
 * with their countdown, and the banners. A widget looks up its scheduled promotions through the
 * shop manager from its ShopWidgetData, and ShouldShowWidget decides whether it appears. A single
 * card goes from RefreshWidget through BuildPromotion and the virtual validation to the virtual
 * BuildProducts, and that order guarantees the data the later steps dereference. A group instead
 * spawns a card for each promotion that may show and takes cards away after purchases. Purchase
 * events and newly processed game data drive the later visibility checks.
 */
#include "meta/shop/promotions/screens/promotion_shop_widgets.h"

#include <algorithm>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/assets/image_loaders.h"
#include "app/services/app_time.h"
#include "backend/gamedata/game_data_manager.h"
#include "backend/requirements/requirements_factory.h"
#include "core/pooling/pool_manager.h"
#include "core/pooling/spawn_pools_dict.h"
#include "core/time/vovezur_time.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/rewards/thumbnails/thumbnail_widget.h"
#include "meta/rewards/widgets/reward_item_widget.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/promotions/promotions_helper.h"
#include "meta/shop/promotions/screens/promotion_color_schemas.h"
#include "meta/shop/screens/product_widget.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/shop_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/text.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/layout/layout.h"
#include "platform/canvas/layout/layout_element.h"
#include "platform/render/camera.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localized_texts.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

// The optional references are tested for null before use, so a card's content may leave any of
// them out.
DESCRIBE(BasePromotionShopWidget) {
    FIELD(_headerText, OptionalReference());
    FIELD(_bodyText, OptionalReference());
    FIELD(_backgroundImage, OptionalReference());
    FIELD(_backgroundImageLoader, OptionalReference());
    FIELD(_timeIndicator, OptionalReference());
    FIELD(_badgeRoot, OptionalReference());
    FIELD(_badgeText, OptionalReference());
    FIELD(_widgetButton, OptionalReference());
    FIELD(_purchaseDisplay, OptionalReference());
    FIELD(_colorSchemaReceiver, OptionalReference());
    METHOD(ClickAction);
}

DESCRIBE(DefaultPromotionShopWidget) {
    FIELD(_productWidget, OptionalReference());
}

DESCRIBE(BundleWithHighlightPromotionWidget) {
    FIELD(_highlightWidget, OptionalReference());
    FIELD(_highlightThumbnail, OptionalReference());
}

DESCRIBE(MultipleBundlesPromotionShopWidget) {
    FIELD(_productWidgets);
    FIELD(_mustMatchProductCount);
    FIELD(_moreValueBundleIndex);
}

// The two collections and the content root are used without a null test, so a group's content must
// set all three.
DESCRIBE(SmartPromotionGroupWidget) {
    FIELD(_layoutGroupCollection);
    FIELD(_widgetCollection);
    FIELD(_contentRoot);
    FIELD(_useWidgetSpawnPool);
    FIELD(_spawnPoolName);
}

DESCRIBE(PromotionGroupSectionHeaderWidget) {
    // The one required reference here: the expiry code uses the indicator without testing it, even
    // when the header shows as expired.
    FIELD(_timeIndicator);
    FIELD(_timerContainer, OptionalReference());
    FIELD(_expiredOffersRoot, OptionalReference());
    FIELD(_titleGroup, OptionalReference());
    FIELD(_showExpiredWhenAllOwned);
}

DESCRIBE(PromotionBannerWidget) {
    FIELD(_headerText, OptionalReference());
    FIELD(_descriptionText, OptionalReference());
    FIELD(_timeIndicator, OptionalReference());
    FIELD(_colorSchemaReceiver, OptionalReference());
}

DESCRIBE(SalesBannerWidget) {
    FIELD(_currencyType);
}

namespace {

const Log& UI() {
    return AppLegacyLoggers::Instance().UI;
}

/// A name that is no promotion's counts as not owned.
bool IsNamedPromotionOwned(std::string_view name) {
    const Shared<PromotionDataCollection>& promotions = GameDataManager::Instance().Promotions();
    const Shared<ScheduledPromotionData> entry =
        promotions ? promotions->GetScheduledDataPromotion(name, true) : nullptr;
    return entry && AppManagers::Shop().ArePromotionProductsOwned(*entry);
}

// The const_cast is there only to call GetDisplayOfType on a const promotion. The result is null
// when the display found is not a ShopPromotionDisplayData, and callers must test for that.
Shared<ShopPromotionDisplayData> ShopDisplayOf(const PromotionData& promotion) {
    return std::dynamic_pointer_cast<ShopPromotionDisplayData>(
        const_cast<PromotionData&>(promotion).GetDisplayOfType(DisplayInfoType::ShopWidget).Pointer());
}

}  // namespace

// One promotion.

void BasePromotionShopWidget::OnCreated() {
    ShopWidget::OnCreated();
    // The product is ignored: whatever was bought, the card checks again whether it should still
    // show.
    AppManagers::Shop().PurchaseComplete.Add(this, [this](Shared<ProductData>) { OnOwnPurchaseCompleted(); });
    GameDataManager::Instance().OnPromotionsProcessed.Add(this, [this] { UpdateVisibility(); });
}

void BasePromotionShopWidget::OnDestroyed() {
    GameDataManager::Instance().OnPromotionsProcessed.RemoveAll(this);
    ShopWidget::OnDestroyed();
}

// Once a purchase leaves the card hidden, it stops listening for purchases. From then on,
// processed game data can still bring it back through UpdateVisibility.
void BasePromotionShopWidget::OnOwnPurchaseCompleted() {
    if (!UpdateVisibility()) AppManagers::Shop().PurchaseComplete.RemoveAll(this);
}

Shared<ScheduledPromotionData> BasePromotionShopWidget::FindValidPromotionData(const ShopWidgetData& data) const {
    return AppManagers::Shop().FindValidPromotionForWidget(data.Promotion);
}

// The requirements can be tested only on a card that has built its promotion. A group also asks
// templates that have built nothing; for them _promotionData is null, and the answer rests on the
// promotion being valid and not yet owned.
bool BasePromotionShopWidget::ShouldShowWidget(const ShopWidgetData& data) {
    if (_promotionData && !_promotionData->RequirementsHold()) return false;
    if (!FindValidPromotionData(data)) return false;
    return !IsNamedPromotionOwned(data.Promotion);
}

// Without widget data the card is hidden. The returned value is the state just set, which
// OnOwnPurchaseCompleted uses to decide whether to go on listening.
bool BasePromotionShopWidget::UpdateVisibility() {
    const bool show = _shopWidgetData && ShouldShowWidget(*_shopWidgetData);
    GetObject().SetActive(show);
    return show;
}

// Gives an empty list, not null, while no promotion is built, so callers only need to test
// empty().
const ProductList& BasePromotionShopWidget::Products() const {
    static const ProductList none;
    return _promotionData ? _promotionData->ProductsData : none;
}

// Run before each rebuild, so that a build which stops early leaves no old promotion behind:
// ClickAction finds no display data and does nothing.
void BasePromotionShopWidget::CleanupPrevious() {
    _scheduledPromotionData = nullptr;
    _promotionData = nullptr;
    _promotionDisplayData = nullptr;
}

void BasePromotionShopWidget::RefreshWidget() {
    CleanupPrevious();
    BuildPromotion();
}

void BasePromotionShopWidget::BuildPromotion() {
    if (!_shopWidgetData) return;
    _scheduledPromotionData = FindValidPromotionData(*_shopWidgetData);
    _promotionData = _scheduledPromotionData ? _scheduledPromotionData->PromotionData : nullptr;
    // TryValidatePromotion does more than test: the base version sets _promotionDisplayData, which
    // the steps below dereference. An override that returns true must therefore have gone through
    // the base. When this line returns, the card keeps the look it had.
    if (!_promotionData || !TryValidatePromotion()) return;
    const Shared<SharedPromotionDisplayData>& shared = _promotionDisplayData->SharedDisplayData;
    SetText(_headerText, shared ? shared->HeadlineTextKey : std::string());
    SetText(_bodyText, shared ? shared->DescriptionTextKey : std::string());
    SetLowerPurchaseDisplay();
    SetBackgroundImage();
    RefreshBadge();
    ApplyColorSchema();
    if (_timeIndicator) {
        const TimeSlotStatus status = SchedulerManager::GetTimeSlotStatus(_scheduledPromotionData->TimeSlot());
        // Both conditions are needed: a slot that is not running has no coming end to count to,
        // even if the promotion asks for a timer.
        const bool show = _promotionData->ShowTimer && status.Happening;
        _timeIndicator->GetObject().SetActive(show);
        if (show) _timeIndicator->Init(status.EndTime);
    }
    if (_widgetButton) {
        // A card can be refreshed many times; without the removal each refresh would add another
        // handler, and one tap would run the action several times.
        _widgetButton->OnClick.RemoveAll(this);
        _widgetButton->OnClick.Add(this, &BasePromotionShopWidget::ClickAction);
    }
    // Comes last and may rely on the validation above, for instance on there being a first
    // product.
    BuildProducts();
}

bool BasePromotionShopWidget::TryValidatePromotion() {
    _promotionDisplayData = ShopDisplayOf(*_promotionData);
    if (_promotionDisplayData) return true;
    UI().ErrorFormat("There is not a valid display of type SHOP for {0}", _promotionData->ID);
    return false;
}

void BasePromotionShopWidget::SetText(const Ref<BaseLocalized>& text, const std::string& key) {
    if (!text) return;
    text->GetObject().SetActive(!key.empty());
    if (!key.empty()) text->SetKey(key);
}

// The button state comes from the promotion as a whole, but price and ownership are those of its
// first product. A promotion without products leaves the display untouched.
void BasePromotionShopWidget::SetLowerPurchaseDisplay() {
    if (!_purchaseDisplay || Products().empty()) return;
    const Shared<ProductData>& first = Products().front();
    _purchaseDisplay->Refresh(PromotionsHelper::GetButtonVisualState(*_promotionDisplayData, *_scheduledPromotionData),
                              *first->Cost, AppManagers::Shop().IsProductOwned(*first));
}

void BasePromotionShopWidget::SetBackgroundImage() {
    if (!_backgroundImage) return;
    const std::string& id = _promotionDisplayData->BackgroundImageId;
    // Without an id the image is switched off, so a reused card does not show the last promotion's
    // background. With an id but no loader it is on and keeps the picture it has.
    _backgroundImage->SetEnabled(!id.empty());
    if (!id.empty() && _backgroundImageLoader) _backgroundImageLoader->Request(id);
}

bool BasePromotionShopWidget::ShouldShowAddedValueLabel() const {
    return _promotionData && _promotionData->AdvertisedAddedValueAmount > 0;
}

void BasePromotionShopWidget::RefreshBadge() {
    if (!_badgeRoot) return;
    // The call is virtual, so the bundles card can hide the badge for reasons of its own. A true
    // answer must imply that _promotionData is set, because the amount is read from it below.
    if (!ShouldShowAddedValueLabel()) {
        _badgeRoot->SetActive(false);
        return;
    }
    const Shared<SharedPromotionDisplayData>& shared = _promotionDisplayData->SharedDisplayData;
    if (!shared || shared->AddedValueTextKey.empty()) {
        UI().Warning(
            "You are trying to refresh the text of the badge but the config doesn't contain a localization key");
        return;
    }
    _badgeRoot->SetActive(true);
    // The badge may be a plain picture without a text; then showing its root is enough.
    if (!_badgeText) return;
    const std::string key = shared->AddedValueTextKey;
    const std::string amount = std::to_string(_promotionData->AdvertisedAddedValueAmount);
    // Key and amount are captured by value, and the translation is looked up whenever the function
    // runs, so it follows the language of that moment. With an amount of 25, a translation "{0}
    // extra" gives "25 extra".
    _badgeText->SetText([key, amount] { return Strings::Replace(Translate(key), "{0}", amount); });
}

void BasePromotionShopWidget::ApplyColorSchema() {
    if (!_colorSchemaReceiver) {
        UI().Warning(
            "[BasePromotionShopWidget] Missing reference for the ColorSchemaReceiver. Please, check the widget "
            "and fix the null ref in case you want to apply color schemas!");
        return;
    }
    const Shared<SharedPromotionDisplayData>& shared = _promotionDisplayData->SharedDisplayData;
    // The receiver is called even without shared display data, then with an empty schema name.
    _colorSchemaReceiver->ApplySchema(shared ? shared->ColorSchema : std::string());
}

// Reached from the card's own button and, on single product cards, from the product widget. It
// does nothing when the last build stopped before display data was set.
void BasePromotionShopWidget::ClickAction() {
    if (_promotionDisplayData) {
        PromotionsHelper::PerformAction(&_purchaseFlow, *_promotionDisplayData, _scheduledPromotionData, false);
    }
}

bool DefaultPromotionShopWidget::TryValidatePromotion() {
    // Refusing an empty list here is what lets BuildProducts, also in the highlight card, call
    // Products().front() without a test.
    if (Products().empty()) {
        UI().ErrorFormat("Promotion {0} has no products! It that's intended, it shouldn't use widget {1}",
                         _promotionData->ID, GetObject().Name());
        return false;
    }
    return BasePromotionShopWidget::TryValidatePromotion();
}

void DefaultPromotionShopWidget::BuildProducts() {
    _productData = Products().front();
    // The product handed to the callback is ignored: a tap on the product runs the promotion's
    // action, just like a tap on the card.
    if (_productWidget) _productWidget->SetData(_productData, [this](Shared<ProductData>) { ClickAction(); });
}

void DefaultPromotionShopWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot,
                                                   Ref<Camera> orthoCamera, ViewportCallback onViewportChange) {
    // Only the viewport callback is moved away; camera and root are passed as copies, so they can
    // still be used on the next line.
    BasePromotionShopWidget::SetRenderElements(renderCamera, modelRoot, orthoCamera, std::move(onViewportChange));
    if (_productWidget) _productWidget->SetRenderElements(renderCamera, modelRoot);
}

void DefaultPromotionShopWidget::CleanupElement() {
    BasePromotionShopWidget::CleanupElement();
    if (_productWidget) _productWidget->Cleanup();
}

void BundleWithHighlightPromotionWidget::BuildProducts() {
    DefaultPromotionShopWidget::BuildProducts();
    const Shared<ProductData>& first = Products().front();
    // A promotion without a usable first item still shows its ordinary product widget, filled by
    // the base call; only the highlight is not updated.
    if (first->Items.empty() || !first->Items.front()) {
        UI().Warning("BundleWithHighlightPromotionWidget - Promotion product needs at least 1 item!");
        return;
    }
    if (_highlightWidget) _highlightWidget->SetData(first->Items.front(), false, true);
    if (_highlightThumbnail) _highlightThumbnail->Init(first->Items.front());
}

void BundleWithHighlightPromotionWidget::CleanupElement() {
    DefaultPromotionShopWidget::CleanupElement();
}

// With the flag set, the number of products has to equal the number of widgets, and BuildProducts
// relies on it. With the flag off, any count passes, even none, and the surplus widgets are
// hidden.
bool MultipleBundlesPromotionShopWidget::TryValidatePromotion() {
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
        // With the flag set, validation has already made both counts equal, so i is a valid
        // product index. Otherwise 3 widgets and 2 products show indexes 0 and 1 and hide the
        // widget at 2.
        const bool shown = _mustMatchProductCount || i < Products().size();
        widget->GetObject().SetActive(shown);
        if (shown) widget->SetData(Products()[i]);
    }
}

bool MultipleBundlesPromotionShopWidget::ShouldShowAddedValueLabel() const {
    const ProductList& products = Products();
    // The sign is tested before the cast, since a negative int would become a huge size_t. Index 0
    // ties the badge to the first bundle: it disappears when that bundle is owned, even if others
    // can still be bought.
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

// A group of promotions.

bool SmartPromotionGroupWidget::TrySetGroupPromotions(const ShopWidgetData& data) {
    _groupId = data.PromotionGroupId;
    _groupPromotions.clear();
    if (_groupId.empty()) {
        UI().Error(
            "[SmartPromotionWidget] Attempt to use a smartGroupWidget without a 'promotionGroupId' set in "
            "ShopWidgetData!");
        return false;
    }
    _groupPromotions = AppManagers::Shop().FindPromotionsByGroupId(_groupId);
    return true;
}

// Returns the template from the collection, not a card on the page. Promotions without products
// are turned away here, so that GetShopWidgetDataFromPromotionData may take the first product
// unchecked; call it only for an entry that got a template.
Ref<ShopWidget> SmartPromotionGroupWidget::TryGetShopWidget(const ScheduledPromotionData& entry) const {
    if (!entry.PromotionData || entry.PromotionData->ProductsData.empty()) return nullptr;
    const Shared<ShopPromotionDisplayData> display = ShopDisplayOf(*entry.PromotionData);
    if (!display) return nullptr;
    const Ref<ShopWidget> widget = _widgetCollection->Find(display->Widget);
    if (!widget) UI().Warning("No ShopWidget found for Widget Type '" + display->Widget + "'");
    return widget;
}

// Makes up the data a card would otherwise get from the page. Promotion is the entry's own ID, so
// the card's lookup finds this one promotion, while the widget name and group id are the group's.
Shared<ShopWidgetData> SmartPromotionGroupWidget::GetShopWidgetDataFromPromotionData(
    const ScheduledPromotionData& entry) const {
    auto data = MakeShared<ShopWidgetData>();
    data->Widget = _shopWidgetData ? _shopWidgetData->Widget : std::string();
    const Shared<ProductData>& first = entry.PromotionData->ProductsData.front();
    data->ProductId = first->Id;
    data->SetProduct(first);
    data->Promotion = entry.ID;
    data->PromotionGroupId = _groupId;
    return data;
}

// A group is worth showing as soon as one of its promotions is. The templates are asked, so
// nothing has to be spawned to find out.
bool SmartPromotionGroupWidget::ShouldShowWidget(const ShopWidgetData& data) {
    if (!TrySetGroupPromotions(data)) return false;
    return std::ranges::any_of(_groupPromotions, [this](const Shared<ScheduledPromotionData>& entry) {
        const Ref<ShopWidget> widget = TryGetShopWidget(*entry);
        return widget && widget->ShouldShowWidget(*GetShopWidgetDataFromPromotionData(*entry));
    });
}

void SmartPromotionGroupWidget::Clear() {
    // Stopped first, since a layout update still waiting for its frame would work on groups that
    // are cleared below.
    _layoutRoutine.Stop();
    for (PromotionWidgetInfo& info : _widgets) {
        if (!info.WidgetInstance) continue;
        // The card cleans up while it is still in place; after Despawn it may be parked in the
        // pool for another promotion.
        info.WidgetInstance->CleanupElement();
        Despawn(&info.WidgetInstance->GetObject());
    }
    // The layout groups go after the cards, which are their children. A group destroyed first
    // would take its cards with it, pooled ones included.
    for (auto group = _usedLayoutGroups.rbegin(); group != _usedLayoutGroups.rend(); ++group) {
        if (*group) Despawn(*group);
    }
    _widgets.clear();
    _usedLayoutGroups.clear();
}

// Null means that the group works without a pool; Spawn and Despawn then create and destroy. The
// pool is fetched by name on first use and kept.
Ref<SpawnPool> SmartPromotionGroupWidget::Pool() {
    if (!_useWidgetSpawnPool) return nullptr;
    if (!_spawnPool) _spawnPool = PoolManager::Pools().GetOrCreate(_spawnPoolName);
    return _spawnPool;
}

Ref<SceneObject> SmartPromotionGroupWidget::Spawn(const Ref<SceneObject>& prefab, const Ref<Transform>& parent) {
    const Ref<SpawnPool> pool = Pool();
    const Ref<SceneObject> instance =
        pool ? pool->Spawn(prefab, &parent->GetObject()) : Instantiate(prefab, &parent->GetObject());
    // A pool numbers what it makes; the card keeps its template's name, by which it is found and tapped, however
    // often it comes back.
    if (instance) instance->SetName(prefab->Name());
    return instance;
}

void SmartPromotionGroupWidget::Despawn(const Ref<SceneObject>& instance) {
    // One of the pool's, in use or parked already, goes back to it only once.
    const Ref<SpawnPool> pool = Pool();
    // An object for which the pool knows no prefab was not made by it and falls through to
    // Destroy. One that is already parked is left as it is.
    if (pool && pool->GetPrefab(instance.Get())) {
        if (pool->IsSpawned(instance.Get())) pool->Despawn(instance.Get());
        return;
    }
    instance->Destroy();
}

void SmartPromotionGroupWidget::RefreshWidget() {
    BuildGroup();
}

// Rebuilds from nothing: wide cards get a row each, then the small ones share one grid. For
// promotions wide A, small B, wide D, small C the page shows A, D and then a grid with B and C, so
// the group's order holds only within each kind.
void SmartPromotionGroupWidget::BuildGroup() {
    Clear();
    if (!_shopWidgetData || !TrySetGroupPromotions(*_shopWidgetData)) return;
    std::vector<PromotionWidgetInfo> wide;
    std::vector<PromotionWidgetInfo> small;
    for (const Shared<ScheduledPromotionData>& entry : _groupPromotions) {
        const Ref<ShopWidget> widget = TryGetShopWidget(*entry);
        if (!widget) continue;
        PromotionWidgetInfo info{widget, nullptr, GetShopWidgetDataFromPromotionData(*entry)};
        // Asked of the template before anything is spawned, so hidden promotions take up neither a
        // card nor a row.
        if (!widget->ShouldShowWidget(*info.WidgetData)) continue;
        (widget->WidgetLayoutCellSize == LayoutCellSize::Size3x1 ? wide : small).push_back(std::move(info));
    }
    for (PromotionWidgetInfo& info : wide) {
        AddWidget(std::move(info), AddLayoutGroup("widget_rowLayoutGroup"));
    }
    // No grid is made without small cards, as an empty one would still be a child of the content
    // root.
    if (!small.empty()) {
        const Ref<Transform> grid = AddLayoutGroup("widget_gridLayoutGroup");
        for (PromotionWidgetInfo& info : small)
            AddWidget(std::move(info), grid);
    }
    // Last, because the height is measured from the cards just added.
    FitSlotToContent();
}

void SmartPromotionGroupWidget::FitSlotToContent() {
    // The page sizes a slot by the template, but a group is as tall as the promotions that run.
    if (!_parentSlot) return;
    // The layout has to be worked out now; otherwise the size read on the next line would be the
    // one from before the cards changed.
    Layout::RebuildNow(GetRectTransform());
    const float height = GetRectTransform().SizeDelta().y;
    if (const Ref<LayoutElement> slot = _parentSlot->GetComponent<LayoutElement>()) {
        // Minimum and preferred height get the same value, so the slot asks for the content's
        // height both ways, whether that is more or less than the template's.
        slot->SetMin(kAxisY, height);
        slot->SetPreferred(kAxisY, height);
    }
}

Ref<Transform> SmartPromotionGroupWidget::AddLayoutGroup(std::string_view name) {
    const Ref<RectTransform> prefab = _layoutGroupCollection->Find(name);
    if (!prefab) {
        UI().Warning("No Prefab found for Layout '" + std::string(name) + "'");
        // Without a layout prefab the cards go straight under the content root, so they still
        // appear. The root is not added to _usedLayoutGroups, since Clear would despawn it.
        return _contentRoot;
    }
    const Ref<SceneObject> group = Spawn(&prefab->GetObject(), _contentRoot);
    group->SetActive(true);
    _usedLayoutGroups.push_back(group);
    return &group->GetTransform();
}

void SmartPromotionGroupWidget::AddWidget(PromotionWidgetInfo info, Ref<Transform> parent) {
    const Ref<SceneObject> instance = Spawn(&info.Template->GetObject(), parent);
    // The instance must carry a ShopWidget component. Without one there is nothing to build, and
    // the promotion is left out while the others go on.
    const Ref<ShopWidget> widget = instance ? instance->GetComponent<ShopWidget>() : nullptr;
    if (!widget) {
        UI().Warning("No Prefab found for Widget '" + info.Template->GetObject().Name() +
                     "'. Promotion skipped!! Shoudn't happen");
        return;
    }
    widget->GetObject().SetActive(true);
    // Cameras and model root are set before BuildElement, so the card has them when it builds its
    // products.
    widget->SetRenderElements(_renderCamera, _modelRoot, _orthoCamera, nullptr);
    widget->BuildElement(info.WidgetData, _parentSlot, nullptr);
    // Recorded only after the card is built, so that _widgets holds built cards and not failed
    // spawns. The later steps that remove or search cards work on this list.
    info.WidgetInstance = widget;
    _widgets.push_back(std::move(info));
}

// Compares by product id over all promotions found for the group, including those that got no
// card.
bool SmartPromotionGroupWidget::InterestedInProduct(const ProductData& product) const {
    return std::ranges::any_of(_groupPromotions, [&](const Shared<ScheduledPromotionData>& entry) {
        return entry->PromotionData &&
               std::ranges::any_of(entry->PromotionData->ProductsData,
                                   [&](const Shared<ProductData>& offered) { return offered->Id == product.Id; });
    });
}

void SmartPromotionGroupWidget::HandlePurchaseCompleted(Shared<ProductData> product) {
    if (product && InterestedInProduct(*product)) TryUpdateGroupContent();
}

// Only takes cards away; a promotion that newly qualifies appears with the next BuildGroup. The
// cards are asked again with the data they were built from.
void SmartPromotionGroupWidget::TryUpdateGroupContent() {
    if (_widgets.empty()) return;
    bool removed = false;
    for (auto info = _widgets.rbegin(); info != _widgets.rend();) {
        if (info->WidgetInstance && info->WidgetInstance->ShouldShowWidget(*info->WidgetData)) {
            ++info;
            continue;
        }
        if (info->WidgetInstance) Despawn(&info->WidgetInstance->GetObject());
        // For a reverse iterator, std::next(info).base() is the forward iterator to the same
        // element. With cards A, B, C and info at B, it erases B, gets back the position of C, and
        // the reverse iterator made from that refers to A, the next card to look at.
        info = decltype(info)(_widgets.erase(std::next(info).base()));
        removed = true;
    }
    if (!removed) return;
    _layoutRoutine.Stop();
    // Replaces a layout update that is still waiting, so two purchases in quick succession lead to
    // one update and not two.
    _layoutRoutine = StartRoutine(UpdateLayoutNextFrame());
}

Routine SmartPromotionGroupWidget::UpdateLayoutNextFrame() {
    // The children are counted a frame after the cards were removed, so that their removal has
    // taken effect by then.
    co_await Wait::Frame();
    for (auto group = _usedLayoutGroups.rbegin(); group != _usedLayoutGroups.rend(); ++group) {
        if (*group && (*group)->ChildCount() == 0) Despawn(*group);
    }
    // Measured after the empty rows and grids are gone, or their space would still count towards
    // the slot's height.
    FitSlotToContent();
    // The callback runs only once the last card is gone, passing this group; while cards remain,
    // the new slot height is enough.
    if (_widgets.empty() && _onUpdateLayout) _onUpdateLayout(*this);
}

// Searches the cards on the page, not the templates, and returns the first whose data matches the
// id, or null.
Ref<ShopWidget> SmartPromotionGroupWidget::GetShopWidgetById(std::string_view selectionId) const {
    for (const PromotionWidgetInfo& info : _widgets) {
        if (info.WidgetInstance && info.WidgetData->HasMatchedID(selectionId)) return info.WidgetInstance;
    }
    return nullptr;
}

void SmartPromotionGroupWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot,
                                                  Ref<Camera> orthoCamera, ViewportCallback onViewportChange) {
    ShopWidget::SetRenderElements(renderCamera, modelRoot, orthoCamera, std::move(onViewportChange));
    // Kept because the cards are spawned later: AddWidget hands these three on to every card it
    // builds.
    _renderCamera = renderCamera;
    _modelRoot = modelRoot;
    _orthoCamera = orthoCamera;
}

void SmartPromotionGroupWidget::CleanupElement() {
    ShopWidget::CleanupElement();
    Clear();
}

// The header of a group.

void PromotionGroupSectionHeaderWidget::RefreshWidget() {
    SectionHeaderWidget::RefreshWidget();
    if (!_shopWidgetData) return;
    if (_shopWidgetData->PromotionGroupId.empty()) {
        UI().Error(
            "[PromotionGroupSectionHeaderWidget] Attempt to use a groupHeaderWidget without a 'promotionGroupId' "
            "set in ShopWidgetData! Check game data!");
        // Without a group id no promotions can be found, so the header shows as expired and no
        // countdown is started.
        return RefreshExpirationVisuals(true);
    }
    // Optional in the content: once the player owns everything in the group, the header shows as
    // expired even if the offers are still running.
    if (_showExpiredWhenAllOwned && AppManagers::Shop().AllPromotionsInGroupOwned(_shopWidgetData->PromotionGroupId)) {
        return RefreshExpirationVisuals(true);
    }
    UpdateExpirationTime();
}

DateTime PromotionGroupSectionHeaderWidget::GetOffersExpiration() const {
    // MinValueUTC stands for "no end found yet" and is also the answer for an empty group, so
    // callers must test for it. With ends at 18:00, 12:00 and 15:00, the first replaces the
    // marker, the second is earlier and wins, and the third changes nothing: 12:00.
    DateTime earliest = VovezurTime::MinValueUTC;
    for (const Shared<ScheduledPromotionData>& entry :
         AppManagers::Shop().FindPromotionsByGroupId(_shopWidgetData->PromotionGroupId)) {
        const DateTime end = SchedulerManager::GetTimeSlotStatus(entry->TimeSlot()).EndTime;
        if (earliest == VovezurTime::MinValueUTC || end < earliest) earliest = end;
    }
    return earliest;
}

// Counts to the earliest end in the group. When that is reached, RecountNextFrame calls this
// again, so the header moves from one end to the next until none lies ahead and it shows as
// expired.
void PromotionGroupSectionHeaderWidget::UpdateExpirationTime() {
    _currentExpirationTime = GetOffersExpiration();
    // Removed before the result is known: an expired header then has no recount attached, and a
    // running one gets exactly one below.
    _timeIndicator->OnTimeExpired.RemoveAll(this);
    // An end equal to the current time still counts as running. The marker for an empty group
    // never does.
    const bool running =
        _currentExpirationTime != VovezurTime::MinValueUTC && _currentExpirationTime >= AppCore::Time().UTCTime();
    RefreshExpirationVisuals(!running);
    if (!running) return;
    _timeIndicator->EnableBackground(false);
    _timeIndicator->SetTextKey(CountDownTextKey);
    _timeIndicator->Init(_currentExpirationTime);
    // When the first offer ends, the header counts on to the next.
    _timeIndicator->OnTimeExpired.Add(this, [this] { StartRoutine(RecountNextFrame()); });
}

Routine PromotionGroupSectionHeaderWidget::RecountNextFrame() {
    co_await Wait::Frame();  // A processing of the game data runs at a slot's end; look again once it has.
    UpdateExpirationTime();
}

// The timer needs running offers and the expired notice needs ended ones, so the two are never on
// together, though both can be off when the widget data asks for neither. The title shows only
// while offers run, and the indicator's own updating is switched to match.
void PromotionGroupSectionHeaderWidget::RefreshExpirationVisuals(bool expired) {
    const bool showDescription = _shopWidgetData && _shopWidgetData->ShowDescription;
    const bool showTimer = _shopWidgetData && _shopWidgetData->ShowTimer;
    if (_timerContainer) _timerContainer->SetActive(!expired && showTimer);
    if (_expiredOffersRoot) _expiredOffersRoot->SetActive(expired && showDescription);
    if (_titleGroup) _titleGroup->SetActive(!expired);
    _timeIndicator->EnableAutomaticUpdate(!expired);
}

// Banners.

Shared<ScheduledPromotionData> PromotionBannerWidget::FindValidPromotionData(const ShopWidgetData& data) const {
    return AppManagers::Shop().FindValidPromotionForWidget(data.Promotion);
}

// Ownership is not tested separately here, as it is for the cards; a valid promotion is enough.
// The lookup is virtual, so a sales banner's fallback counts too.
bool PromotionBannerWidget::ShouldShowWidget(const ShopWidgetData& data) {
    return FindValidPromotionData(data) != nullptr;
}

void PromotionBannerWidget::RefreshWidget() {
    if (!_shopWidgetData) return;
    // A promotion once found is kept for later refreshes; a banner that has none yet looks again
    // each time.
    if (!_scheduledPromotionData) _scheduledPromotionData = FindValidPromotionData(*_shopWidgetData);
    if (!_scheduledPromotionData) {
        Diagnostics::Warning("ScheduledPromotionData for this " + _shopWidgetData->Widget +
                             " is null. This message shouldn't be seen");
        return;
    }
    _promotion = _scheduledPromotionData->PromotionData;
    if (!_promotion) {
        Diagnostics::Warning("Promotion Data for this " + _shopWidgetData->Widget +
                             " is null. This message shouldn't be seen");
        return;
    }
    ApplyPromotionData();
}

// Takes the display meant for currency banners, so a promotion can have a card display and still
// give null here.
Shared<ShopPromotionDisplayData> PromotionBannerWidget::GetPromotionDisplayData() const {
    return _promotion ? _promotion->GetShopDisplayDataBySubtype(PromotionShopWidgetType::CurrencyBanner) : nullptr;
}

void PromotionBannerWidget::ApplyPromotionData() {
    const Shared<ShopPromotionDisplayData> display = GetPromotionDisplayData();
    if (!display) {
        AppLegacyLoggers::Instance().Meta.WarningFormat(
            "display data for this {0} is null. Currency promotion Game data isnt setup correcly",
            _shopWidgetData->Widget);
        return;
    }
    const Shared<SharedPromotionDisplayData>& shared = display->SharedDisplayData;
    // Without shared display data the texts keep what the content gave them, while the colour
    // schema below is still applied with an empty name.
    if (_headerText && shared) _headerText->SetKey(shared->HeadlineTextKey);
    if (_descriptionText && shared) _descriptionText->SetKey(shared->DescriptionTextKey);
    if (_colorSchemaReceiver) {
        _colorSchemaReceiver->ApplySchema(shared ? shared->ColorSchema : std::string());
    } else {
        UI().Warning(
            "[PromotionBannerWidget] Missing reference for the ColorSchemaReceiver. Please, check the widget "
            "and fix the null ref in case you want to apply color schemas!");
    }
    const TimeSlotStatus status = SchedulerManager::GetTimeSlotStatus(_scheduledPromotionData->TimeSlot());
    // The indicator is started only while the slot runs, when its end time still lies ahead.
    if (_timeIndicator && status.Happening) _timeIndicator->Init(status.EndTime);
}

// A promotion named in the widget data wins. Otherwise the ad hoc promotions are searched in
// order, and the first is taken that is valid, has a currency banner display and sells this
// banner's currency. As ShouldShowWidget uses the same lookup, the banner appears for such a sale
// without being named for it.
Shared<ScheduledPromotionData> SalesBannerWidget::FindValidPromotionData(const ShopWidgetData& data) const {
    if (Shared<ScheduledPromotionData> found = PromotionBannerWidget::FindValidPromotionData(data)) return found;
    const Shared<PromotionDataCollection>& promotions = GameDataManager::Instance().Promotions();
    if (!promotions) return nullptr;
    for (const Shared<ScheduledPromotionData>& entry : promotions->AdHocPromotions) {
        // Has to come first: the next line dereferences the entry's PromotionData and relies on a
        // valid promotion having one.
        if (!AppManagers::Shop().IsValidPromotion(*entry)) continue;
        const PromotionData& promotion = *entry->PromotionData;
        if (!promotion.GetShopDisplayDataBySubtype(PromotionShopWidgetType::CurrencyBanner)) continue;
        // One matching product is enough. Only its main item counts, so a bundle with some of the
        // currency as an extra does not qualify, and the type is tested before the currency is
        // asked for.
        const bool sellsCurrency = std::ranges::any_of(promotion.ProductsData, [this](const Shared<ProductData>& p) {
            const Shared<RewardItemData> main = p->GetMainItem();
            return main && main->Type == RewardType::Currency && main->GetCurrencyType() == _currencyType;
        });
        if (sellsCurrency) return entry;
    }
    return nullptr;
}

}  // namespace Brantel::Vovezur
