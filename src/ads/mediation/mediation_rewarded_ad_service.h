/*
 * Declares the two services that connect the request queue to the mediation network, one per ad
 * kind. Each starts a load when a request begins and answers from the network's state whether it
 * is done. Neither keeps data of its own.
 */
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "ads/objects/interstitial.h"
#include "ads/objects/rewarded_ad.h"
#include "ads/services/ad_request.h"
#include "ads/services/ad_service.h"

namespace Brantel::Ads {

/// Loads rewarded videos through the network for the request queue.
class MediationRewardedAdService final : public BaseRewardedAdService {
public:
    // Valid without any condition, so configuration plays no part in this answer.
    bool IsValidInstance() override { return true; }

protected:
    void OnStartRequest(AdRequest& request) override;
    bool IsRequestCompleted(AdRequest& request) override;
    std::string ClassName() const override { return "MediationRewardedAdService"; }
};

class MediationInterstitialAdService final : public BaseInterstitialAdService {
public:
    bool IsValidInstance() override { return true; }

protected:
    void OnStartRequest(AdRequest& request) override;
    // True as soon as the network has an interstitial ready, whichever request caused the load.
    bool IsRequestCompleted(AdRequest& request) override;
    std::string ClassName() const override { return "MediationInterstitialAdService"; }
};

}  // namespace Brantel::Ads
