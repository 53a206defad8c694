/*
 * Shows one product through a reward picture and a purchase card, both optional in the content,
 * and handles the card's two callbacks: one starts the purchase flow, the other follows a watched
 * ad. With auto-close on, a successful purchase goes back at once, while an ad's reward goes back
 * when the reward view reports its last reward shown. Preparation subscribes to that view and sets
 * the event-coins bar of the shared scene; hiding undoes both.
 */
#include "meta/shop/not_enough/consumable_item_purchase_popup.h"

#include "app/app_managers.h"
#include "core/systems/system_provider.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/events/scheduler/time_slot_status.h"
#include "meta/rewards/reward_display_content.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/reward_view_system.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/screens/product_widget.h"
#include "meta/shop/shop_manager.h"
#include "meta/widgets/top_menu_bar.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

DESCRIBE(ConsumableItemPurchasePopup) {
    FIELD(_rewardWidget, OptionalReference());
    FIELD(_productWidget, OptionalReference());
    FIELD(_offerTimer, OptionalReference());
    FIELD(_autoCloseOnPurchase);
}

void ConsumableItemPurchasePopup::OnPrepare(ConsumableItemPurchasePopupStateInfo& info) {
    // A close asked for in an earlier showing must not carry over into this one.
    _autoClose = false;
    // The steps below dereference the product, so a popup without one closes before it fills a
    // widget or subscribes to anything.
    if (!info.Product) return CloseForLackOfStateInfo();
    if (_rewardWidget) {
        if (const Shared<RewardItemData> main = info.Product->GetMainItem()) _rewardWidget->SetData(main);
    }
    if (_productWidget) {
        _productWidget->SetData(
            info.Product, [this](Shared<ProductData> product) { OnTryToPurchase(product); },
            [this](Shared<RewardItemData> reward) { OnAdWatchSuccess(std::move(reward)); });
    }
    if (_offerTimer) {
        // A product outside a scheduled promotion has no slot to count to, and its timer is
        // hidden.
        const Shared<ScheduledPromotionData> entry = AppManagers::Shop().GetScheduledPromotionData(*info.Product);
        if (entry) {
            ShowOfferTimer(entry->TimeSlotId);
        } else {
            _offerTimer->GetObject().SetActive(false);
        }
    }
    SetupEventCoinsMiniBar(*info.Product);
    // Paired with the removal in `Hide`; left in place, the handler would queue a going back for
    // rewards shown after this popup.
    if (const Ref<RewardViewSystem> rewards = GetSystem<RewardViewSystem>()) {
        rewards->OnLastRewardShown.Add(this, &ConsumableItemPurchasePopup::HandleLastRewardShown);
    }
}

void ConsumableItemPurchasePopup::ShowOfferTimer(const std::string& timeSlotId) {
    // A promotion whose slot is not running now leaves the timer as it was.
    const TimeSlotStatus status = SchedulerManager::GetTimeSlotStatus(timeSlotId);
    if (!status.Happening) return;
    _offerTimer->GetObject().SetActive(true);
    _offerTimer->Init(status.EndTime);
}

void ConsumableItemPurchasePopup::SetupEventCoinsMiniBar(const ProductData& product) {
    // Called for products without event coins too, with false, so that the bar fits the product
    // now shown.
    ShowEventCoins(product.IsBuyableWithOrPackOfEventCoins());
}

void ConsumableItemPurchasePopup::OnTryToPurchase(Shared<ProductData> product) {
    Purchase(std::move(product));
}

Task<> ConsumableItemPurchasePopup::Purchase(Shared<ProductData> product) {
    const PurchaseEventData result = co_await _purchaseFlow.DoPurchase(std::move(product), true);
    // Any result but success leaves the popup open, with its card ready for another try.
    if (result.IsSuccess()) OnPurchaseSuccess();
}

void ConsumableItemPurchasePopup::OnPurchaseSuccess() {
    if (!_autoCloseOnPurchase) return;
    _autoClose = true;
    GoBack();
}

void ConsumableItemPurchasePopup::OnAdWatchSuccess(Shared<RewardItemData> reward) {
    if (_autoCloseOnPurchase) _autoClose = true;
    if (!reward) return;
    // The card gives the reward; this shows it, and the reward view's end closes the popup.
    if (const Ref<RewardViewSystem> rewards = GetSystem<RewardViewSystem>()) {
        rewards->ShowGeneralRewardView(RewardDisplayContent::FromReward(std::move(reward)));
    }
}

void ConsumableItemPurchasePopup::HandleLastRewardShown() {
    // The reward view has queued its own going back: this popup goes back after it, not in its place.
    if (_autoClose || _autoCloseOnPurchase) NavigationManager::Instance().QueueGoBackNavigation();
}

void ConsumableItemPurchasePopup::ShowEventCoins(bool show) {
    // The top bar lives in the shared scene, and only one stands at a time.
    if (const Ref<TopMenuBar> bar = World::FindFirst<TopMenuBar>()) bar->ShowEventCoinsTemporary(show, nullptr, true);
}

void ConsumableItemPurchasePopup::Hide() {
    // The bar belongs to the shared scene and outlives this popup, so it has to be switched off
    // here.
    ShowEventCoins(false);
    if (const Ref<RewardViewSystem> rewards = GetSystem<RewardViewSystem>()) rewards->OnLastRewardShown.RemoveAll(this);
    ComposedPopupSliceOf::Hide();
}

}  // namespace Brantel::Vovezur
