/*
 * Drives a buy button and an optional watch-ad button from one price. SetData stores the price and
 * the callback, looks up ad data when an ad pays, then lets InitializeButtons choose which button
 * shows and hook up both. Ad results and presses of the buy button come back through the listeners
 * and reach the owner as a PurchaseButtonResult. The choice rests on _adPlacementData, so that
 * must be settled before InitializeButtons runs.
 */
#include "meta/widgets/purchase_button.h"

#include "ads/placements/ad_placement_data.h"
#include "ads/placements/ad_placements_manager.h"
#include "ads/screens/ads_button_widget.h"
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
        // Drops what an earlier ad price left behind; otherwise IsBuyableWithAds could still offer
        // the ad for a currency price.
        _adPlacementData = nullptr;
    }
    InitializeButtons();
    // An ad price leaves the price display untouched, as InitializeButtons hides the currency
    // button for it in either branch.
    if (!price.IsAdCost()) SetPrice(price);
}

void PurchaseButton::InitializeAdData(const std::string& placement) {
    // Cleared first, so an invalid or capped placement ends with no data instead of the previous
    // placement's.
    _adPlacementData = nullptr;
    const AdPlacementOptionsId id(placement);
    if (id.IsValid() && !AppManagers::AdPlacements().IsAdPlacementCapped(id)) {
        _adPlacementData = AppManagers::AdPlacements().GetAdPlacementData(id);
    }
    if (_purchaseByAdButton && !_adPlacementData) _purchaseByAdButton->GetObject().SetActive(false);
}

bool PurchaseButton::IsBuyableWithAds() const {
    // The cap is asked again here, since it can be reached after InitializeAdData stored the data.
    return _adPlacementData &&
           !AppManagers::AdPlacements().IsAdPlacementCapped(_adPlacementData.As<BaseAdPlacementData>());
}

void PurchaseButton::InitializeButtons() {
    if (IsBuyableWithAds() && _purchaseByAdButton) {
        _purchaseByCurrencyButton->GetObject().SetActive(false);
        _purchaseByAdButton->GetObject().SetActive(true);
        _purchaseByAdButton->Initialize(_adPlacementData, Ads::RequestType::Single);
    } else {
        // A price that only an ad pays has no buy button while no ad can be watched: the wallet would let it go free.
        _purchaseByCurrencyButton->GetObject().SetActive(!_price.IsAdCost());
        if (_purchaseByAdButton) _purchaseByAdButton->GetObject().SetActive(false);
    }
    AddButtonListeners();
}

void PurchaseButton::SetPrice(const Currency& price) {
    _priceDisplay->SetPrice(price, false);
}

void PurchaseButton::AddButtonListeners() {
    // Removing first keeps one subscription per event, however often SetData runs on the same
    // button.
    RemoveButtonListeners();
    if (_purchaseByAdButton) {
        _purchaseByAdButton->OnWatchedAdSuccess.Add(this, &PurchaseButton::OnAdWatched);
        _purchaseByAdButton->OnWatchedAdFailure.Add(this, &PurchaseButton::OnAdFailed);
    }
    _purchaseByCurrencyButton->OnClick.Add(this, &PurchaseButton::PurchaseByCurrency);
}

void PurchaseButton::RemoveButtonListeners() {
    if (_purchaseByCurrencyButton) _purchaseByCurrencyButton->OnClick.RemoveAll(this);
    if (_purchaseByAdButton) {
        _purchaseByAdButton->OnWatchedAdSuccess.RemoveAll(this);
        _purchaseByAdButton->OnWatchedAdFailure.RemoveAll(this);
    }
}

void PurchaseButton::OnAdWatched() {
    if (_callback) _callback(PurchaseButtonResult::SuccessByAd);
}

void PurchaseButton::OnAdFailed() {
    if (_purchaseByAdButton && _adPlacementData) {
        // The ad button is set up again before the owner hears of the failure, so it is ready for
        // another try when the callback runs.
        _purchaseByAdButton->Initialize(_adPlacementData, Ads::RequestType::Single);
    }
    if (_callback) _callback(PurchaseButtonResult::Failure);
}

void PurchaseButton::PurchaseByCurrency() {
    const auto& profile = AppManagers::Profiles().Current();
    if (profile && profile->Wallet->CanAfford(_price)) {
        // The price is taken before the callback, so the owner must only grant the goods and not
        // charge again.
        profile->Wallet->RemoveCurrency(_price);
        if (_callback) _callback(PurchaseButtonResult::RequestedByCurrency);
        return;
    }
    const Ref<NotEnoughCurrencySystem> notEnough = GetSystem<NotEnoughCurrencySystem>();
    // On this path the callback stays silent: the owner hears nothing of a press that the wallet
    // could not cover.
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
