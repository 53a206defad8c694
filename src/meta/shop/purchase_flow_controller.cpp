/*
 * Runs one purchase at a time and shows the player how it ended. DoPurchase turns away a second
 * attempt, lets Purchase buy behind a blocking overlay, then hands the result to EndPurchaseFlow,
 * which picks a reward view, popup, banner or just a log entry. The in-progress flag and the
 * overlay are released together, before anything is shown.
 */
#include "meta/shop/purchase_flow_controller.h"

#include "app/app_managers.h"
#include "app/services/crash_reporter.h"
#include "core/systems/system_provider.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/shop/not_enough/not_enough_currency_system.h"
#include "meta/shop/shop_manager.h"
#include "platform/base/type.h"
#include "ui/dialogs/ui_dialog_window_state_info.h"
#include "ui/navigation/interaction_blocker.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/notices/dropdown_panel.h"
#include "ui/notices/thinking_overlay.h"
#include "ui/translate.h"
#include "ui/ui_manager.h"

namespace Brantel::Vovezur {
namespace {

void ShowDeferredMessage() {
    NavigationManager::Instance().QueueNavigation(
        ViewConfigIds::UiDialogWindowPopupView,
        UIDialogWindowStateInfo::AsMessage(Translate("ui.deferrediap.report_title_google"),
                                           Translate("ui.deferrediap.report_body_google"),
                                           UIDialogWindowHelper::DefaultOKText()));
}

// The code is appended to the translated description: IAPDisabled, for example, ends in "Code:
// 2008".
void ShowErrorBanner(const PurchaseError& error) {
    const std::string description =
        Translate(error.DescriptionLocalizationKey) + " " + error.GetInternalCodeFormatted();
    UIManager::Instance()->GetDropdownPanel().HandleUserWarning({Translate(error.HeaderLocalizationKey), description});
}

}  // namespace

Task<PurchaseEventData> PurchaseFlowController::DoPurchase(Shared<ProductData> product,
                                                           bool showRewardViewAfterPurchase) {
    // The flag is tested after this yield. Tested before it, two calls made in a row could both
    // find it clear and both go on to buy.
    co_await Yield();
    if (_purchaseInProgress) {
        AppLegacyLoggers::Instance().Meta.WarningFormat(
            " Attempt to purchase product {0} when there is another purchase in progress",
            product ? product->Id : std::string());
        // Returned without EndPurchaseFlow, which would unlock the purchase still running. The
        // caller gets status Error with PurchaseError::None, and the player sees no banner.
        co_return PurchaseEventData::BuildFailure(product, PurchaseError::None);
    }
    const PurchaseEventData result = co_await Purchase(product);
    EndPurchaseFlow(result, showRewardViewAfterPurchase);
    co_return result;
}

// Sets the flag before its first suspension, so a DoPurchase that resumes during a store purchase
// is turned away.
Task<PurchaseEventData> PurchaseFlowController::Purchase(Shared<ProductData> product) {
    _purchaseInProgress = true;
    const Hold unlock(this, [this] { Unlock(); });  // Also on a failure, which must not leave the game blocked.
    ShowOverlay();
    ShopManager& shop = AppManagers::Shop();
    // Only a real-money cost waits for the store. A null product or one without a cost takes the
    // direct path below, so TryPurchaseProduct is what answers for it.
    if (product && product->Cost && product->Cost->IsIAP()) co_return co_await shop.TryPurchaseProductIAP(product);
    co_return shop.TryPurchaseProduct(product);
}

void PurchaseFlowController::EndPurchaseFlow(const PurchaseEventData& result, bool showRewardViewAfterPurchase) {
    // Comes before any message, so that the overlay and the input block do not cover the popup or
    // banner that follows.
    Unlock();
    if (result.IsSuccess()) return ConcludePurchaseSuccessfully(result, showRewardViewAfterPurchase);
    if (result.Status == PurchaseStatus::Deferred) return ShowDeferredMessage();

    // Reached by every outcome but success and deferral. For AlreadyPurchased this log entry is
    // all that happens.
    if (result.Product) {
        CrashReporter::Log("[PurchaseFlowController] Error purchasing a product: " + result.Product->Id +
                           ". Status: " + EnumName(result.Status));
    }
    if (result.Status == PurchaseStatus::InsufficientFunds)
        return ShowNotEnoughCurrency(result, showRewardViewAfterPurchase);
    if (result.Status == PurchaseStatus::Error && result.Error != nullptr) ShowErrorBanner(*result.Error);
}

// The popup takes over from here: DoPurchase returns InsufficientFunds to its caller without
// waiting for the player's choice.
void PurchaseFlowController::ShowNotEnoughCurrency(const PurchaseEventData& result, bool showRewardView) {
    const Ref<NotEnoughCurrencySystem> notEnough = GetSystem<NotEnoughCurrencySystem>();
    if (!notEnough) return;
    // With the missing amount bought, the popup closes and the player buys what they wanted with a tap of their own.
    notEnough->ShowWithProduct(result.MissingCurrency.CurrencyType, result.MissingCurrency.Value, result.Product,
                               showRewardView, [notEnough, unpause = ShouldUnpauseAfterFlow](bool success) {
                                   // Uses the unpause setting as copied when the popup was opened,
                                   // so later changes to ShouldUnpauseAfterFlow have no effect on
                                   // it.
                                   if (notEnough) notEnough->Dismiss(unpause, success);
                               });
}

// Settles the reward either way, so whoever awaits DoPurchase must not show or dismiss it again.
void PurchaseFlowController::ConcludePurchaseSuccessfully(const PurchaseEventData& result, bool showRewardView) {
    if (showRewardView) {
        result.DerivedRewardResponse.ShowAsRewardView();
    } else {
        result.DerivedRewardResponse.Dismiss();
    }
}

void PurchaseFlowController::ShowOverlay() {
    // A hold already in place covers this call too; a second one would show the overlay and block
    // input twice.
    if (_overlay) return;
    ThinkingOverlay::Show();
    InteractionBlocker::SetIsBlocking(true);
    // Releasing this hold undoes both steps above, so the overlay and the input block cannot come
    // apart.
    _overlay = Hold([] {
        ThinkingOverlay::Hide();
        InteractionBlocker::SetIsBlocking(false);
    });
}

// Runs twice in an ordinary purchase, first when Purchase ends and again from EndPurchaseFlow, so
// it has to stay harmless when repeated.
void PurchaseFlowController::Unlock() {
    _purchaseInProgress = false;
    HideOverlay();
}

}  // namespace Brantel::Vovezur
