/*
 * Starts network loads for queued ad requests and reports when an ad is there. OnStartRequest
 * first fires the request's load callback, so the provider's timer is running, and then asks the
 * network. IsRequestCompleted reads the network's own readiness, so no result is stored here.
 */
#include "ads/mediation/mediation_rewarded_ad_service.h"

#include "ads/mediation/mediation_ads.h"
#include "ads/services/ad_dispatcher.h"
#include "platform/base/describe.h"
#include "platform/base/hold.h"

namespace Brantel::Ads {

DESCRIBE(MediationRewardedAdService) {}
REGISTER_AD_CANDIDATE(MediationRewardedAdService, BaseRewardedAdService);

DESCRIBE(MediationInterstitialAdService) {}
REGISTER_AD_CANDIDATE(MediationInterstitialAdService, BaseInterstitialAdService);

void MediationRewardedAdService::OnStartRequest(AdRequest& request) {
    auto* mediation = dynamic_cast<MediationRewardedAdRequest*>(&request);
    AdMediationService& network = AdMediationService::Instance();
    // In automatic mode nothing is started, because the network fetches videos by itself and the
    // request only waits for one. A request of another type is treated the same way.
    if (mediation != nullptr && mediation->ManualAdLoadEnabled() && !network.IsRewardedVideoAvailable()) {
        if (mediation->OnManualLoadTriggered) mediation->OnManualLoadTriggered();
        network.LoadRewardedVideo();
    }
}

// The request itself is not looked at: one available video completes whichever request is asked
// about.
bool MediationRewardedAdService::IsRequestCompleted(AdRequest&) {
    return AdMediationService::Instance().IsRewardedVideoAvailable();
}

void MediationInterstitialAdService::OnStartRequest(AdRequest& request) {
    AdMediationService& network = AdMediationService::Instance();
    // An ad that is already loaded is reused. The callback is then not fired, so no load time is
    // measured for this request.
    if (network.IsInterstitialReady()) return;
    // The type and the callback only decide about timing; the load below goes ahead without them.
    if (auto* mobile = dynamic_cast<MobileInterstitialRequest*>(&request);
        mobile != nullptr && mobile->OnLoadTriggered) {
        mobile->OnLoadTriggered();
    }
    network.LoadInterstitial();
}

bool MediationInterstitialAdService::IsRequestCompleted(AdRequest&) {
    return AdMediationService::Instance().IsInterstitialReady();
}

}  // namespace Brantel::Ads
