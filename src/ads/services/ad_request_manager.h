#pragma once

#include <functional>
#include <memory>

#include "ads/provider/ad_notification.h"
#include "ads/services/ad_dispatcher.h"
#include "ads/services/ad_service.h"
#include "libs/core/logging/log.h"
#include "libs/core/singletons/singleton_component.h"

namespace Brantel::Ads {

/// The persistent object that drives the ads library each frame: the dispatcher's one listener call, then the rewarded
/// and the interstitial request services. `AdManager::Initialize` creates it.
class AdRequestManager final : public SingletonComponent<AdRequestManager> {
    DESCRIBED(AdRequestManager);

public:
    /// Makes the dispatcher and finds the two services; again on a repeated call, dropping queued requests.
    void Init(Log logger);

    void EnqueueRewardedAd(Shared<AdRequest> request);
    void EnqueueInterstitial(Shared<AdRequest> request);

    AdDispatcher& Dispatcher() { return *_dispatcher; }
    const Log& Logger() const { return _logger; }
    /// The application was paused (true) or resumed (false). Raised on the main thread.
    AdNotification<bool> OnApplicationPauseEvent;

private:
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;

    bool _initialized = false;
    Shared<BaseAdService> _interstitialAdService;
    Log _logger;
    Shared<BaseAdService> _rewardAdService;
    std::unique_ptr<AdDispatcher> _dispatcher = std::make_unique<AdDispatcher>();
};

}  // namespace Brantel::Ads
