#include "ads/mediation/network_links.h"

#include "ads/services/ad_dispatcher.h"

namespace Brantel::Ads {

void NetworkLinks::Clear() {
    // The stored removals are swapped out under the lock and run after it, so one that reaches
    // back into this object cannot deadlock on `_mutex`. A second call finds an empty list.
    std::vector<std::function<void()>> removals;
    {
        const std::lock_guard lock(_mutex);
        removals.swap(_removals);
    }
    for (const std::function<void()>& remove : removals)
        remove();
}

void AtCallbackBoundary(const Log& logger, const char* callback, const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& error) {
        logger.ErrorFormat("{0} {1}: {2}", AdMediationService::kSdkName, callback, error.what());
    }
}

}  // namespace Brantel::Ads
