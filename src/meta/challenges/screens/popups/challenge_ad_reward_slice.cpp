/*
 * Preparing the slice copies the offer out of the state info, wires the ad and cancel buttons and
 * fills the reward widgets. Both buttons end in the same answer step, which differs only in the
 * flag it passes to the callback. The two texts are computed on demand from the stored multiplier
 * and rewards.
 */
#include "meta/challenges/screens/popups/challenge_ad_reward_slice.h"

#include <algorithm>

#include "ads/placements/ad_placement_options_id.h"
#include "ads/placements/ad_placements_manager.h"
#include "ads/screens/ads_button_widget.h"
#include "app/app_managers.h"
#include "core/localization/localized_texts.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "privacy/localization/localization_manager.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE(ChallengeAdRewardSlice) {
    FIELD(_rewardWidgets);
    FIELD(_adsButton);
    FIELD(_cancelButton);
    FIELD(_watchAdText, OptionalReference());
    FIELD(_multiplierText, OptionalReference());
    METHOD(ClaimBasicReward);
}

// Ad multiplier offer

void ChallengeAdRewardSlice::OnPrepare(ChallengeAdrewardStateInfo& stateInfo) {
    _adsButton->Initialize(AppManagers::AdPlacements().GetAdPlacementData(AdPlacementOptionsId::ChallengeRewardDoubler),
                           Ads::RequestType::Single);
    // Removing before adding keeps one subscription per button when the slice is prepared more
    // than once; otherwise one tap would be handled several times.
    _adsButton->OnWatchedAdSuccess.RemoveAll(this);
    _adsButton->OnWatchedAdSuccess.Add(this, &ChallengeAdRewardSlice::OnAdDonePlaying);
    _cancelButton->OnClick.RemoveAll(this);
    _cancelButton->OnClick.Add(this, &ChallengeAdRewardSlice::ClaimBasicReward);
    _callback = stateInfo.Callback;
    _multiplier = stateInfo.Multiplier;
    _rewardsWithFallback = stateInfo.Rewards;
    // The text lambdas hold a reference they can test, not a bare this, and give an empty string
    // once the slice is gone. They read _multiplier and _rewardsWithFallback, which is why both
    // are assigned above.
    const Ref<const ChallengeAdRewardSlice> self(this);
    if (_watchAdText) _watchAdText->SetText([self] { return self ? self->WatchButtonText() : std::string(); });
    if (_multiplierText) _multiplierText->SetText([self] { return self ? self->BadgeText() : std::string(); });
    // The smaller count keeps the index inside both lists: with 2 rewards and 3 widgets, only
    // widgets 0 and 1 are touched.
    const std::size_t shown = std::min(_rewardsWithFallback.size(), _rewardWidgets.size());
    for (std::size_t i = 0; i < shown; ++i) {
        if (!_rewardWidgets[i]) continue;
        _rewardWidgets[i]->GetObject().SetActive(true);
        _rewardWidgets[i]->SetData(AppManagers::Rewards().GetAvailableReward(*_rewardsWithFallback[i]));
    }
}

void ChallengeAdRewardSlice::OnDestroyed() {
    if (_adsButton) _adsButton->OnWatchedAdSuccess.RemoveAll(this);
    if (_cancelButton) _cancelButton->OnClick.RemoveAll(this);
    ComposedPopupSliceOf::OnDestroyed();
}

std::string ChallengeAdRewardSlice::BadgeText() const {
    return AppManagers::Localization().FormatString("ui.common.xmultiplier", _multiplier);
}

// Three rewards at multiplier 2 give the "double" text, and at multiplier 3 the variable one with
// 3. A single reward of 50 at multiplier 3 gives the amount, 150.
std::string ChallengeAdRewardSlice::WatchButtonText() const {
    const LocalizationManager& localization = AppManagers::Localization();
    if (_rewardsWithFallback.size() >= 2) {
        if (_multiplier == 2) return Translate("ui.rewardDetails.getDoubleMultiplier");
        return localization.FormatString("ui.common.getVariableX", _multiplier);
    }
    // Must come before front(), which is undefined on an empty list.
    if (_rewardsWithFallback.empty()) return {};
    const Shared<RewardItemData> reward = AppManagers::Rewards().GetAvailableReward(*_rewardsWithFallback.front());
    // Widened before multiplying, so a large value times the multiplier doesn't overflow an int. A
    // reward that can't be resolved counts as 0.
    const int64_t value = reward ? static_cast<int64_t>(reward->Value) * _multiplier : 0;
    return localization.FormatString("ui.rewardDetails.getHighMultiplier", value);
}

void ChallengeAdRewardSlice::OnAdDonePlaying() {
    Answer(true);
}

void ChallengeAdRewardSlice::ClaimBasicReward() {
    Answer(false);
}

void ChallengeAdRewardSlice::Answer(bool watchedAd) {
    // One answer at most: the popup closes first, then the tier is claimed.
    std::function<void(bool)> callback = std::exchange(_callback, nullptr);
    NavigationManager::Instance().GoBack();
    if (callback) callback(watchedAd);
}

}  // namespace Brantel::Vovezur
