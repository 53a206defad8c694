/*
 * Builds and runs three kinds of shop card. Each takes its entry and looks up the promotion in
 * BuildElement, then paints from the stored members in RefreshWidget, so a refresh can be repeated
 * without a new build. Two of them show one product and send a tap to PerformPromotionAction,
 * which follows the promotion's call to action or falls back to the plain purchase. The third
 * shows a whole promotion: it spawns rows, fills them with copies of a card template, gives each
 * copy an entry of its own, and learns through the layout callback when one hides. Rows and cards
 * may come from a shared pool, so what is spawned must go back through Despawn, and state left
 * from an earlier use has to be reset.
 */
#include "meta/shop/screens/single_item_widgets.h"

#include <algorithm>

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "core/localization/localized_texts.h"
#include "core/pooling/pool_manager.h"
#include "messaging/notifications/breadcrumb_notification_node.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/screens/item_details_widgets.h"
#include "meta/inventory/sources/item_source.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/widgets/reward_text_widgets.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/promotions/promotion_display_data.h"
#include "meta/shop/promotions/promotions_helper.h"
#include "meta/shop/promotions/screens/promotion_single_item_color_receiver.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/shop_manager.h"
#include "meta/widgets/multiplier_widgets.h"
#include "meta/widgets/price_display.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/scene/scene_object.h"
#include "ui/tooltips/generic_tooltips.h"
#include "ui/tooltips/tooltip_data.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/tooltips/tooltip_types.h"
#include "ui/translate.h"
#include "ui/ui_log.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(OwnedTooltipMode, None, ShowForConsumables, ShowForNonConsumables, AlwaysShow);

// The references marked optional are tested before use. The reward widget, the price display and
// the button are used without a test when the card is enabled, built or refreshed, so the content
// has to set them.
DESCRIBE(SingleItemProductShopWidget) {
    FIELD(_rewardWidget);
    FIELD(_priceDisplay);
    FIELD(_viewTextRoot, OptionalReference());
    FIELD(_showWhenOwned);
    FIELD(_ownedText, OptionalReference());
    FIELD(_ownedTextConsumablesKey, TextKeyField());
    FIELD(_ownedTextNonConsumablesKey, TextKeyField());
    FIELD(_activateWhenOwned);
    FIELD(_deactivateWhenOwned);
    FIELD(_ownedTooltipMode);
    FIELD(_ownedTooltipAnchor, OptionalReference());
    FIELD(_button);
    FIELD(_colorReceiver, OptionalReference());
    FIELD(_notificationNode, OptionalReference());
    FIELD(_crewMultiplierWidget, OptionalReference());
}

DESCRIBE(SingleNonConsumableShopWidget) {
    FIELD(_priceDisplay);
    FIELD(_nonConsumableName, OptionalReference());
    FIELD(_multiplierWidget, OptionalReference());
    FIELD(_showWhenOwned);
    FIELD(_activateWhenOwned);
    FIELD(_deactivateWhenOwned);
    FIELD(_button);
    FIELD(_colorReceiver, OptionalReference());
    FIELD(_notificationNode, OptionalReference());
}

// The slot template serves twice: it is asked whether a product's card would show, and it is then
// copied for each one that does. The layout group collection and the root are used without a null
// test.
DESCRIBE(SingleItemSlotsShopWidget) {
    FIELD(_spawnPoolName);
    FIELD(_slotTemplate);
    FIELD(_layoutGroupCollection);
    FIELD(_useWidgetSpawnPool);
    FIELD(_rootTransform);
}

namespace {

/// The colours of the promotion's first shop display, or the receiver's own; only for a promotion that has one.
void ApplyColors(const Ref<PromotionSingleItemColorReceiver>& receiver, const Shared<PromotionData>& promotion) {
    if (!receiver || !promotion || promotion->ShopPromotionDisplayData.empty()) return;
    receiver->ApplySchema(PromotionsHelper::FirstShopDisplayColorSchema(promotion.Get()));
}

Shared<PromotionData> PromotionNamed(const std::string& id) {
    // Without game data or with an empty id the shop manager is not asked at all. Callers take
    // null to mean an entry without a promotion.
    return GameDataManager::Instance().DataObject() && !id.empty() ? AppManagers::Shop().GetPromotionData(id) : nullptr;
}

/// The running entry of that id. The first entry of the id may be one of another slot, which holds no promotion now:
/// its call to action would then open an empty popup or buy outside the offer that the card shows.
Shared<ScheduledPromotionData> ScheduledNamed(const std::string& id) {
    const Shared<PromotionDataCollection>& promotions =
        GameDataManager::Instance().DataObject() ? GameDataManager::Instance().Promotions() : nullptr;
    return promotions && !id.empty() ? promotions->GetScheduledDataPromotion(id, true) : nullptr;
}

bool IsOwned(const ProductData& product) {
    return AppManagers::Shop().IsProductOwned(product);
}

// The two lists are opposites, and null entries are skipped. An object in both lists ends up by
// the second loop, active only while the product is not owned.
void SetOwnedObjects(const std::vector<Ref<SceneObject>>& activate, const std::vector<Ref<SceneObject>>& deactivate,
                     bool owned) {
    for (const Ref<SceneObject>& object : activate) {
        if (object) object->SetActive(owned);
    }
    for (const Ref<SceneObject>& object : deactivate) {
        if (object) object->SetActive(!owned);
    }
}

/// Carries out the promotion's call to action on the product. An entry without a promotion is bought as it stands:
/// there is no call to action to follow, and following the missing promotion would throw and sell nothing.
void PerformPromotionAction(ShopWidget& widget, PurchaseFlowController& flow, const Shared<PromotionData>& promotion,
                            const Shared<ProductData>& product, const std::string& promotionId) {
    if (!promotion || promotion->ShopPromotionDisplayData.empty() || !promotion->ShopPromotionDisplayData.front()) {
        // The qualified name matters: the function is virtual, and the overrides in the two
        // single-product cards call this helper, so an unqualified call would come straight back
        // here without end.
        widget.ShopWidget::HandleOnClickPurchaseButton();
        return;
    }
    const std::optional<CallToActionType> action = promotion->ShopPromotionDisplayData.front()->GetCallActionType();
    // A call to action that can't be read sells nothing: the tap ends with a warning that carries
    // the promotion's id.
    if (!action) {
        UiLog().Warning(Format("[SingleItemProductShopWidget] Unknown call to action for promotion {0}", promotionId));
        return;
    }
    // The scheduled entry is looked up at the tap and not kept from the build, because a card can
    // stay on the page while the schedule moves on.
    PromotionsHelper::PerformAction(&flow, *action, product, ScheduledNamed(promotionId), false, false);
}

void LogNoProduct(const ShopWidgetData& data) {
    UiLog().Error(
        Format("[SingleNonConsumableWidget] No Product set for promotion in group {0}", data.PromotionGroupId));
}

}  // namespace

// One item.

bool SingleItemProductShopWidget::ShowsOwnedTooltip(OwnedTooltipMode mode, bool owned, bool nonConsumable) {
    // Ownership outranks the mode, so even AlwaysShow gives no tooltip for a product that the
    // player can still buy.
    if (!owned) return false;
    switch (mode) {
        case OwnedTooltipMode::ShowForConsumables:
            // An owned board under this mode gives !true, so no tooltip shows and the tap goes on
            // to the call to action.
            return !nonConsumable;
        case OwnedTooltipMode::ShowForNonConsumables:
            return nonConsumable;
        case OwnedTooltipMode::AlwaysShow:
            return true;
        case OwnedTooltipMode::None:
            break;
    }
    return false;
}

bool SingleItemProductShopWidget::ShouldShowWidget(const ShopWidgetData& data) {
    // Reads only a content setting and the entry passed in, never the product member, since the
    // template that gets this question has not been built. With this flag set, even an entry
    // without a product shows.
    if (_showWhenOwned) return true;
    const Shared<ProductData> product = data.Product();
    return product && !IsOwned(*product);
}

void SingleItemProductShopWidget::OnEnabled() {
    ShopWidget::OnEnabled();
    // Removing first leaves exactly one handler however often the card is enabled; a second one
    // would carry out the purchase twice for one tap.
    _button->OnClick.RemoveAll(this);
    _button->OnClick.Add(this, &SingleItemProductShopWidget::HandleOnClickPurchaseButton);
}

void SingleItemProductShopWidget::OnDisabled() {
    // The handler lives only while this card is enabled. The lasting-product card below instead
    // binds once, on its first build, and unbinds on destruction.
    if (_button) _button->OnClick.RemoveAll(this);
    ShopWidget::OnDisabled();
}

void SingleItemProductShopWidget::BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                                               UpdateLayoutCallback onUpdateLayout) {
    // The base goes first because it forgets the product, so one taken earlier would be lost. The
    // entry is passed as a copy, as it is read again below.
    ShopWidget::BuildElement(data, parentSlot, std::move(onUpdateLayout));
    if (!data) return;
    _productData = data->Product();
    _promotionData = PromotionNamed(data->Promotion);
    // The refresh inside the base's build still saw the promotion of the card's previous entry.
    // This second one paints with the promotion just looked up.
    RefreshWidget();
}

void SingleItemProductShopWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot,
                                                    Ref<Camera> orthoCamera, ViewportCallback onViewportChange) {
    ShopWidget::SetRenderElements(renderCamera, modelRoot, orthoCamera, std::move(onViewportChange));
    // The reward's picture gets the orthographic camera; the render camera goes no further than
    // the base.
    _rewardWidget->SetRenderElements(orthoCamera, modelRoot);
}

void SingleItemProductShopWidget::RefreshWidget() {
    // A refresh may be asked for before the first build, when there is no entry to paint.
    if (!_shopWidgetData) return;
    // The base's build refreshes before the product is taken, and a refresh without one logs "No Product set" as an
    // error: a false alarm on every build of every card. The entry names the product already, so it is taken here.
    if (!_productData) _productData = _shopWidgetData->Product();
    if (!_productData) return LogNoProduct(*_shopWidgetData);
    // Comes before the colours, which are also handed to the container that the reward widget
    // holds by then.
    _rewardWidget->SetData(_productData->GetMainItem());
    RefreshOwnedState();
    RefreshPrice();
    RefreshCrewStars();
    // The reward's container takes its name colour from the same schema.
    if (_colorReceiver && _rewardWidget->CurrentContainer()) {
        _colorReceiver->SetRewardContainerColorReceiver(
            _rewardWidget->CurrentContainer()->GetComponent<RewardContainerColorReceiver>());
    }
    // Applied after the container's receiver is handed over, so that one schema reaches both the
    // card and the reward's name.
    ApplyColors(_colorReceiver, _promotionData);
    // The path contains the product's id, so a recycled card must be bound to its new path before
    // it checks for notifications.
    if (_notificationNode) {
        _notificationNode->SetPath(InGameNotificationsHelper::OffersFreeNonConsumable(_productData->Id));
        _notificationNode->CheckForNotifications();
    }
}

void SingleItemProductShopWidget::RefreshOwnedState() {
    // A card that hides once its product is owned has no owned state to paint, so its objects and
    // text stay as the content set them.
    if (!_showWhenOwned) return;
    const bool owned = IsOwned(*_productData);
    SetOwnedObjects(_activateWhenOwned, _deactivateWhenOwned, owned);
    if (!_ownedText) return;
    // Chosen by what the product contains, not by whether it is owned; the text is set in both
    // cases.
    const std::string key =
        _productData->ContainsNonConsumable() ? _ownedTextNonConsumablesKey : _ownedTextConsumablesKey;
    // The label gets a function, not a finished string, so the translation can be made when it is
    // needed. The key is captured by value and stays valid after this call returns.
    _ownedText->SetText([key] { return Translate(key); });
}

void SingleItemProductShopWidget::RefreshPrice() {
    const Shared<RewardItemData> main = _productData->GetMainItem();
    // Stays false for a product without a main item and for types other than boards and
    // characters, so those go by their price.
    bool earned = false;
    if (main && _productData->ProductType == ProductType::Hoverboard) {
        const BoardUpgradeIdentifier board = main->GetBoardUpgradeId();
        // One of the two sources is enough. A board that a challenge gives shows the view text and
        // no price, even when its product carries a cost.
        earned = AppManagers::Boards().HasSource(board, ItemSource::SeasonHunt) ||
                 AppManagers::Boards().HasSource(board, ItemSource::Challenge);
    } else if (main && _productData->ProductType == ProductType::Character) {
        const CharacterOutfitIdentifier character = main->GetCharacterOutfitId();
        earned = AppManagers::Characters().HasSource(character, ItemSource::SeasonHunt) ||
                 AppManagers::Characters().HasSource(character, ItemSource::Challenge);
    }
    // What the season hunt or a challenge gives is looked at here, not sold.
    if (_viewTextRoot) _viewTextRoot->SetActive(earned);
    if (earned) {
        _priceDisplay->HidePrice();
    } else if (_productData->Cost) {
        _priceDisplay->SetPrice(*_productData->Cost, false);
    }
}

void SingleItemProductShopWidget::RefreshCrewStars() {
    if (!_crewMultiplierWidget) return;
    const Shared<RewardItemData> main = _productData->GetMainItem();
    // Zero stands for no main item as well as for no bonus. Both hide the badge, which also clears
    // what a recycled card showed for its previous product.
    const int value = main ? AppManagers::ScoreMultiplier().GetCrewMultiplier(*main) : 0;
    _crewMultiplierWidget->GetObject().SetActive(value > 0);
    _crewMultiplierWidget->UpdateDisplay(value);
}

void SingleItemProductShopWidget::HandleOnClickPurchaseButton() {
    // The shop can call this without a tap when it opens at this card, so the entry and product
    // are checked here.
    if (!_productData || !_shopWidgetData) return;
    // Comes before everything else: when the tooltip answers the tap, the notification stays and
    // no call to action runs.
    if (ShowsOwnedTooltip(_ownedTooltipMode, IsOwned(*_productData), _productData->ContainsNonConsumable())) {
        return ShowOwnedTooltip();
    }
    // Acting on the offer counts as having seen it, so the badge is cleared whatever becomes of
    // the purchase.
    AppManagers::InGameNotifications().ClearNotifications(
        InGameNotificationsHelper::OffersFreeNonConsumable(_productData->Id));
    PerformPromotionAction(*this, _purchaseFlow, _promotionData, _productData, _shopWidgetData->Promotion);
}

void SingleItemProductShopWidget::ShowOwnedTooltip() {
    // Without an anchor of its own the tooltip points at the card itself.
    const Ref<SceneObject> anchor = _ownedTooltipAnchor ? _ownedTooltipAnchor : &GetObject();
    ShowCardTooltip(anchor, OwnedTooltipText, TooltipArrowAnchor::BottomCenter);
}

void SingleItemProductShopWidget::CleanupElement() {
    ShopWidget::CleanupElement();
    if (_rewardWidget) _rewardWidget->Cleanup();
    // The tooltip is not part of the reward's clean-up. Left up, it would point at a card that is
    // about to show something else.
    HideCardTooltip();
}

void SingleItemProductShopWidget::OnDestroyed() {
    // Destruction need not follow a clean-up, so the tooltip is hidden here too; after a clean-up
    // there is none left to hide.
    HideCardTooltip();
    ShopWidget::OnDestroyed();
}

// One lasting product.

bool SingleNonConsumableShopWidget::ShouldShowWidget(const ShopWidgetData& data) {
    if (_showWhenOwned) return true;
    const Shared<ProductData> product = data.Product();
    return product && !IsOwned(*product);
}

void SingleNonConsumableShopWidget::BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                                                 UpdateLayoutCallback onUpdateLayout) {
    // Builds repeat on a recycled card, and each one would add another handler: after three
    // builds, one tap would act three times. The flag keeps it to the first build.
    if (!_wired) {
        _wired = true;
        _button->OnClick.Add(this, &SingleNonConsumableShopWidget::HandleOnClickPurchaseButton);
    }
    ShopWidget::BuildElement(data, parentSlot, std::move(onUpdateLayout));
    // With no entry the base's build has still run, but there is no product or promotion to take.
    if (!data) return;
    _productData = data->Product();
    _promotionData = PromotionNamed(data->Promotion);
    RefreshWidget();
}

std::string SingleNonConsumableShopWidget::ProductName() const {
    // The empty string for a missing product is also what makes the refresh hide the name label.
    return _productData ? _productData->Name : std::string();
}

std::string SingleNonConsumableShopWidget::GetNotificationPath() const {
    return _productData ? InGameNotificationsHelper::OffersFreeNonConsumable(_productData->Id) : std::string();
}

void SingleNonConsumableShopWidget::RefreshWidget() {
    if (!_shopWidgetData) return;
    // The base forgets the product on each build and may refresh before the new one is taken, so
    // it is fetched from the entry here.
    if (!_productData) _productData = _shopWidgetData->Product();
    if (!_productData) return LogNoProduct(*_shopWidgetData);
    ApplyColors(_colorReceiver, _promotionData);
    if (_nonConsumableName) {
        const std::string name = ProductName();
        _nonConsumableName->GetObject().SetActive(!name.empty());
        // The name as the data writes it: these products are named for one promotion, in no language.
        _nonConsumableName->SetTextDirectly(name);
    }
    if (_productData->Cost) _priceDisplay->SetPrice(*_productData->Cost, false);
    // Called even with an empty list, so that a recycled card drops the multipliers of its
    // previous product. A derived class supplies real ones by overriding GetAddedMultipliers.
    if (_multiplierWidget) _multiplierWidget->SetMultipliers(GetAddedMultipliers());
    if (_showWhenOwned) SetOwnedObjects(_activateWhenOwned, _deactivateWhenOwned, IsOwned(*_productData));
    if (_notificationNode) {
        _notificationNode->SetPath(GetNotificationPath());
        _notificationNode->CheckForNotifications();
    }
}

void SingleNonConsumableShopWidget::HandleOnClickPurchaseButton() {
    if (!_productData || !_shopWidgetData) return;
    PerformPromotionAction(*this, _purchaseFlow, _promotionData, _productData, _shopWidgetData->Promotion);
    // No result of the action is looked at, so the badge is cleared by the tap and not by a
    // completed purchase.
    AppManagers::InGameNotifications().ClearNotifications(GetNotificationPath());
}

void SingleNonConsumableShopWidget::OnDestroyed() {
    ShopWidget::OnDestroyed();
    // The counterpart of the single binding in BuildElement; disabling the card leaves the handler
    // in place.
    if (_button) _button->OnClick.RemoveAll(this);
}

// Rows of items.

int SingleItemSlotsShopWidget::RowCount(int products, int itemsPerRow) {
    if (products <= 0) return 0;
    // A row width below one is raised to one, which rules out a division by zero.
    const int perRow = std::max(1, itemsPerRow);
    // Rounds up in whole numbers: 7 products at 3 to a row give (7 + 2) / 3 = 3 rows, and 6 give 8
    // / 3 = 2.
    return (products + perRow - 1) / perRow;
}

bool SingleItemSlotsShopWidget::ShouldShowWidget(const ShopWidgetData& data) {
    // Only while one of its cards would show: always shown, a row whose products are all owned would keep its
    // promotion group showing, headline and timer over an offer with nothing left to buy.
    const Shared<PromotionData> promotion = PromotionNamed(data.Promotion);
    // Looks the promotion up from the entry and does not use the stored products, which are filled
    // only by a build and are empty on a template.
    if (!promotion) return false;
    return std::ranges::any_of(promotion->ProductsData, [&](const Shared<ProductData>& product) {
        return product && (!_slotTemplate || _slotTemplate->ShouldShowWidget(*SlotData(data, product)));
    });
}

// The product must not be null; both callers test it first. The card keeps its owner's promotion
// and group, so a tap on it follows the same offer as the whole widget.
Shared<ShopWidgetData> SingleItemSlotsShopWidget::SlotData(const ShopWidgetData& owner,
                                                           const Shared<ProductData>& product) {
    auto data = MakeShared<ShopWidgetData>();
    data->ProductId = product->Id;
    data->Promotion = owner.Promotion;
    data->SetProduct(product);
    data->PromotionGroupId = owner.PromotionGroupId;
    return data;
}

bool SingleItemSlotsShopWidget::HasShownChild(const SceneObject& object) {
    // Asks for each child's own flag, so a row that is itself switched off can still be found to
    // hold shown cards.
    return std::ranges::any_of(object.ChildSpan(), [](const SceneObject* child) { return child->IsActiveSelf(); });
}

void SingleItemSlotsShopWidget::BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                                             UpdateLayoutCallback onUpdateLayout) {
    // Emptied before the base's build, whose refresh would otherwise spawn the previous
    // promotion's cards again. With no products that refresh only removes the old content.
    _products.clear();
    ShopWidget::BuildElement(data, parentSlot, std::move(onUpdateLayout));
    if (!data) return;
    _promotionId = data->Promotion;
    // A 3x1 widget puts three cards in a row. Set before the refresh, which divides the products
    // by it.
    _itemsPerRow = std::max(1, static_cast<int>(WidgetLayoutCellSize.SizeX));
    if (_promotionId.empty()) return;
    // An id that no promotion matches leaves the list empty, and the refresh then builds no rows.
    if (const Shared<PromotionData> promotion = PromotionNamed(_promotionId)) _products = promotion->ProductsData;
    RefreshWidget();
}

void SingleItemSlotsShopWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot,
                                                  Ref<Camera> orthoCamera, ViewportCallback) {
    // The cards do not exist yet, so the elements are kept and handed to each card as it is built.
    // Only cards built after this call get them. The viewport callback is not kept, and the cards
    // receive none.
    _renderCamera = renderCamera;
    _modelRoot = modelRoot;
    _orthoCamera = orthoCamera;
}

void SingleItemSlotsShopWidget::RefreshWidget() {
    // Each refresh starts from nothing: all cards and rows are given back and then spawned anew,
    // so references to the old cards must not be kept across it.
    CleanContent();
    const int rows = RowCount(static_cast<int>(_products.size()), _itemsPerRow);
    for (int row = 0; row < rows; ++row)
        BuildRow(row);
}

void SingleItemSlotsShopWidget::CleanContent() {
    // The cards first, so that a pooled row goes back empty and a pooled card is not parked twice with its row.
    for (const Slot& slot : _slots) {
        if (!slot.Instance) continue;
        slot.Instance->CleanupElement();
        Despawn(&slot.Instance->GetObject());
    }
    // Works on a copy, because giving a row back can change the root's list of children during the
    // walk.
    const std::vector<Ref<SceneObject>> children = _rootTransform->GetObject().Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (*child) Despawn(*child);
    }
    // The rest of the widget's own clean-up: its cards have had theirs above.
    ShopWidget::CleanupElement();
    // Cleared last, since the loop above needs the list to reach the cards. From here no id finds
    // a card until the rows are rebuilt.
    _slots.clear();
}

Ref<SpawnPool> SingleItemSlotsShopWidget::Pool() {
    // Null tells Spawn and Despawn to create and destroy objects directly.
    if (!_useWidgetSpawnPool) return nullptr;
    if (!_spawnPool) _spawnPool = PoolManager::Pools().GetOrCreate(_spawnPoolName);
    return _spawnPool;
}

Ref<SceneObject> SingleItemSlotsShopWidget::Spawn(const Ref<SceneObject>& prefab, const Ref<Transform>& parent) {
    const Ref<SpawnPool> pool = Pool();
    const Ref<SceneObject> instance =
        pool ? pool->Spawn(prefab, &parent->GetObject()) : Instantiate(prefab, &parent->GetObject());
    // A pool numbers what it makes; the card keeps its template's name, by which it is found and tapped.
    if (instance) instance->SetName(prefab->Name());
    return instance;
}

void SingleItemSlotsShopWidget::Despawn(const Ref<SceneObject>& instance) {
    const Ref<SpawnPool> pool = Pool();
    // An instance that the pool has a prefab for belongs to the pool and must not be destroyed. If
    // it has already gone back, it is left alone, so a repeated Despawn does nothing. Anything
    // else was made directly and is destroyed.
    if (pool && pool->GetPrefab(instance.Get())) {
        if (pool->IsSpawned(instance.Get())) pool->Despawn(instance.Get());
        return;
    }
    instance->Destroy();
}

void SingleItemSlotsShopWidget::BuildRow(int row) {
    const Ref<RectTransform> prefab = _layoutGroupCollection->Find(LayoutGroupRowName);
    if (!prefab) {
        UiLog().Warning(Format("No Layout group found for: '{0}'", LayoutGroupRowName));
        return;
    }
    const Ref<SceneObject> spawned = Spawn(&prefab->GetObject(), _rootTransform);
    const Ref<RectTransform> rowObject = spawned ? spawned->GetComponent<RectTransform>() : nullptr;
    if (!rowObject) return;
    // A pooled row may come back switched off, because OnSlotHidden deactivates rows that have
    // become empty.
    rowObject->GetObject().SetActive(true);
    const int first = row * _itemsPerRow;
    // The last row may be short: with 5 products at 3 to a row, row 1 starts at 3 and ends at
    // min(6, 5) = 5, so it takes the products at 3 and 4.
    const int end = std::min(first + _itemsPerRow, static_cast<int>(_products.size()));
    for (int index = first; index < end; ++index) {
        if (_products[index]) BuildSlot(_products[index], rowObject.Get());
    }
    // Every card of the row hides (its products are owned): the row would stand empty.
    if (!HasShownChild(rowObject->GetObject())) Despawn(&rowObject->GetObject());
}

void SingleItemSlotsShopWidget::BuildSlot(const Shared<ProductData>& product, Ref<Transform> row) {
    // A temporary entry that only carries the promotion and group into SlotData; the group stays
    // at its default when this widget has no entry.
    ShopWidgetData owner;
    owner.Promotion = _promotionId;
    if (_shopWidgetData) owner.PromotionGroupId = _shopWidgetData->PromotionGroupId;
    const Shared<ShopWidgetData> data = SlotData(owner, product);
    // Decided before spawning, so that an owned product which its card would hide costs no
    // instance.
    if (!_slotTemplate || !_slotTemplate->ShouldShowWidget(*data)) return;
    const Ref<SceneObject> spawned = Spawn(&_slotTemplate->GetObject(), row);
    const Ref<ShopWidget> widget = spawned ? spawned->GetComponent<ShopWidget>() : nullptr;
    if (!widget) return;
    widget->GetObject().SetActive(true);
    // Given before the build, so that the card already has its camera and model root when it
    // paints its reward.
    widget->SetRenderElements(_renderCamera, _modelRoot, _orthoCamera, nullptr);
    // A card that hides after its product is bought would leave its row, or this whole widget, standing empty in the
    // page with no update of the layout; the callback drops the empty row and hides this widget when none is left.
    const Ref<SingleItemSlotsShopWidget> self = this;
    widget->BuildElement(data, _parentSlot, [self](ShopWidget&) {
        if (self) self->OnSlotHidden();
    });
    // Listing an instance once means that the clean-up handles it once, even if it is handed out
    // again.
    const bool listed = std::ranges::any_of(_slots, [&](const Slot& slot) { return slot.Instance == widget; });
    if (!listed) _slots.push_back({widget, data});
}

// Looks at every row again and not just at the one that changed. If the only card of the second
// row hides while the first still shows one, the second row is switched off and the widget stays.
void SingleItemSlotsShopWidget::OnSlotHidden() {
    bool anyShown = false;
    for (const Ref<SceneObject>& row : _rootTransform->GetObject().Children()) {
        if (!row) continue;
        const bool shown = HasShownChild(*row);
        row->SetActive(shown);
        anyShown = anyShown || shown;
    }
    // Passes the news on: the page drops this widget's slot just as this widget dropped the row.
    if (!anyShown) HideAndUpdateLayout();
}

Ref<ShopWidget> SingleItemSlotsShopWidget::GetShopWidgetByID(std::string_view id) const {
    for (const Slot& slot : _slots) {
        if (slot.Data && slot.Data->HasMatchedID(id)) return slot.Instance;
    }
    return nullptr;
}

// Cleans the cards but leaves them spawned and listed. They are given back by CleanContent, at the
// start of the next refresh.
void SingleItemSlotsShopWidget::CleanupElement() {
    ShopWidget::CleanupElement();
    for (const Slot& slot : _slots) {
        if (slot.Instance) slot.Instance->CleanupElement();
    }
}

}  // namespace Brantel::Vovezur
