#pragma once

#include <functional>
#include <string>

#include "ads/configuration/ad_configuration.h"
#include "ads/data/ad_records.h"
#include "ads/objects/interstitial.h"
#include "ads/objects/rewarded_ad.h"
#include "ads/services/ad_request.h"
#include "ads/simulation/editor_ad.h"
#include "ads/simulation/editor_ad_configuration.h"

namespace Brantel::Ads {

class EditorInterstitial final : public AbstractInterstitial {
public:
    EditorInterstitial(Log logger, Ref<IInterstitialListener> listener, std::string placementName, float duration,
                       float closeDelay, float failureRate, int adCanvasSortOrder, std::function<void()> onAdShown,
                       std::function<void()> onAdClosed);

    void Dispose() override {}
    EditorAd& Panel() { return *_ad; }

private:
    void PresentAd() override;

    std::unique_ptr<EditorAd> _ad;
    std::function<void()> _onAdShown;
    std::function<void()> _onAdClosed;
};

class EditorInterstitialRequest final : public AdRequest {
public:
    EditorInterstitialRequest(std::string placementName, AdResponseCallback callback,
                              std::optional<CancellationTokenSource> tokenSource, RequestType type, int retries,
                              EditorInterstitialRequestConfiguration configuration)
        : AdRequest(std::move(placementName), std::move(callback), std::move(tokenSource), retries,
                    configuration.RequestTimeout, type),
          Configuration(std::move(configuration)) {}

    std::function<void()> OnLoadTriggered;
    EditorInterstitialRequestConfiguration Configuration;
};

}  // namespace Brantel::Ads
