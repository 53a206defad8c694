/*
 * Offers the current tier's missing tokens for a price and hands the purchase to the season hunt
 * manager from the state info. OnPrepare fills in the price and reopens the button, and Skip lets
 * one purchase through at a time.
 */
#include "meta/events/season_hunt/screens/skip_season_tier_popup.h"

#include "meta/events/season_hunt/screens/season_hunt_token_image_loader.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/shop/not_enough/not_enough_currency_system.h"
#include "meta/widgets/price_display.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(SkipSeasonTierPopup) {
    FIELD(_priceDisplay);
    FIELD(_tokenImageLoader, OptionalReference());
    METHOD(Skip);
}

// The popups.

void SkipSeasonTierPopup::OnPrepare(SkipSeasonTierPopupStateInfo& info) {
    _skipping = false;
    _priceDisplay->SetPrice(info.SkipPrice, false);
    if (_tokenImageLoader) _tokenImageLoader->LoadToken();
}

void SkipSeasonTierPopup::Skip() {
    // A second press while the popup closes would pay the price again and skip the next tier as well.
    if (!_stateInfo || !_stateInfo->SeasonHuntManager || std::exchange(_skipping, true)) return;
    // Without enough funds the popup stays open and accepts another press. With another status it
    // closes and _skipping stays set until the next OnPrepare.
    _stateInfo->SeasonHuntManager->SkipCurrentTier([this](const PurchaseEventData& result) {
        if (result.Status != PurchaseStatus::InsufficientFunds) return GoBack();
        _skipping = false;
        const Ref<NotEnoughCurrencySystem> notEnough = GetSystem<NotEnoughCurrencySystem>();
        if (!notEnough) return;
        notEnough->Show(
            result.MissingCurrency.CurrencyType, result.MissingCurrency.Value,
            [](bool success) {
                // Looked up again when the player is done, as the system found earlier may be gone
                // by then.
                if (const Ref<NotEnoughCurrencySystem> system = GetSystem<NotEnoughCurrencySystem>()) {
                    system->Dismiss(true, success);
                }
            },
            true);
    });
}

}  // namespace Brantel::Vovezur
