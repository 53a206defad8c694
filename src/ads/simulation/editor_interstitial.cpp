/*
 * Sets up the generic simulated ad as an interstitial by choosing its panel and the base class
 * hooks to call.
 */
#include "ads/simulation/editor_interstitial.h"

namespace Brantel::Ads {

// The open delay is fixed at 0 and a failed watch stays up until closed. OnSuccess gets no handler
// here, so finished and failed watches both reach the listener simply as shown and closed.
EditorInterstitial::EditorInterstitial(Log logger, Ref<IInterstitialListener> listener, std::string placementName,
                                       float duration, float closeDelay, float failureRate, int adCanvasSortOrder,
                                       std::function<void()> onAdShown, std::function<void()> onAdClosed)
    : EditorAdObject(std::move(logger), std::move(listener), std::move(placementName),
                     std::make_unique<EditorAd>(duration, failureRate, 0, closeDelay, WatchFailureType::ManualClose,
                                                Color(1, 0, 1, 0.8f), "Interstitial", adCanvasSortOrder),
                     &AbstractInterstitial::OnInterstitialShown, &AbstractInterstitial::OnInterstitialClosed,
                     std::move(onAdShown), std::move(onAdClosed)) {}

}  // namespace Brantel::Ads
