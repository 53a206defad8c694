#pragma once

#include "meta/shop/wallet/currency_type.h"
#include "meta/widgets/dynamic_image.h"

namespace Brantel {
class Sprite;
}

namespace Brantel::Vovezur {

/// The icon of a currency, or of the pack that holds an amount of it, kept up to date when the currency's art loads.
/// Content sets a currency; one that code sets stands until `Cleanup`.
class CurrencyImage : public DynamicImage {
public:
    void SetCurrency(CurrencyType type);
    void SetCurrencyAsPack(CurrencyType type, int value);
    void SetCurrencyInternal(CurrencyType type);
    /// Shows this sprite over whatever the currency gives, which it keeps.
    void ForceSetSprite(const Shared<Sprite>& sprite);
    /// Goes back to content's currency; the image shows nothing until the next refresh.
    void Cleanup();
    Shared<Sprite> GetSprite() const;
    CurrencyType Type() const { return _currencyType; }

private:
    DESCRIBED(CurrencyImage);

    void OnCreated() override { _contentCurrencyType = _currencyType; }
    void OnEnabled() override;
    void OnDisabled() override;
    void Refresh();
    void OnCurrencyVisualsRefreshed(CurrencyType type);

    CurrencyType _currencyType = CurrencyType::None;
    CurrencyType _contentCurrencyType = CurrencyType::None;
    bool _usePackIcon = false;
    int _packValue = 0;
};

}  // namespace Brantel::Vovezur
