#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "libs/core/logging/log.h"
#include "platform/base/clock.h"
#include "platform/base/ref.h"

namespace Brantel::Ads {

enum class InterstitialStatus { Ready = 0, Loading = 1, Playing = 2, Success = 3, Failure = 4 };

/// Hears how one interstitial ended, on the main thread. Implement it on an `Object`; the ad holds it weakly.
class IInterstitialListener {
public:
    virtual ~IInterstitialListener() = default;
    virtual void OnInterstitialClosed(InterstitialStatus status) = 0;
    virtual void OnInterstitialWatchFailure() = 0;
};

/// One show of an interstitial: made by `AdManager::CreateInterstitial`, played once. Its SDK callbacks may come on
/// any thread; the listener hears of them on the main thread through the dispatcher.
class AbstractInterstitial : public std::enable_shared_from_this<AbstractInterstitial> {
public:
    AbstractInterstitial(Log logger, std::string placementName, Ref<IInterstitialListener> listener);
    virtual ~AbstractInterstitial() = default;
    AbstractInterstitial(const AbstractInterstitial&) = delete;
    AbstractInterstitial& operator=(const AbstractInterstitial&) = delete;

    /// Counts the interstitials of the process from 0.
    int InstanceId() const { return _instanceId; }
    InterstitialStatus Status() const { return _status.load(); }
    void SetStatus(InterstitialStatus status) { _status.store(status); }
    int64_t LoadingTimeMS() const { return _loadingTimeMs.load(); }
    void SetLoadingTimeMS(int64_t milliseconds) { _loadingTimeMs.store(milliseconds); }
    const std::string& PlacementName() const { return _placementName; }
    void SetPlacementName(std::string name) { _placementName = std::move(name); }
    bool IsActive() const { return Status() == InterstitialStatus::Playing; }

    void RemoveListener();
    /// Main thread, by the provider. Logs an error unless the ad is `Ready`.
    void Play();

    // The SDK's callbacks, from any thread.
    void OnInterstitialShown();
    void OnInterstitialClosed();
    void OnInterstitialFailure();

    virtual void Dispose() = 0;

protected:
    virtual void PresentAd() = 0;

    const Log& Logger() const { return _logger; }

private:
    static inline std::atomic<int> InstanceIDCounter{0};

    mutable std::mutex _mutex;
    Ref<IInterstitialListener> _listener;
    Log _logger;
    Stopwatch _watch;
    int _instanceId = 0;
    std::atomic<InterstitialStatus> _status{InterstitialStatus::Ready};
    std::string _placementName;
    std::atomic<int64_t> _loadingTimeMs{0};
};

}  // namespace Brantel::Ads
