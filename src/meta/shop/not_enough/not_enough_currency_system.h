#pragma once

#include <functional>

#include "core/systems/scene_systems.h"
#include "meta/shop/wallet/currency_type.h"
#include "ui/navigation/state_info.h"
#include "ui/popups/popup_base_state_info.h"

namespace Brantel::Vovezur {

struct ProductData;

/// What a popup for a missing currency knows: what the player wanted, how much is missing, and whom to tell.
struct NotEnoughCurrencyStateInfo : UIPopupBaseStateInfo {
    Shared<ProductData> Product;
    int AmountNeeded = 0;
    Vovezur::CurrencyType CurrencyType = Vovezur::CurrencyType::None;
    /// Told whether the missing amount was got; none to have the popup dismiss itself.
    std::function<void(bool)> Callback;
    bool DismissWhenClosing = false;
    bool ShouldShowRewardScreen = false;
};

/// Opens the popup that sells a missing currency: packs of coins or keys from the shop's layout, or the single
/// boosters and the token box for the other currencies. It pauses a running game for the latter, until `Dismiss`.
/// Reached with `GetSystem<NotEnoughCurrencySystem>()`.
class NotEnoughCurrencySystem : public BaseThemeSystem<NotEnoughCurrencySystem> {
public:
    using Callback = std::function<void(bool)>;

    virtual void Show(CurrencyType type, int amountNeeded, Shared<ProductData> product, Callback callback,
                      bool showRewardPopup) = 0;
    void ShowWithProduct(CurrencyType type, int amountNeeded, Shared<ProductData> product, bool showRewardScreen,
                         Callback callback) {
        Show(type, amountNeeded, std::move(product), std::move(callback), showRewardScreen);
    }
    void Show(CurrencyType type, Callback callback, bool showRewardPopup) {
        Show(type, 1, nullptr, std::move(callback), showRewardPopup);
    }
    void Show(CurrencyType type, int amountNeeded, Callback callback, bool showRewardPopup) {
        Show(type, amountNeeded, nullptr, std::move(callback), showRewardPopup);
    }
    virtual void Dismiss(bool unpause, bool goBack) = 0;
};

class SharedNotEnoughCurrencySystem final : public NotEnoughCurrencySystem {
public:
    static constexpr auto CoinsOrKeysView = "ui_not_enough_coins_or_keys_view";
    static constexpr auto OtherCurrencyView = "ui_not_enough_other_currency_view";
    static constexpr auto EventCoinsView = "ui_not_enough_event_coins_view";
    static constexpr auto EventCoinsCurrencyView = "ui_not_enough_event_coins_currency_view";

    void Setup() override { _isPausedByThis = false; }
    using NotEnoughCurrencySystem::Show;
    void Show(CurrencyType type, int amountNeeded, Shared<ProductData> product, Callback callback,
              bool showRewardPopup) override;
    void Dismiss(bool unpause, bool goBack) override;
    bool IsPausedByThis() const { return _isPausedByThis; }

private:
    bool _isPausedByThis = false;
};

}  // namespace Brantel::Vovezur
