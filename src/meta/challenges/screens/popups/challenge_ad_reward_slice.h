#pragma once

#include <functional>
#include <string>
#include <vector>

#include "meta/rewards/reward_with_fallback.h"
#include "ui/navigation/state_info.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel::Vovezur {

class AdsButtonWidget;
class BaseLocalized;
class ModularRewardWidget;
class SimpleButton;

/// The offer to multiply a tier's rewards by an ad. `Callback` runs once, with true after a watched ad and false when
/// the player takes the plain reward; leaving the popup another way answers nothing.
struct ChallengeAdrewardStateInfo final : StateInfo {
    RewardWithFallbackList Rewards;
    std::function<void(bool watchedAd)> Callback;
    int Multiplier = 1;
};

/// "ui_challenge_ad_reward_popup_view": a tier's rewards, multiplied for an ad or taken as they are.
class ChallengeAdRewardSlice final : public ComposedPopupSliceOf<ChallengeAdrewardStateInfo> {
public:
    void ClaimBasicReward();
    /// "ui.common.xmultiplier" with the multiplier.
    std::string BadgeText() const;
    /// What the ad gives: double or x-times for several rewards, the multiplied amount for one.
    std::string WatchButtonText() const;

protected:
    void OnPrepare(ChallengeAdrewardStateInfo& stateInfo) override;
    void OnDestroyed() override;

private:
    DESCRIBED(ChallengeAdRewardSlice);

    void OnAdDonePlaying();
    void Answer(bool watchedAd);

    std::vector<Ref<ModularRewardWidget>> _rewardWidgets;
    Ref<AdsButtonWidget> _adsButton;
    Ref<SimpleButton> _cancelButton;
    Ref<BaseLocalized> _watchAdText;
    Ref<BaseLocalized> _multiplierText;
    std::function<void(bool)> _callback;
    int _multiplier = 1;
    RewardWithFallbackList _rewardsWithFallback;
};

}  // namespace Brantel::Vovezur
