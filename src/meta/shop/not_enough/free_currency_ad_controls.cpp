#include "meta/shop/not_enough/free_currency_ad_controls.h"

#include "ads/placements/ad_placements_manager.h"
#include "app/app_managers.h"
#include "core/localization/localized_texts.h"
#include "meta/rewards/reward_item_data.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "privacy/localization/localization_helper.h"

namespace Brantel::Vovezur {

DESCRIBE(FreeCoinsAdWatchingControl) {}

DESCRIBE(DailyKeysAdWatchingControl) {
    FIELD(_subHeadlineText, OptionalReference());
}

void DailyKeysAdWatchingControl::UpdateVisuals() {
    RewardedAdWatchingControl::UpdateVisuals();
    if (!_subHeadlineText) return;
    // Without a reward for the placement the text reads no keys, where reading its amount would follow a null.
    const int amount = Reward ? Reward->Value : 0;
    _subHeadlineText->SetText(
        [amount] { return LocalizationHelper::GetCurrencyRewardText(CurrencyType::Keys, amount); });
}

void DailyKeysAdWatchingControl::WatchAdButton_OnWatchedAdSuccess() {
    // The reward was taken before the daily video moves on to its next one.
    AppManagers::AdPlacements().HandleDailyVideoWatchedSuccessfully();
    RewardedAdWatchingControl::WatchAdButton_OnWatchedAdSuccess();
}

}  // namespace Brantel::Vovezur
