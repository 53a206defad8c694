/*
 * Drives ad requests from the game's frame: it passes each request to the service found for its
 * kind, then advances the dispatcher and both services in turn. `Init` must come first, since
 * until then no service is set and updates do nothing.
 */
#include "ads/services/ad_request_manager.h"

#include "ads/ad_manager.h"
#include "platform/base/describe.h"

namespace Brantel::Ads {

DESCRIBE_ENUM(RequestType, Single, Multiple);

namespace Detail {

void LogServiceUpdateFailure(const std::exception& error) {
    // Only the project's own `Exception` carries a stack trace; any other exception is logged with
    // an empty one.
    const auto* ours = dynamic_cast<const Exception*>(&error);
    AdManager::Instance().Logger().ErrorFormat("Exception in BaseService.Update function {0}, {1}", error.what(),
                                               ours != nullptr ? ours->StackTrace() : std::string());
}

}  // namespace Detail

void AdRequestManager::Init(Log logger) {
    _logger = std::move(logger);
    _dispatcher = std::make_unique<AdDispatcher>();
    _rewardAdService = FindValidInstance<BaseRewardedAdService>(_logger);
    _interstitialAdService = FindValidInstance<BaseInterstitialAdService>(_logger);
    _initialized = true;
}

void AdRequestManager::EnqueueRewardedAd(Shared<AdRequest> request) {
    // With no service set, the request is dropped and its callback is never called.
    if (_rewardAdService) _rewardAdService->EnqueueRequest(std::move(request));
}

void AdRequestManager::EnqueueInterstitial(Shared<AdRequest> request) {
    if (_interstitialAdService) _interstitialAdService->EnqueueRequest(std::move(request));
}

void AdRequestManager::OnUpdate() {
    if (!_initialized) return;
    _dispatcher->Update();
    if (_rewardAdService) _rewardAdService->Update();
    if (_interstitialAdService) _interstitialAdService->Update();
}

void AdRequestManager::OnApplicationPause(bool paused) {
    OnApplicationPauseEvent.Raise(paused);
}

DESCRIBE(AdRequestManager) {}

}  // namespace Brantel::Ads
