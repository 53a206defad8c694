#include "meta/widgets/purchase_button.h"

#include "app/app_managers.h"
#include "core/systems/system_provider.h"
#include "meta/shop/not_enough/not_enough_currency_system.h"
#include "meta/shop/wallet/wallet_model.h"
#include "meta/widgets/price_display.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/widgets/buttons/button_base.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(PurchaseButtonResult, Default, Failure, SuccessByAd, RequestedByCurrency);

DESCRIBE(PurchaseButton) {
    FIELD(_priceDisplay);
    FIELD(_purchaseByCurrencyButton);
    FIELD(_purchaseByAdButton, OptionalReference());
}

void PurchaseButton::SetData(const Currency& price, Callback callback) {
    _price = price;
    _callback = std::move(callback);
    if (price.IsAdCost()) {
        InitializeAdData(price.AdPlacement);
    } else {
        _hasAdPlacementData = false;
    }
    InitializeButtons();
    if (!price.IsAdCost()) SetPrice(price);
}

void PurchaseButton::InitializeAdData(const std::string& placement) {
    _hasAdPlacementData = false;
    if (placement.empty()) {
        if (_purchaseByAdButton) _purchaseByAdButton->SetActive(false);
        return;
    }
    // TODO(AdPlacementsManager): when the placement's options id is valid and the placement is not capped, keep the
    // manager's placement data for it; until then no ad is offered.
    if (_purchaseByAdButton) _purchaseByAdButton->SetActive(false);
}

bool PurchaseButton::IsBuyableWithAds() const {
    // TODO(AdPlacementsManager): and the manager does not report the placement as capped.
    return _hasAdPlacementData;
}

void PurchaseButton::InitializeButtons() {
    if (IsBuyableWithAds() && _purchaseByAdButton) {
        _purchaseByCurrencyButton->GetObject().SetActive(false);
        _purchaseByAdButton->SetActive(true);
        // TODO(AdsButtonWidget): initialise the ad button with the placement data for a single ad request.
    } else {
        // A price that only an ad pays has no buy button while no ad can be watched: the wallet would let it go free.
        _purchaseByCurrencyButton->GetObject().SetActive(!_price.IsAdCost());
        if (_purchaseByAdButton) _purchaseByAdButton->SetActive(false);
    }
    AddButtonListeners();
}

void PurchaseButton::SetPrice(const Currency& price) {
    _priceDisplay->SetPrice(price, false);
}

void PurchaseButton::AddButtonListeners() {
    RemoveButtonListeners();
    // TODO(AdsButtonWidget): on a failed ad, initialise the button again for a single request and report Failure; on
    // a watched one, report SuccessByAd.
    _purchaseByCurrencyButton->OnClick.Add(this, &PurchaseButton::PurchaseByCurrency);
}

void PurchaseButton::RemoveButtonListeners() {
    if (_purchaseByCurrencyButton) _purchaseByCurrencyButton->OnClick.RemoveAll(this);
}

void PurchaseButton::PurchaseByCurrency() {
    const auto& profile = AppManagers::Profiles().Current();
    if (profile && profile->Wallet->CanAfford(_price)) {
        profile->Wallet->RemoveCurrency(_price);
        if (_callback) _callback(PurchaseButtonResult::RequestedByCurrency);
        return;
    }
    const Ref<NotEnoughCurrencySystem> notEnough = GetSystem<NotEnoughCurrencySystem>();
    if (!notEnough || !profile) return;
    const Currency missing = profile->Wallet->GetMissingCurrency(_price);
    notEnough->Show(
        missing.CurrencyType, missing.Value,
        [notEnough](bool) {
            if (notEnough) notEnough->Dismiss(true, false);
        },
        true);
}

}  // namespace Brantel::Vovezur
