#pragma once

#include <functional>

#include "meta/shop/wallet/currency.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class AdsButtonWidget;
class ButtonBase;
struct AdPlacementData;
class PriceDisplay;

enum class PurchaseButtonResult { Default = 0, Failure = 1, SuccessByAd = 2, RequestedByCurrency = 3 };

/// A price with a buy button and a watch-ad button; it takes the price from the wallet itself and tells its owner
/// what happened through one callback.
class PurchaseButton : public Component {
public:
    using Callback = std::function<void(PurchaseButtonResult)>;

    void SetData(const Currency& price, Callback callback);
    void InitializeAdData(const std::string& placement);
    virtual void InitializeButtons();
    bool IsBuyableWithAds() const;
    virtual void SetPrice(const Currency& price);
    void AddButtonListeners();
    void RemoveButtonListeners();
    /// What the buy button does when pressed.
    void PurchaseByCurrency();

protected:
    Ref<PriceDisplay> _priceDisplay;

private:
    DESCRIBED(PurchaseButton);

    void OnDestroyed() override { RemoveButtonListeners(); }

    Ref<ButtonBase> _purchaseByCurrencyButton;
    void OnAdWatched();
    void OnAdFailed();

    Ref<AdsButtonWidget> _purchaseByAdButton;
    /// The placement whose ad pays the price, while one may be watched.
    Shared<AdPlacementData> _adPlacementData;
    Callback _callback;
    Currency _price;
};

}  // namespace Brantel::Vovezur
