/*
 * Declares the rewarded form of the simulated ad and the request type that carries its settings.
 */
#pragma once

#include "ads/simulation/editor_ad.h"
#include "ads/simulation/editor_ad_configuration.h"

namespace Brantel::Ads {

class EditorRewardedAd final : public EditorAdObject<AbstractRewardedAd> {
public:
    // Takes an open delay and a failure type, which the interstitial fixes itself; the three
    // floats after the duration are easy to transpose unnoticed.
    EditorRewardedAd(Log logger, Ref<IRewardedAdListener> listener, std::string placementName, float duration,
                     float openDelay, float closeDelay, float failureRate, WatchFailureType failureType,
                     int adCanvasSortOrder, std::function<void()> onAdShown, std::function<void()> onAdClosed);
};

using EditorRewardedAdRequest = EditorAdRequest<EditorRewardedAdRequestConfiguration>;

}  // namespace Brantel::Ads
