/*
 * Runs a restore from the settings screen: puts up the busy overlay, asks the purchase manager,
 * and turns the summary it sends back into dropdown messages. It listens only while enabled, and
 * the overlay hold lasts from the request until the answer or the disabling of the screen.
 */
#include "meta/shop/iap/restore_iap_purchases_flow.h"

#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "meta/shop/iap/iap_purchases_manager.h"
#include "platform/base/describe.h"
#include "privacy/localization/localization_manager.h"
#include "ui/notices/thinking_overlay.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

DESCRIBE(RestoreIAPPurchasesFlow) {
    METHOD(RestorePurchases);
}

void RestoreIAPPurchasesFlow::OnEnabled() {
    AppManagers::IAP().OnProductsRestored.Add(this, &RestoreIAPPurchasesFlow::HandleOnDoneRestoringPurchases);
}

void RestoreIAPPurchasesFlow::OnDisabled() {
    // At shutdown the managers may be gone before this component, and then there is nothing to
    // unsubscribe from.
    if (AppManagers::HasInstance()) AppManagers::IAP().OnProductsRestored.RemoveAll(this);
    // Released with the screen too: the answer would find no listener to hide it, and the game would stay blocked.
    _overlay.Release();
}

void RestoreIAPPurchasesFlow::RestorePurchases() {
    // A second press while waiting asks the store again but does not show the overlay twice, so
    // one release is enough.
    if (!_overlay) {
        ThinkingOverlay::Show();
        _overlay = Hold([] { ThinkingOverlay::Hide(); });
    }
    AppManagers::IAP().RestoreProducts();
}

void RestoreIAPPurchasesFlow::HandleOnDoneRestoringPurchases(const RestoreProductsEventData& data) {
    // Comes before the early return, so an empty restore also unblocks the game.
    _overlay.Release();
    if (data.RestoredProducts.empty()) return;
    if (data.WasCoinDoublerRestored) EventProvider::Ui_DropdownShown.DispatchEvent(Translate(RestoredCoinDoublerKey));
    if (data.RestoredCharacterCount > 0) {
        EventProvider::Ui_DropdownShown.DispatchEvent(
            AppManagers::Localization().FormatString(RestoredCharactersKey, data.RestoredCharacterCount));
    }
    if (data.RestoredBoardCount >= 1) {
        EventProvider::Ui_DropdownShown.DispatchEvent(
            AppManagers::Localization().FormatString(RestoredBoardsKey, data.RestoredBoardCount));
    }
}

}  // namespace Brantel::Vovezur
