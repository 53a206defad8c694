#pragma once

#include "meta/shop/wallet/currency.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel::Vovezur {

class ISeasonHuntManager;
class PriceDisplay;
class SeasonHuntTokenImageLoader;

/// The price of the current tier's missing tokens, and whom to ask.
struct SkipSeasonTierPopupStateInfo : StateInfo {
    Currency SkipPrice;
    ISeasonHuntManager* SeasonHuntManager = nullptr;
};

/// Buys the current tier's missing tokens.
class SkipSeasonTierPopup final : public ComposedPopupSliceOf<SkipSeasonTierPopupStateInfo> {
public:
    void Skip();

private:
    DESCRIBED(SkipSeasonTierPopup);

    void OnPrepare(SkipSeasonTierPopupStateInfo& info) override;

    Ref<PriceDisplay> _priceDisplay;
    Ref<SeasonHuntTokenImageLoader> _tokenImageLoader;
    /// Set from the tap until the skip's result: a second tap while the popup closes would buy a second skip, and
    /// pay its price, for the tier after the one the player chose.
    bool _skipping = false;
};

}  // namespace Brantel::Vovezur
