/*
 * Declares the interstitial form of the simulated ad and the request type that carries its
 * settings.
 */
#pragma once

#include "ads/simulation/editor_ad.h"
#include "ads/simulation/editor_ad_configuration.h"

namespace Brantel::Ads {

class EditorInterstitial final : public EditorAdObject<AbstractInterstitial> {
public:
    // The close delay comes before the failure rate here, the reverse of EditorAd's order; both
    // are floats, so a swap would compile.
    EditorInterstitial(Log logger, Ref<IInterstitialListener> listener, std::string placementName, float duration,
                       float closeDelay, float failureRate, int adCanvasSortOrder, std::function<void()> onAdShown,
                       std::function<void()> onAdClosed);
};

using EditorInterstitialRequest = EditorAdRequest<EditorInterstitialRequestConfiguration>;

}  // namespace Brantel::Ads
