#pragma once

#include "meta/shop/wallet/currency_type.h"
#include "platform/scene/component.h"

namespace Brantel {
class TextLabel;
}

namespace Brantel::Vovezur {

struct Currency;
class DetailedRewardOrigin;

/// The wallet's amount of one currency, kept up to date from its first frame; a lock holds the text still.
class IntValueWidget : public Component {
public:
    void UpdateText();
    void LockText() { _locked = true; }
    /// Shows the wallet's amount at once.
    void UnlockText();
    bool Locked() const { return _locked; }
    CurrencyType GetCurrencyType() const { return _currencyType; }
    const Ref<TextLabel>& ValueText() const { return _currencyValueText; }

private:
    DESCRIBED(IntValueWidget);

    void OnStart() override;
    void OnDestroyed() override;
    void OnCurrencyUpdated(const Currency& currency, int delta, const DetailedRewardOrigin& origin);

    CurrencyType _currencyType = CurrencyType::Coins;
    Ref<TextLabel> _currencyValueText;
    bool _locked = false;
};

}  // namespace Brantel::Vovezur
