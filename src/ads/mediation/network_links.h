#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "ads/objects/interstitial.h"
#include "ads/objects/rewarded_ad.h"
#include "ads/services/ad_request.h"
#include "ads/services/ad_service.h"
#include "platform/sdk/ad_mediation_service.h"

namespace Brantel::Ads {

/// Drops the subscriptions that an object made to the network's events.
class NetworkLinks {
public:
    NetworkLinks() = default;
    NetworkLinks(const NetworkLinks&) = delete;
    NetworkLinks& operator=(const NetworkLinks&) = delete;
    ~NetworkLinks() { Clear(); }

    /// `event` is one of the current network's.
    template <class Event, class Callback>
    void Add(Event& event, Callback callback) {
        const uint64_t id = event.Add(std::move(callback));
        const uint64_t serial = AdMediationService::Instance().Serial();
        const std::lock_guard lock(_mutex);
        _removals.push_back([&event, id, serial] {
            // A network that was reset took its events with it.
            const AdMediationService* network = AdMediationService::Current();
            if (network != nullptr && network->Serial() == serial) event.Remove(id);
        });
    }
    void Clear();

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _removals;
};

/// Runs one of the network's callbacks on its own thread and catches what it throws, which nothing on that thread
/// would: the failure is logged and the network's later callbacks still arrive.
void AtCallbackBoundary(const Log& logger, const char* callback, const std::function<void()>& body);

}  // namespace Brantel::Ads
