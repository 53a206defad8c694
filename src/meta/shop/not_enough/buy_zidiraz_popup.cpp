#include "meta/shop/not_enough/buy_zidiraz_popup.h"

#include "meta/shop/screens/timed_widgets.h"
#include "meta/shop/shop_data.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE(BuyZidirazPopup) {
    FIELD(_buyButton);
    FIELD(_zidirazWidget, OptionalReference());
}

void BuyZidirazPopup::OnPrepare() {
    ComposedPopupSlice::OnPrepare();
    if (_zidirazWidget) _zidirazWidget->BuildElement(MakeShared<ShopWidgetData>(), nullptr, nullptr);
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
