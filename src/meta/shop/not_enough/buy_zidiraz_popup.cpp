/*
 * Leads from this popup to the mini store: a click on the buy button queues that view, and the
 * click handler lasts from preparation until the popup hides.
 */
#include "meta/shop/not_enough/buy_zidiraz_popup.h"

#include "platform/base/describe.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE(BuyZidirazPopup) {
    FIELD(_buyButton);
}

void BuyZidirazPopup::OnPrepare() {
    ComposedPopupSlice::OnPrepare();
    // Removed first, so that preparing twice still leaves one handler.
    _buyButton->OnClick.RemoveAll(this);
    _buyButton->OnClick.Add(this, &BuyZidirazPopup::OnBuyButtonClicked);
}

void BuyZidirazPopup::OnBuyButtonClicked() {
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiMiniStoreView);
}

void BuyZidirazPopup::Hide() {
    if (_buyButton) _buyButton->OnClick.RemoveAll(this);
    ComposedPopupSlice::Hide();
}

}  // namespace Brantel::Vovezur
