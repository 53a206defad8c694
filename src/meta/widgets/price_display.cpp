/*
 * Shows a price in the form its currency calls for: the store's text for a real-money purchase, a
 * separate visual for an ad, or a number with an icon for game currency. The currency is
 * remembered, so that a real-money price can be filled in when the store's products arrive or the
 * display is enabled again. Text goes to the localized label if content gave one, otherwise to the
 * plain label, and the currency image likewise takes precedence over the simple icon.
 */
#include "meta/widgets/price_display.h"

#include "app/app_managers.h"
#include "core/localization/localized_texts.h"
#include "core/systems/system_provider.h"
#include "meta/rewards/visuals/ui_item_visuals_system.h"
#include "meta/shop/iap/iap_purchases_manager.h"
#include "meta/widgets/currency_image.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_helper.h"
#include "ui/translate.h"
#include "ui/ui_log.h"

namespace Brantel::Vovezur {
namespace {

/// The store's own text for a real-money price, once the store has started.
std::optional<StoreProduct> StorePrice(const Currency& currency) {
    if (!AppManagers::HasInstance()) return std::nullopt;
    return AppManagers::IAP().GetProduct(currency.GetPlatformIAPID());
}

}  // namespace

DESCRIBE(PriceDisplay) {
    // Required even beside a localized label, since ShownText reads the visible text from it.
    FIELD(_priceText);
    FIELD(_priceTextLocalized, OptionalReference());
    FIELD(_currencyIcon, OptionalReference());
    FIELD(_currencyImage, OptionalReference());
    FIELD(_buyWithAdsRoot, OptionalReference());
}

void PriceDisplay::SetPrice(const Currency& currency, bool shortenValue) {
    // Stored for every kind of price: once a game currency replaces a real-money one,
    // RefreshIAPPrice sees that and leaves the new text alone.
    _currentCurrency = currency;
    if (currency.IsIAP()) {
        SetPriceIAP(currency);
    } else if (currency.IsAdCost()) {
        SetPriceAds();
    } else {
        SetPriceGameCurrency(currency, shortenValue);
    }
}

void PriceDisplay::SetPriceIAP(const Currency& currency) {
    if (_buyWithAdsRoot) _buyWithAdsRoot->SetActive(false);
    _currentCurrency = currency;
    SetIconVisible(false);
    const std::optional<StoreProduct> product = StorePrice(currency);
    // A product that the store lists without its price text yet would leave the button blank: it reads as the buy
    // text until the store's price arrives.
    if (product && !product->priceText.empty()) {
        SetTextUnlocalized(product->priceText);
    } else {
        SetTextLocalized(&PriceDisplay::GetBuyText);
    }
}

void PriceDisplay::OnEnabled() {
    if (!AppManagers::HasInstance()) return;
    AppManagers::IAP().OnProductsFetched.Add(this, &PriceDisplay::RefreshIAPPrice);
    // A display that was hidden when the store answered missed the event, and would keep "ui.city.buy" for a price
    // that the store now has.
    RefreshIAPPrice();
}

void PriceDisplay::OnDisabled() {
    if (AppManagers::HasInstance()) AppManagers::IAP().OnProductsFetched.RemoveAll(this);
}

void PriceDisplay::RefreshIAPPrice() {
    if (!_currentCurrency.IsIAP()) return;
    const std::optional<StoreProduct> product = StorePrice(_currentCurrency);
    // The text is replaced only by a price that is present and differs from what is shown, so an
    // empty answer from the store cannot wipe the label and an unchanged one causes no rewrite.
    if (product && !product->priceText.empty() && product->priceText != ShownText()) {
        SetTextUnlocalized(product->priceText);
    }
}

void PriceDisplay::SetPriceAds() {
    if (!_buyWithAdsRoot) {
        UiLog().Error("Trying to show an ads price, but not visual root has been assigned");
        return;
    }
    _buyWithAdsRoot->SetActive(true);
    // The ad visual stands in for the price, so text and icon are cleared. The other kinds of
    // price switch the visual off again.
    HidePrice();
}

void PriceDisplay::SetPriceGameCurrency(const Currency& currency, bool shortenValue) {
    if (_buyWithAdsRoot) _buyWithAdsRoot->SetActive(false);
    // A price of 0 reads as the free text, and SetCurrencyIcon hides the icon for it; 500 shows
    // its number, shortened on request, with the icon.
    if (currency.Value != 0) {
        SetTextUnlocalized(shortenValue ? LocalizationHelper::ShortenValue(currency.Value)
                                        : LocalizationExtensions::ToFormattedNumber(currency.Value));
    } else {
        SetTextLocalized(&PriceDisplay::GetFreeText);
    }
    SetCurrencyIcon(currency);
}

void PriceDisplay::SetTokenPrice(const Currency& currency, int currentTokens, std::string_view format) {
    // The format gets the tokens held as {0} and the price as {1}: with "{0}/{1}", 3 tokens and a
    // price of 10 read "3/10".
    SetTextUnlocalized(Format(format, currentTokens, currency.Value));
    SetCurrencyIcon(currency);
}

void PriceDisplay::ForcePriceText(std::function<std::string()> priceText, bool showIcon) {
    if (_buyWithAdsRoot) _buyWithAdsRoot->SetActive(false);
    SetTextLocalized(std::move(priceText));
    SetIconVisible(showIcon);
}

void PriceDisplay::HidePrice() {
    SetTextUnlocalized("");
    SetIconVisible(false);
}

void PriceDisplay::SetTextUnlocalized(std::string text) {
    if (_priceTextLocalized) {
        _lastPriceText = std::move(text);
        // The localized label takes a callable, not a string. It reads the stored text when it
        // runs, so it returns the latest one, and it gives an empty text if the display's
        // reference is null by then.
        _priceTextLocalized->SetText([self = Ref(this)] { return self ? self->GetLastPriceText() : std::string(); });
    } else {
        _priceText->SetText(text);
    }
}

void PriceDisplay::SetTextLocalized(std::function<std::string()> text) {
    if (_priceTextLocalized) {
        _priceTextLocalized->SetText(std::move(text));
    } else {
        // The plain label cannot ask again, so the callable runs once here and its result stays;
        // an empty callable gives an empty text.
        _priceText->SetText(text ? text() : std::string());
    }
}

void PriceDisplay::SetCurrencyIcon(const Currency& currency) {
    // This order matches SetIconVisible: both prefer the image, so the element that gets the art
    // is the one switched on or off.
    if (_currencyImage) {
        SetCurrencyImage(currency);
        return;
    }
    if (!_currencyIcon) return;
    if (currency.Value == 0) {
        SetIconVisible(false);
        return;
    }
    // Looked up at first need and then kept; while the lookup finds nothing, the next price tries
    // again.
    if (!_itemVisuals) _itemVisuals = GetSystem<UIItemVisualsSystem>();
    // Without the visuals, as in a scene that has none, the icon that content drew stays.
    if (_itemVisuals) {
        const Shared<Sprite> icon = _itemVisuals->GetCurrencyIcon(currency.CurrencyType);
        // A currency without art shows no icon, rather than a blank square.
        _currencyIcon->SetSprite(icon);
        SetIconVisible(icon != nullptr);
        return;
    }
    SetIconVisible(true);
}

void PriceDisplay::SetCurrencyImage(const Currency& currency) {
    if (!_currencyImage) return;
    // Cleanup comes before the check for 0, so a price that becomes free also drops the image's
    // earlier state.
    _currencyImage->Cleanup();
    if (currency.Value == 0) {
        SetIconVisible(false);
        return;
    }
    _currencyImage->SetCurrency(currency.CurrencyType);
    // A currency without art would show as a blank square beside its amount.
    SetIconVisible(_currencyImage->GetSprite() != nullptr);
}

void PriceDisplay::SetIconVisible(bool visible) {
    // With both present the simple icon is left untouched; with neither the call does nothing.
    if (_currencyImage) {
        _currencyImage->GetObject().SetActive(visible);
    } else if (_currencyIcon) {
        _currencyIcon->GetObject().SetActive(visible);
    }
}

std::string PriceDisplay::GetFreeText() {
    return LocalizationHelper::GetStoreText(kFreeTextId);
}

std::string PriceDisplay::GetBuyText() {
    return Translate(kBuyKey);
}

std::string PriceDisplay::ShownText() const {
    return _priceText->Text();
}

}  // namespace Brantel::Vovezur
