#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "meta/shop/wallet/currency.h"
#include "platform/scene/component.h"

namespace Brantel {
class Image;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BaseLocalized;
class CurrencyImage;
class UIItemVisualsSystem;

/// The price on a button: the store's text of a real-money product, the watch-an-ad look, an amount with its
/// currency's icon ("free" for nothing), or a text that the caller forces.
class PriceDisplay : public Component {
public:
    static constexpr auto kFreeTextId = "free";
    static constexpr auto kBuyKey = "ui.city.buy";

    /// A `None` price with an ad placement is an ad; without one, an amount of no currency.
    void SetPrice(const Currency& currency, bool shortenValue = false);
    /// `format` has {0} for what the player holds and {1} for the price.
    void SetTokenPrice(const Currency& currency, int currentTokens, std::string_view format);
    void ForcePriceText(std::function<std::string()> priceText, bool showIcon);
    void HidePrice();
    void SetPriceIAP(const Currency& currency);
    void SetPriceAds();
    void SetPriceGameCurrency(const Currency& currency, bool shortenValue);
    void SetCurrencyIcon(const Currency& currency);
    void SetCurrencyImage(const Currency& currency);
    void SetIconVisible(bool visible);
    /// Puts the store's text in place of the buy text once the store knows the product.
    void RefreshIAPPrice();
    void SetTextUnlocalized(std::string text);
    void SetTextLocalized(std::function<std::string()> text);
    static std::string GetFreeText();
    static std::string GetBuyText();
    const std::string& GetLastPriceText() const { return _lastPriceText; }
    /// What the label shows now.
    std::string ShownText() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    DESCRIBED(PriceDisplay);

    Ref<TextLabel> _priceText;
    Ref<BaseLocalized> _priceTextLocalized;
    Ref<Image> _currencyIcon;
    /// Takes the place of the plain icon when set.
    Ref<CurrencyImage> _currencyImage;
    Ref<SceneObject> _buyWithAdsRoot;
    Ref<UIItemVisualsSystem> _itemVisuals;
    Currency _currentCurrency;
    std::string _lastPriceText;
};

}  // namespace Brantel::Vovezur
