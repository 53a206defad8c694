/*
 * Runs the claim button of the deferred purchase popup and registers that popup's kind, with a
 * dropdown notice raised whenever a deferred purchase arrives. One tap starts one claim, which
 * waits for the purchases manager and then swaps the popup for the reward view.
 */
#include "meta/shop/iap/deferred_iap_slice.h"

#include "app/app_managers.h"
#include "meta/shop/iap/iap_purchases_manager.h"
#include "platform/base/describe.h"
#include "ui/notices/dropdown_panel.h"
#include "ui/notices/dropdown_source.h"
#include "ui/notices/text_dropdowns.h"
#include "ui/notices/thinking_overlay.h"
#include "ui/popups/automatic/popup_kind.h"
#include "ui/popups/automatic/popup_opening.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

DESCRIBE(DeferredIAPSlice) {
    METHOD(HandleDeferred);
}

void DeferredIAPSlice::HandleDeferred() {
    if (!_claiming) Claim();
}

Task<> DeferredIAPSlice::Claim() {
    _claiming = true;
    DerivedRewardResponse response;
    {
        ThinkingOverlay::Show();
        const Hold overlay(
            [] { ThinkingOverlay::Hide(); });  // Hidden on every exit, so a failure cannot lock the game.
        response = co_await AppManagers::IAP().ClaimDeferredPurchases();
    }
    // The popup leaves before the reward view opens, and the inner block has already hidden the
    // overlay, so neither covers the rewards.
    GoBack();
    response.ShowAsRewardView();
}

namespace {

const PopupKind<PopupOpeningBasic> kDeferredPaymentPopup(PopupType::DeferredPayment);

}  // namespace

namespace {

const DropdownSource kDeferredPurchaseNotices("DeferredPurchases", 140, [](DropdownPanel& panel) {
    AppManagers::IAP().OnDeferredPurchaseArrived.Add(
        &panel, [&panel] { panel.QueueDropdown(GenericDropdownData::From(Translate("ui.deferrediap.claim_body"))); });
});

}  // namespace

}  // namespace Brantel::Vovezur
