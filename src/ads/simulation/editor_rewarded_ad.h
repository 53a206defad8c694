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

class EditorRewardedAd final : public AbstractRewardedAd {
public:
    EditorRewardedAd(Log logger, Ref<IRewardedAdListener> listener, std::string placementName, float duration,
                     float openDelay, float closeDelay, float failureRate, WatchFailureType failureType,
                     int adCanvasSortOrder, std::function<void()> onAdShown, std::function<void()> onAdClosed);

    void Dispose() override {}
    EditorAd& Panel() { return *_ad; }

private:
    void PresentAd() override;

    std::unique_ptr<EditorAd> _ad;
    std::function<void()> _onAdShown;
    std::function<void()> _onAdClosed;
};

/// The simulated ads' requests, which take their time-out from their configuration.
class EditorRewardedAdRequest final : public AdRequest {
public:
    EditorRewardedAdRequest(std::string placementName, AdResponseCallback callback,
                            std::optional<CancellationTokenSource> tokenSource, RequestType type, int retries,
                            EditorRewardedAdRequestConfiguration configuration)
        : AdRequest(std::move(placementName), std::move(callback), std::move(tokenSource), retries,
                    configuration.RequestTimeout, type),
          Configuration(std::move(configuration)) {}

    std::function<void()> OnLoadTriggered;
    EditorRewardedAdRequestConfiguration Configuration;
};

}  // namespace Brantel::Ads
