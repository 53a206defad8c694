/*
 * Turns a tap on a challenge tier's button into a tooltip, an ad or a claim. ButtonClicked
 * switches on the state in the shared tier data, and two virtual methods, one for the text key and
 * one for the unclaimed tap, let a subclass vary the outcome. In the ad variant each way of
 * claiming leads through OnAdDonePlaying, which ends in the base handler and so in the owner's
 * callback. The tooltip id is kept between taps, so that a later tap or the widget's destruction
 * can hide what was shown.
 */
#include "meta/challenges/screens/tiers/base_challenge_reward_widget.h"

#include "ads/screens/ads_button_widget.h"
#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/model/reward_tier_data.h"
#include "meta/challenges/screens/popups/challenge_ad_reward_slice.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/tooltips/generic_tooltips.h"
#include "ui/tooltips/tooltip_data.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

DESCRIBE(BaseChallengeRewardWidget) {
    FIELD(_tooltipAnchorPoint, OptionalReference());
    METHOD(ButtonClicked);
}

DESCRIBE(AdEnabledChallengeTierWidget) {
    FIELD(_adsRoot, OptionalReference());
    FIELD(_adsButton, OptionalReference());
}

void BaseChallengeRewardWidget::ButtonClicked() {
    if (!_rewardTier) return;
    switch (_rewardTier->State) {
        case RewardState::Locked:
            HandleLockedClicked();
            break;
        // A tier whose ad has been seen still waits to be claimed, so both states share one
        // handler; the default branch makes a tap on a claimed tier do nothing.
        case RewardState::Unclaimed:
        case RewardState::Unclaimed_AdSeen:
            HandleUnclaimedClicked();
            break;
        default:
            break;
    }
}

void BaseChallengeRewardWidget::HandleLockedClicked() {
    if (!_tooltipAnchorPoint) return;
    const Shared<GenericTooltipData> data = GenericTooltip::CreateData(
        [self = Ref<const BaseChallengeRewardWidget>(this)] { return self ? self->GetTooltipText() : std::string(); },
        TooltipArrowAnchor::BottomCenter);
    TooltipManager& tooltips = AppManagers::Tooltips();
    // Another tap would stack a second tooltip on the first, and only the newest id is kept, so the older one
    // could never be hidden when the widget goes.
    if (_tooltipInstanceId > 0) tooltips.HideTooltip(_tooltipInstanceId);
    // ForceShowTooltip may give no id. The 0 stored then means that no tooltip is up, which is why
    // the hide calls ask for an id above 0.
    _tooltipInstanceId =
        tooltips.ForceShowTooltip(TooltipIdentifier::GenericDismissable, _tooltipAnchorPoint, _tooltipContainer, data)
            .value_or(0);
}

std::string BaseChallengeRewardWidget::GetTooltipText() const {
    if (!_rewardTier) return {};
    switch (_rewardTier->State) {
        case RewardState::Locked:
            return AppManagers::Localization().FormatString(
                GetTooltipTextKey(), LocalizationExtensions::ToFormattedNumber(_rewardTier->RequiredScore));
        case RewardState::Claimed:
            return Translate("ui.common.yougot");
        default:
            return {};
    }
}

void BaseChallengeRewardWidget::HandleUnclaimedClicked() {
    EventProvider::Audio_UnlockTier.DispatchEvent();
    if (_callback) _callback(_tierIndex);
}

void BaseChallengeRewardWidget::OnDestroyed() {
    // The managers can be gone before the widget, so their existence is tested before the tooltip
    // manager is asked for.
    if (_tooltipInstanceId > 0 && AppManagers::HasInstance()) AppManagers::Tooltips().HideTooltip(_tooltipInstanceId);
    _tooltipInstanceId = 0;
}

void AdEnabledChallengeTierWidget::OnCreated() {
    if (_adsButton) _adsButton->OnWatchedAdSuccess.Add(this, &AdEnabledChallengeTierWidget::OnAdDonePlaying);
}

void AdEnabledChallengeTierWidget::OnDestroyed() {
    // Must name the same object and method as the Add in OnCreated, or the button would keep a
    // listener to a destroyed widget.
    if (_adsButton) _adsButton->OnWatchedAdSuccess.Remove(this, &AdEnabledChallengeTierWidget::OnAdDonePlaying);
    BaseChallengeRewardWidget::OnDestroyed();
}

std::string AdEnabledChallengeTierWidget::GetTooltipTextKey() const {
    return LocalizationHelper::GetChallengeRewardDescription(_challengeInstance ? _challengeInstance->ChallengeID : "",
                                                             _rewardTier && _rewardTier->MustWatchAdToClaim());
}

// Relies on ButtonClicked having checked _rewardTier. A tier without an ad is claimed at once, one
// that needs an ad starts it, and the rest open the popup.
void AdEnabledChallengeTierWidget::HandleUnclaimedClicked() {
    if (!_rewardTier->AdRequired) return OnAdDonePlaying();
    if (_rewardTier->MustWatchAdToClaim()) {
        // Nothing is claimed here: the claim follows when the button reports a watched ad through
        // OnWatchedAdSuccess. An ad that isn't finished leaves the tier unclaimed.
        if (_adsButton) _adsButton->FakeClick();
        return;
    }
    auto info = MakeShared<ChallengeAdrewardStateInfo>();
    info->Multiplier = _rewardTier->OptionalMultiplier;
    info->Rewards = _rewardTier->Rewards;
    info->Callback = [self = Ref<AdEnabledChallengeTierWidget>(this)](bool watchedAd) {
        if (!self) return;
        // Set before the claim, so that the owner's callback, which runs inside OnAdDonePlaying,
        // already finds the player's choice on the tier.
        self->_rewardTier->ClaimedWithOptionalMultiplier = watchedAd;
        self->OnAdDonePlaying();
    };
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiChallengeAdRewardPopupView, info);
}

void AdEnabledChallengeTierWidget::OnAdDonePlaying() {
    if (_adsRoot) _adsRoot->SetActive(false);
    // The call names the base class on purpose. A virtual call would land in this class's
    // override, which for a tier without an ad calls OnAdDonePlaying again and would never end.
    BaseChallengeRewardWidget::HandleUnclaimedClicked();
}

}  // namespace Brantel::Vovezur
