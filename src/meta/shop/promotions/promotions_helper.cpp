/*
 * Turns a tap or an automatic request on a promotion into a purchase, a queued view or a shortcut,
 * and decides when promotion popups may open by themselves. Taps enter through PerformAction,
 * which picks a handler by call to action; most handlers look up a view, build its state info and
 * queue both. Automatic popups enter through TryShowPromotionPopup, which checks
 * CanShowPromotionPopup, uses the same PerformAction and then restarts the cooldown. Cooldown
 * dates live both in the seen model and in a map for this run, and the map wins. The popup kinds
 * at the end connect this to the popup system.
 */
#include "meta/shop/promotions/promotions_helper.h"

#include <algorithm>
#include <map>
#include <string>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/gamedata/game_data_manager.h"
#include "core/systems/system_provider.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/events/season_hunt/screens/multiplier_upgrade_screens.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/screens/item_panel_state_info.h"
#include "meta/inventory/screens/item_purchase_popup.h"
#include "meta/shop/not_enough/consumable_item_purchase_popup.h"
#include "meta/shop/purchase_flow_controller.h"
#include "meta/shop/screens/product_widget.h"
#include "meta/shop/shop_manager.h"
#include "platform/base/diagnostics.h"
#include "platform/base/format.h"
#include "platform/base/type.h"
#include "privacy/localization/localization_manager.h"
#include "ui/navigation/analytics_state_info.h"
#include "ui/navigation/game_shortcut.h"
#include "ui/navigation/navigation_context.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_system.h"
#include "ui/popups/automatic/external_popups.h"
#include "ui/popups/automatic/popup_kind.h"
#include "ui/seen/ui_seen_model.h"

namespace Brantel::Vovezur {

namespace {

/// Promotion id to the date from which its popup may open by itself again in this run of the app.
std::map<std::string, DateTime, std::less<>>& RunCooldowns() {
    // Built on first use, so it does not depend on the order in which static objects are
    // initialised. The transparent comparison allows lookups without building a string.
    static std::map<std::string, DateTime, std::less<>> cooldowns;
    return cooldowns;
}

const Log& Meta() {
    return AppLegacyLoggers::Instance().Meta;
}

const Log& UI() {
    return AppLegacyLoggers::Instance().UI;
}

Ref<ViewConfigSystem> ViewConfigs() {
    return GetSystem<ViewConfigSystem>();
}

Shared<ProductData> FirstProduct(const ScheduledPromotionData* entry) {
    // The tests run from the outside in, so a missing entry, a detached promotion and an empty
    // offer all give null before front() is reached.
    if (!entry || !entry->PromotionData || entry->PromotionData->ProductsData.empty()) return nullptr;
    return entry->PromotionData->ProductsData.front();
}

// The reward types that OpenView can show. It treats everything here that is not a character as a
// board, so a third type needs a branch there as well.
bool IsNavigable(RewardType type) {
    return type == RewardType::Character || type == RewardType::Hoverboard;
}

// Neither the view id nor the infos are checked here: an empty id is queued as it is, and a null
// info is handed on to the context.
void Queue(std::string_view viewId, std::initializer_list<Shared<StateInfo>> stateInfos, bool automatic) {
    const Shared<NavigationContext> context = NavigationContext::Build(viewId);
    for (const Shared<StateInfo>& info : stateInfos)
        context->Set(info);
    if (automatic) context->Set(AutomaticallyOpenedStateInfo::Instance());
    NavigationManager::Instance().QueueNavigation(context);
}

}  // namespace

constexpr std::string_view UnhandledActionWarning = "Unhandled call to action type: {0}";

void PromotionsHelper::PerformAction(PurchaseFlowController* controller, const BasePromotionDisplayData& display,
                                     const Shared<ScheduledPromotionData>& entry, bool queuePopup) {
    // The action comes as text from the data, so it may name nothing known. The warning then
    // quotes the raw text, as there is no enum value to name.
    const std::optional<CallToActionType> action = display.GetCallActionType();
    if (!action) {
        Diagnostics::Warning(Format(UnhandledActionWarning, display.CallToActionType));
        return;
    }
    // This path acts on the first product of the offer and passes false for `automatic`, so the
    // view does not get the marker of one that opened by itself.
    PerformAction(controller, *action, FirstProduct(entry.Get()), entry, queuePopup, false);
}

void PromotionsHelper::PerformAction(PurchaseFlowController* controller, CallToActionType action,
                                     const Shared<ProductData>& product, const Shared<ScheduledPromotionData>& entry,
                                     bool queuePopup, bool automatic) {
    // The entry may be null. Handlers that take the promotion then get null and must cope with it.
    const Shared<PromotionData> promotion = entry ? entry->PromotionData : nullptr;
    // Every handled case returns, so the warning below the switch is reached just by a value that
    // has no case.
    switch (action) {
        case CallToActionType::OpenPopup:
            return PerformOpenPopupAction(entry, product, queuePopup, automatic);
        case CallToActionType::PurchaseOrView:
            return PerformPurchaseOrView(promotion, product, controller, automatic);
        case CallToActionType::Inspect:
            return PerformInspectAction(product, automatic);
        case CallToActionType::OpenStore:
            return GameShortcut::Open(ShortcutLocation::Shop);
        case CallToActionType::OpenOffers:
            return GameShortcut::Open(ShortcutLocation::Offers);
        case CallToActionType::OpenChallenge:
            // Without a promotion the shortcut gets an empty challenge id.
            return GameShortcut::Open(ShortcutLocation::ChallengePopup, promotion ? promotion->LinkedChallengeId : "");
        case CallToActionType::OpenMeCharacters:
            return GameShortcut::Open(ShortcutLocation::Characters);
        case CallToActionType::OpenMeBoards:
            return GameShortcut::Open(ShortcutLocation::Boards);
    }
    Diagnostics::Warning(Format(UnhandledActionWarning, EnumName(action)));
}

void PromotionsHelper::PerformOpenPopupAction(const Shared<ScheduledPromotionData>& entry,
                                              const Shared<ProductData>& product, bool queuePopup, bool automatic) {
    if (!entry) return;
    // The attached promotion comes first because its products are resolved. An entry with none
    // attached falls back to the game data, looked up by the entry's own id, and the collection
    // itself may be absent.
    const Shared<PromotionData> promotion = entry->PromotionData ? entry->PromotionData
                                            : GameDataManager::Instance().Promotions()
                                                ? GameDataManager::Instance().Promotions()->GetPromotionData(entry->ID)
                                                : nullptr;
    // Without a popup display there is nothing to fill the popup with, so the offered item's own
    // view is tried instead.
    if (!promotion || !promotion->PopupPromotionDisplayData) {
        Meta().WarningFormat(
            " Promotion id {0} doesn't have a valid Popup Display set in game data. Will proceed to "
            "open a view...",
            entry->ID);
        OpenView(promotion, product, queuePopup, false);
        return;
    }
    // The type selects the view here, while the display data travels separately in the state info.
    const PromotionPopupType type = GetPromotionPopupTypeByPromotionProduct(*promotion);
    const Ref<ViewConfigSystem> views = ViewConfigs();
    const std::optional<ViewConfigId> viewId = views ? views->GetViewPromotionType(type) : std::nullopt;
    const std::string_view id = viewId ? std::string_view(viewId->value) : std::string_view();
    // Still queued: the navigation manager answers an unmapped view with its error dialog.
    if (id.empty()) Meta().ErrorFormat("OpenPopup Action: No ViewConfig is mapped to subtype {0}", EnumName(type));
    Queue(id, {GetPromotionPopupStateInfo(entry)}, automatic);
}

void PromotionsHelper::PerformPurchaseOrView(const Shared<PromotionData>& promotion, const Shared<ProductData>& product,
                                             PurchaseFlowController* controller, bool automatic) {
    // Once the products are owned there is nothing left to buy, so the tap shows the item. Without
    // a promotion ownership cannot be asked, and the tap goes to the purchase.
    if (!promotion || !AppManagers::Shop().ArePromotionProductsOwned(*promotion)) {
        PurchaseAction(product, controller);
    } else {
        // False for `queuePopup` keeps OpenView from going back a view first.
        OpenView(promotion, product, false, automatic);
    }
}

void PromotionsHelper::PurchaseAction(const Shared<ProductData>& product, PurchaseFlowController* controller) {
    // A place without a purchase flow of its own has none to buy through: followed, the missing flow would throw and
    // the tap would end in an error trace instead of a purchase. A missing product goes on to the flow, which refuses
    // it with its banner.
    if (!controller) return;
    controller->DoPurchase(product, true);  // Runs by itself; its result is shown by the flow.
}

void PromotionsHelper::PerformInspectAction(const Shared<ProductData>& product, bool automatic) {
    // A promotion that offers nothing has no product type to look a view up by; followed, the missing product would
    // throw in the middle of the tap.
    if (!product) return;
    const Ref<ViewConfigSystem> views = ViewConfigs();
    const std::optional<ViewConfigId> viewId =
        views ? views->GetInspectViewForProductType(product->ProductType) : std::nullopt;
    const std::string_view id = viewId ? std::string_view(viewId->value) : std::string_view();
    // An unmapped type is logged and yet queued with the empty id, as in PerformOpenPopupAction.
    if (id.empty()) {
        Meta().ErrorFormat("Inspect Action: No ViewConfig is mapped to product type {0}",
                           EnumName(product->ProductType));
    }
    const Shared<StateInfo> info = GetInspectStateInfo(product);
    // Just consumables carry the product id for analytics. The typed null gives both branches one
    // type, which the conditional needs before the result converts to the base pointer.
    const Shared<StateInfo> analytics =
        product->IsConsumableType() ? MakeShared<AnalyticsStateInfo>(product->Id) : Shared<AnalyticsStateInfo>();
    Queue(id, {info, analytics}, automatic);
}

// Picks the state that the inspect view of this product type expects. Null means that there is no
// product, no main item to identify a board or character by, or no support for the type.
Shared<StateInfo> PromotionsHelper::GetInspectStateInfo(const Shared<ProductData>& product) {
    if (!product) return nullptr;
    const Shared<RewardItemData> main = product->GetMainItem();
    switch (product->ProductType) {
        case ProductType::Hoverboard: {
            if (!main) return nullptr;
            // The identifier holds two parts: the board selects the item, and the upgrade becomes
            // the skin selected in the popup.
            const BoardUpgradeIdentifier board = main->GetBoardUpgradeId();
            auto info = MakeShared<SkinnableItemPurchasePopupStateInfo>();
            info->Item = AppManagers::Boards().GetBoard(board.Board);
            info->SelectedSkinId = board.Upgrade;
            return info;
        }
        case ProductType::Character: {
            if (!main) return nullptr;
            // As for boards, with the outfit as the selected skin.
            const CharacterOutfitIdentifier outfit = main->GetCharacterOutfitId();
            auto info = MakeShared<SkinnableItemPurchasePopupStateInfo>();
            info->Item = AppManagers::Characters().GetCharacter(outfit.Character);
            info->SelectedSkinId = outfit.Outfit;
            return info;
        }
        case ProductType::Upgrade: {
            const LocalizationManager& localization = AppManagers::Localization();
            auto info = MakeShared<MultiplierUpgradeStateInfo>();
            info->Product = product;
            // The product's name and description are localization keys, so they are translated
            // before they reach the view.
            info->Text = localization.GetString(product->Name);
            info->Description = localization.GetString(product->Description);
            return info;
        }
        default:
            break;
    }
    // Tested after the switch because it is a property of the product and not a single type. The
    // types with a case above have already returned.
    if (product->IsConsumableType()) return MakeShared<ConsumableItemPurchasePopupStateInfo>(product);
    Diagnostics::Error("Product type not supported : " + std::string(EnumName(product->ProductType)));
    return nullptr;
}

void PromotionsHelper::OpenView(const Shared<PromotionData>& promotion, const Shared<ProductData>& product,
                                bool queuePopup, bool automatic) {
    // The main item is the default choice, and a single bundle may replace it below.
    Shared<RewardItemData> item = product ? product->GetMainItem() : nullptr;
    // The size test must come first, since front() on an empty list is undefined.
    if (promotion && promotion->ProductsData.size() == 1 &&
        promotion->ProductsData.front()->ProductType == ProductType::Bundle) {
        // The first character or board wins: a bundle of coins, a character and a board opens the
        // character. If the bundle has neither, the main item stays.
        for (const Shared<RewardItemData>& each : promotion->ProductsData.front()->Items) {
            if (each && IsNavigable(each->Type)) {
                item = each;
                break;
            }
        }
    }
    // Also catches a null item, which the log then calls "none".
    if (!item || !IsNavigable(item->Type)) {
        UI().WarningFormat("[PromotionsHelper] Product type {0} not valid! Unhandled navigation..",
                           item ? EnumName(item->Type) : "none");
        return;
    }
    const Ref<ViewConfigSystem> views = ViewConfigs();
    const std::optional<ViewConfigId> viewId = views ? views->GetViewConfigByRewardType(item->Type) : std::nullopt;
    if (!viewId || viewId->value.empty()) {
        UI().WarningFormat(" Navigation failed! There isn't a view mapped for {0}!", EnumName(item->Type));
        return;
    }
    // The check above has left just two types, so whatever is not a character is a board.
    const Shared<ItemPanelStateInfo> info = item->Type == RewardType::Character
                                                ? ItemPanelStateInfo::ForCharacter(item->ID)
                                                : ItemPanelStateInfo::ForBoard(item->ID);
    // Going back happens after every check has passed, so a failed lookup leaves the current view
    // open. It must precede the queueing, or it would no longer act on the view that the player
    // came from.
    if (queuePopup) NavigationManager::Instance().GoBack();
    Queue(viewId->value, {info}, automatic);
}

// A subtype set in the data wins. Otherwise the number of products decides: 3 gives
// ThreeSeparateItems, while 0, 1, 2 or 4 give SingleProduct.
PromotionPopupType PromotionsHelper::GetPromotionPopupTypeByPromotionProduct(const PromotionData& promotion) {
    const Shared<PopupPromotionDisplayData>& popup = promotion.PopupPromotionDisplayData;
    if (popup && popup->SubType != PromotionPopupType::Default) return popup->SubType;
    return promotion.ProductsData.size() == 3 ? PromotionPopupType::ThreeSeparateItems
                                              : PromotionPopupType::SingleProduct;
}

Shared<ProductPromotionStateInfo> PromotionsHelper::GetPromotionPopupStateInfo(
    const Shared<ScheduledPromotionData>& entry) {
    if (!entry) return nullptr;
    Shared<PromotionData> promotion = entry->PromotionData;
    // The same fallback as in PerformOpenPopupAction, so the view type and the state info are
    // drawn from the same promotion.
    if (!promotion && GameDataManager::Instance().Promotions()) {
        promotion = GameDataManager::Instance().Promotions()->GetPromotionData(entry->ID);
    }
    if (!promotion || !promotion->PopupPromotionDisplayData) return nullptr;
    return MakeShared<ProductPromotionStateInfo>(entry, promotion->PopupPromotionDisplayData);
}

// Tells what the button should offer, in step with what PerformAction would do on a tap.
PurchaseDisplayState PromotionsHelper::GetButtonVisualState(const BasePromotionDisplayData& display,
                                                            const ScheduledPromotionData& entry) {
    const std::optional<CallToActionType> action = display.GetCallActionType();
    const bool noProducts = !entry.PromotionData || entry.PromotionData->ProductsData.empty();
    // Comparing an empty optional with a value is false, so an unknown action skips this warning
    // and ends in None below.
    if (noProducts && action == CallToActionType::PurchaseOrView) {
        Meta().Warning(" Error fetching the product from the promotion " + entry.ID +
                       " . This shouldn't happen, please check the config for this promotion!");
        return PurchaseDisplayState::None;
    }
    // The test for an empty optional comes first, as the dereferences here and below rely on it.
    if (!action || *action == CallToActionType::Inspect) return PurchaseDisplayState::None;
    if (*action != CallToActionType::PurchaseOrView) return PurchaseDisplayState::View;
    // Mirrors PerformPurchaseOrView: owned products are viewed, others are bought, so the button
    // and the tap agree.
    return AppManagers::Shop().ArePromotionProductsOwned(entry) ? PurchaseDisplayState::View
                                                                : PurchaseDisplayState::Purchase;
}

PromotionEndRunBannerWidgetType PromotionsHelper::GetEndRunBannerTypeByPromotionProduct(
    const PromotionData& promotion) {
    const Shared<EndRunBannerDisplayData>& display = promotion.EndRunBannerDisplayData;
    const PromotionEndRunBannerWidgetType subType =
        display ? display->SubType : PromotionEndRunBannerWidgetType::Default;
    // An explicit subtype is final. Without product sales there is nothing to derive one from, so
    // Default is returned.
    if (subType != PromotionEndRunBannerWidgetType::Default || !promotion.HasProductSales()) return subType;
    // Asked before the bundle test below because mixed content is itself a single bundle; the
    // other way round, MixedContent would never be returned.
    if (promotion.HasMixedContent()) return PromotionEndRunBannerWidgetType::MixedContent;
    if (promotion.ProductsData.size() == 1 && promotion.ProductsData.front()->ProductType == ProductType::Bundle) {
        return PromotionEndRunBannerWidgetType::SingleProduct;
    }
    return PromotionEndRunBannerWidgetType::Default;
}

// Looks at the first shop display alone. An empty string covers every missing link on the way:
// promotion, display or shared data, which is unset until the promotion has first been attached.
std::string PromotionsHelper::FirstShopDisplayColorSchema(const PromotionData* promotion) {
    if (!promotion || promotion->ShopPromotionDisplayData.empty() || !promotion->ShopPromotionDisplayData.front()) {
        return std::string();
    }
    const Shared<SharedPromotionDisplayData>& shared = promotion->ShopPromotionDisplayData.front()->SharedDisplayData;
    return shared ? shared->ColorSchema : std::string();
}

bool PromotionsHelper::ShouldShowThumbnails(const PromotionData& promotion) {
    const std::optional<RewardList> consumables = promotion.GetConsumablesFromPromoBundle();
    // No list and an empty list differ. Two products give no list, so thumbnails show; one product
    // without consumables gives an empty list, so they do not.
    return !consumables || !consumables->empty();
}

// Lets callers ask beforehand whether OpenView could handle this item's type. Null is answered
// with false.
bool PromotionsHelper::ValidNavigationForItem(const RewardItemData* item) {
    return item && IsNavigable(item->Type);
}

bool PromotionsHelper::CanShowPromotionPopup(const ScheduledPromotionData& entry) {
    // Tested before the data, so an entry outside its time slot is turned down without the warning
    // about missing data.
    if (!SchedulerManager::IsHappening(entry.TimeSlot())) return false;
    if (!entry.PromotionData) {
        Diagnostics::Warning("Trying to show a promotion with no data - " + entry.ID);
        return false;
    }
    const Shared<PopupPromotionDisplayData>& popup = entry.PromotionData->PopupPromotionDisplayData;
    // The popup test guards the dereference after it. A cooldown of 0 keeps the popup from opening
    // by itself, and ownership is asked last, when all else has passed.
    return popup && popup->MainScreenCooldownSeconds > 0 && IsMainMenuCooldownOverForPopup(*entry.PromotionData) &&
           !AppManagers::Shop().ArePromotionProductsOwned(entry);
}

// The date from this run takes precedence. Until a popup has been shown in this run, or after
// ResetRunCooldowns, the date comes from the seen model.
DateTime PromotionsHelper::GetMainPromotionTimestamp(const PromotionData& promotion) {
    const auto found = RunCooldowns().find(promotion.ID);
    if (found != RunCooldowns().end()) return found->second;
    return CurrentUISeen().GetOrCreatePromotionSeenInfo(promotion.ID)->NextShowTime;
}

bool PromotionsHelper::IsMainMenuCooldownOverForPopup(const PromotionData& promotion) {
    // The moment itself counts as over: a date of 13:00:00 UTC blocks at 12:59:59 and lets the
    // popup through at 13:00:00.
    return GetMainPromotionTimestamp(promotion) <= AppCore::Time().UTCTime();
}

// Call it after showing a popup. It updates the seen model first and copies the resulting date to
// the run's map, so both hold the same value.
void PromotionsHelper::ResetCooldownForPopup(const PopupPromotionDisplayData& popup, const PromotionData& promotion) {
    const Shared<PromotionSeenInfo> seen = CurrentUISeen().CreateOrUpdatePromotionSeenInfo(
        promotion.ID, AppCore::Time().UTCTime(), popup.MainScreenCooldownSeconds);
    RunCooldowns()[promotion.ID] = seen->NextShowTime;
}

void PromotionsHelper::ResetRunCooldowns() {
    // Leaves the seen model alone, so its dates apply again from the next check.
    RunCooldowns().clear();
}

// Shows at most one popup per call, the first in resolved order that passes. True means that one
// was requested.
bool PromotionsHelper::TryShowPromotionPopup(bool automatic) {
    for (const Shared<ScheduledPromotionData>& entry : AppManagers::Shop().GetResolvedPromotions()) {
        if (!entry || !CanShowPromotionPopup(*entry)) continue;
        // The null controller and product are fine here: OpenPopup never reaches the purchase
        // flow, and the check above has ensured the popup display, so the fallback that would need
        // a product is not taken.
        PerformAction(nullptr, CallToActionType::OpenPopup, nullptr, entry, true, automatic);
        // Puts this entry on cooldown so the next call can move on: with A and B both eligible,
        // the first call shows A and the second B. The dereferences rely on CanShowPromotionPopup
        // having passed.
        ResetCooldownForPopup(*entry->PromotionData->PopupPromotionDisplayData, *entry->PromotionData);
        return true;
    }
    return false;
}

// The variant for one given promotion. Being asked for by id does not lift the other conditions:
// it must be active, and its cooldown and ownership still count.
bool PromotionsHelper::TryShowPromotionPopup(std::string_view promotionId, bool automatic) {
    ShopManager& shop = AppManagers::Shop();
    const Shared<ScheduledPromotionData> entry = shop.GetScheduledPromotionData(promotionId);
    // The null test must stay first, since both later calls dereference the entry.
    if (!entry || !shop.IsPromotionActive(*entry) || !CanShowPromotionPopup(*entry)) return false;
    PerformAction(nullptr, CallToActionType::OpenPopup, nullptr, entry, true, automatic);
    ResetCooldownForPopup(*entry->PromotionData->PopupPromotionDisplayData, *entry->PromotionData);
    return true;
}

// Applies the same test as TryShowPromotionPopup without opening anything or touching a cooldown,
// so the two must keep sharing CanShowPromotionPopup.
bool PromotionsHelper::CanShowPromotionPopups() {
    return std::ranges::any_of(
        AppManagers::Shop().GetResolvedPromotions(),
        [](const Shared<ScheduledPromotionData>& entry) { return entry && CanShowPromotionPopup(*entry); });
}

bool CustomPopupRequirementPromotions::Validate(PopupPlacement /*placement*/) const {
    // The placement plays no part: the answer is the same wherever the popup would appear.
    return PromotionsHelper::CanShowPromotionPopups();
}

void PopupOpeningPromotions::Open(const PopupEntry& /*entry*/) {
    // The result is dropped. If the last eligible promotion has lapsed since the requirement was
    // checked, nothing opens.
    PromotionsHelper::TryShowPromotionPopup(_isAutomatic);
}

void BasePopupOpeningPromotion::ShowPromotion(const PopupEntry& /*entry*/, std::string_view promotionId) {
    // An empty id names no promotion, so it ends here without a lookup.
    if (promotionId.empty()) return;
    PromotionsHelper::TryShowPromotionPopup(promotionId, _isAutomatic);
}

void PopupOpeningExternalPromotion::OpenRequest(const PopupEntry& /*entry*/, const std::string& data) {
    // The request's data is used whole as the promotion id. An id without a scheduled entry opens
    // nothing.
    PromotionsHelper::TryShowPromotionPopup(data, _isAutomatic);
}

namespace {

// Pairs the opener with its requirement for this popup type, so that Open is matched with the
// check that some promotion can be shown.
const PopupKind<PopupOpeningPromotions, CustomPopupRequirementPromotions> kPromotionsPopup(PopupType::Promotions);
// The same pairing for outside requests, which carry the promotion's id as their data.
const PopupKind<PopupOpeningExternalPromotion, CustomPopupRequirementExternalPopupRequest> kPromotionRequest(
    PopupType::External_Request_Promotion, "promotion_view");

}  // namespace

}  // namespace Brantel::Vovezur
