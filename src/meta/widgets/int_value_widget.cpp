/*
 * Shows the wallet's amount of one currency as formatted text, written at start and again when the
 * wallet reports a change in that currency. While locked, reported changes are dropped, not
 * queued: unlocking reads the wallet's total afresh, so they still show then.
 */
#include "meta/widgets/int_value_widget.h"

#include "app/app_managers.h"
#include "meta/shop/wallet/currency.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "privacy/localization/localization_helper.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {

DESCRIBE(IntValueWidget) {
    FIELD(_currencyType);
    FIELD(_currencyValueText);
}

void IntValueWidget::OnStart() {
    UpdateText();
    if (const auto& profile = AppManagers::Profiles().Current()) {
        profile->Wallet->OnCurrencyUpdated.Add(this, &IntValueWidget::OnCurrencyUpdated);
    }
}

void IntValueWidget::OnDestroyed() {
    if (const auto& profile = AppManagers::Profiles().Current()) profile->Wallet->OnCurrencyUpdated.RemoveAll(this);
}

void IntValueWidget::UpdateText() {
    const auto& profile = AppManagers::Profiles().Current();
    // Without a current profile the label reads as a formatted 0.
    const int amount = profile ? profile->Wallet->GetCurrency(_currencyType) : 0;
    _currencyValueText->SetText(LocalizationExtensions::ToFormattedNumber(amount));
}

void IntValueWidget::UnlockText() {
    _locked = false;
    UpdateText();
}

void IntValueWidget::OnCurrencyUpdated(const Currency& currency, int /*delta*/,
                                       const DetailedRewardOrigin& /*origin*/) {
    // The lock is checked here alone; a direct UpdateText call rewrites the text even while
    // locked.
    if (!_locked && currency.CurrencyType == _currencyType) UpdateText();
}

}  // namespace Brantel::Vovezur
