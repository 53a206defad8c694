/*
 * Sets up the generic simulated ad as a rewarded one and adds the reward report that an
 * interstitial does without.
 */
#include "ads/simulation/editor_rewarded_ad.h"

namespace Brantel::Ads {

EditorRewardedAd::EditorRewardedAd(Log logger, Ref<IRewardedAdListener> listener, std::string placementName,
                                   float duration, float openDelay, float closeDelay, float failureRate,
                                   WatchFailureType failureType, int adCanvasSortOrder, std::function<void()> onAdShown,
                                   std::function<void()> onAdClosed)
    : EditorAdObject(std::move(logger), std::move(listener), std::move(placementName),
                     std::make_unique<EditorAd>(duration, failureRate, openDelay, closeDelay, failureType,
                                                Color(0, 0, 1, 0.8f), "RewardedVideo", adCanvasSortOrder),
                     &AbstractRewardedAd::OnRewardedAdShown, &AbstractRewardedAd::OnRewardedAdClosed,
                     std::move(onAdShown), std::move(onAdClosed)) {
    // OnSuccess is raised once the countdown has ended and the failure roll has passed, while the
    // panel is still up, so the reward precedes OnClosed. Closing early or failing gives none. The
    // reward is the same fixed placement whatever placement name the ad was built with.
    _ad->OnSuccess.Add(_ad.get(), [this] { OnRewardedAdSuccess(Placement("editor_rewarded_ad", "editor_reward", 1)); });
}

}  // namespace Brantel::Ads
