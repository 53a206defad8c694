/*
 * Gives shop cards their shared behaviour: binding to an entry, badges, tooltips, reaction to
 * purchases and the buy click. BuildElement stores the entry, the slot and the page's callback,
 * then calls RefreshWidget. Between creation and destruction a card listens for completed
 * purchases; one that concerns it leads to a refresh, or to hiding and a call to the page, which
 * removes the slot. A click runs as a task that either buys or queues a popup. The two collections
 * find prefabs by name for the page.
 */
#include "meta/shop/screens/shop_widget.h"

#include <algorithm>

#include "app/app_managers.h"
#include "messaging/notifications/breadcrumb_notification_node.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/events/season_hunt/screens/multiplier_upgrade_screens.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/shop_manager.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_manager.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/tooltips/generic_tooltips.h"
#include "ui/tooltips/tooltip_data.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/ui_log.h"

namespace Brantel::Vovezur {

const LayoutCellSize LayoutCellSize::Size3x1{3, 1};
const LayoutCellSize LayoutCellSize::Size1x1{1, 1};

DESCRIBE(LayoutCellSize) {
    FIELD(SizeX, "sizeX");
    FIELD(SizeY, "sizeY");
}

DESCRIBE(ShopWidget) {
    FIELD(WidgetLayoutCellSize, "widgetLayoutCellSize");
    METHOD(HandleOnClickPurchaseButton);
}

DESCRIBE(ShopWidgetCollection) {
    FIELD(_widgets);
}

DESCRIBE(ShopLayoutGroupCollection) {
    FIELD(_layoutGroups);
}

// The subscription is not tied to enabling, so a card that is switched off hears purchases too.
void ShopWidget::OnCreated() {
    UIRecycleScrollingElement::OnCreated();
    AppManagers::Shop().PurchaseComplete.Add(this, &ShopWidget::HandlePurchaseCompleted);
}

void ShopWidget::OnDestroyed() {
    if (AppManagers::HasInstance()) AppManagers::Shop().PurchaseComplete.RemoveAll(this);
    CleanupElement();
    UIRecycleScrollingElement::OnDestroyed();
}

void ShopWidget::ShowCardTooltip(Ref<SceneObject> anchor, std::string_view key, TooltipArrowAnchor arrow) {
    // One tooltip per card: the earlier one is hidden first, or its id would be overwritten and it
    // could no longer be hidden from here.
    HideCardTooltip();
    // Not inside the card: the card stands in the page's masked scroll list, so a tooltip held by its anchor would be
    // cut off by the list's edge over a card at the top of the page, and drawn under the cards that follow it.
    _cardTooltipId = AppManagers::Tooltips().ForceShowTooltipOnTop(
        TooltipIdentifier::GenericDismissable, std::move(anchor),
        GenericTooltip::CreateData(TooltipLocalesRaw(std::string(key)), arrow));
}

void ShopWidget::HideCardTooltip() {
    if (_cardTooltipId && AppManagers::HasInstance()) AppManagers::Tooltips().HideTooltip(*_cardTooltipId);
    _cardTooltipId.reset();
}

// An entry without a promotion has no path, which the page and ShowBadge both read as no
// notification.
std::string ShopWidget::GetBreadcrumbNotificationPath(const ShopWidgetData& data) const {
    if (data.Promotion.empty()) return {};
    return InGameNotificationsHelper::ShopNotification(data.Promotion);
}

Shared<ScheduledPromotionData> ShopWidget::FindValidPromotionData(const ShopWidgetData& data) const {
    return AppManagers::Shop().FindValidPromotionForWidget(data.Promotion);
}

InGameNotificationsManager& ShopWidget::InGameNotifications() {
    return AppManagers::InGameNotifications();
}

bool ShopWidget::ShowBadge(const Ref<BreadcrumbNotificationNode>& badge, const std::string& path) {
    if (!badge) return false;
    const bool shown = !path.empty() && InGameNotifications().GetFirstNotification(path) != nullptr;
    badge->GetObject().SetActive(shown);
    if (shown) {
        badge->SetPath(path);
        badge->CheckForNotifications();
    }
    return shown;
}

void ShopWidget::BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                              UpdateLayoutCallback onUpdateLayout) {
    _shopWidgetData = std::move(data);
    _parentSlot = parentSlot;
    _onUpdateLayout = std::move(onUpdateLayout);
    // A recycled card may still hold the product of the entry it showed before, and ClickPurchase
    // buys _productData, so it is cleared before the refresh.
    _productData = nullptr;
    RefreshWidget();
}

void ShopWidget::HandlePurchaseCompleted(Shared<ProductData> product) {
    if (!product || !InterestedInProduct(*product)) return;
    if (_shopWidgetData && ShouldShowWidget(*_shopWidgetData)) {
        RefreshWidget();
    } else {
        HideAndUpdateLayout();
    }
}

void ShopWidget::HideAndUpdateLayout() {
    GetObject().SetActive(false);
    if (_onUpdateLayout) _onUpdateLayout(*this);
}

// A card cares about its own product and about bundles that overlap with it. A card selling board
// A reacts to a bundle holding A though the ids differ; a purchase of another product that is not
// a bundle falls out at the type test.
bool ShopWidget::InterestedInProduct(const ProductData& product) const {
    if (!_shopWidgetData) return false;
    const Shared<ProductData> own = _shopWidgetData->Product();
    if (!own) return false;
    if (product.Id == own->Id) return true;
    if (product.ProductType != ProductType::Bundle) return false;
    return std::ranges::any_of(product.Items, [&](const Shared<RewardItemData>& item) {
        return item && (CompareBaseSkinnables(*item, *own) || own->ContainsItem(*item));
    });
}

// For a default outfit or board the product itself must contain the item. For another variant the
// answer is whether the base character or board is owned, without a look at the product. Other
// reward types give false, and the caller's ContainsItem decides.
bool ShopWidget::CompareBaseSkinnables(const RewardItemData& item, const ProductData& product) {
    if (item.Type == RewardType::Character) {
        const CharacterOutfitIdentifier outfit = item.GetCharacterOutfitId();
        if (outfit.IsDefault()) return product.ContainsItem(item);
        return AppManagers::Characters().IsOwned(CharacterOutfitIdentifier::DefaultFromCharacter(outfit.Character));
    }
    if (item.Type == RewardType::Hoverboard) {
        const BoardUpgradeIdentifier upgrade = item.GetBoardUpgradeId();
        if (upgrade.IsDefault()) return product.ContainsItem(item);
        return AppManagers::Boards().IsOwned(BoardUpgradeIdentifier(upgrade.Board));
    }
    return false;
}

// The task is not awaited, so the click returns before the purchase is done. The page's
// FindSnapElement calls this too, for a shop opened with AutoOpen.
void ShopWidget::HandleOnClickPurchaseButton() {
    ClickPurchase();
}

Task<> ShopWidget::ClickPurchase() {
    co_await Yield();  // Not inside the click, which may be one of several in this frame.
    // Tested after the yield because the card may have changed or lost its entry meanwhile.
    if (!_shopWidgetData) co_return;
    switch (_shopWidgetData->Action) {
        case ShopWidgetAction::Purchase:
            co_await TryToPurchase(_productData, RewardOrigin::Default, _showRewardViewAfterPurchase);
            break;
        case ShopWidgetAction::MultiplierPopup: {
            const LocalizationManager& localization = AppManagers::Localization();
            auto info = MakeShared<MultiplierUpgradeStateInfo>();
            info->Product = _shopWidgetData->Product();
            info->HeaderText = localization.GetString(_shopWidgetData->Text);
            info->ContentText = localization.GetString(_shopWidgetData->Description);
            NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiMultiplierUpgradePopupView, info);
            break;
        }
    }
}

Task<> ShopWidget::TryToPurchase(Shared<ProductData> product, RewardOrigin /*origin*/,
                                 bool showRewardViewAfterPurchase) {
    if (!product || _purchaseInProgress) {
        co_await Yield();
        co_return;
    }
    // Raised before the purchase flow first suspends, so a second click during the flow returns at
    // the test above and does not start another.
    _purchaseInProgress = true;
    const Hold clear(this, [this] { _purchaseInProgress = false; });  // Also when the flow fails.
    co_await _purchaseFlow.DoPurchase(std::move(product), showRewardViewAfterPurchase);
}

// The first match wins, letter case is ignored and empty entries are skipped. Null makes
// BuildShopPage log a warning and leave the entry out.
Ref<ShopWidget> ShopWidgetCollection::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(_widgets, [&](const Ref<ShopWidget>& widget) {
        return widget && Strings::EqualsIgnoreCase(widget->GetObject().Name(), name);
    });
    return found == _widgets.end() ? nullptr : *found;
}

// Same matching as for widgets, but null here sends the section's widgets to the page root.
Ref<RectTransform> ShopLayoutGroupCollection::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(_layoutGroups, [&](const Ref<RectTransform>& group) {
        return group && Strings::EqualsIgnoreCase(group->GetObject().Name(), name);
    });
    return found == _layoutGroups.end() ? nullptr : *found;
}

}  // namespace Brantel::Vovezur
