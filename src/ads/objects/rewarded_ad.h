#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "ads/data/ad_records.h"
#include "libs/core/logging/log.h"
#include "platform/base/clock.h"
#include "platform/base/ref.h"

namespace Brantel::Ads {

enum class RewardedAdStatus { Ready = 0, Loading = 1, Playing = 2, Success = 3, Failure = 4 };

/// Hears how one rewarded ad ended, on the main thread, a frame or more after the SDK said so. Implement it on an
/// `Object` (a widget, a manager): the ad holds it weakly, so a listener that is destroyed is simply not called.
class IRewardedAdListener {
public:
    virtual ~IRewardedAdListener() = default;
    /// `Success` with the reward when watched to the end; `Failure` and no placement when closed early.
    virtual void OnRewardedAdClosed(RewardedAdStatus status, const std::optional<Placement>& placement) = 0;
    /// The ad could not be shown.
    virtual void OnRewardedAdWatchFailure() = 0;
};

/// One show of a rewarded ad: made by `AdManager::CreateRewardedAd`, played once with `AdManager::Play`. The SDK's
/// callbacks (`OnRewardedAd...`) may come on any thread; they only update the object and queue the listener's call on
/// the dispatcher. Made as a `Shared`, which the queued call keeps alive. A subclass says how to present the ad and how
/// to unhook from the SDK.
class AbstractRewardedAd : public std::enable_shared_from_this<AbstractRewardedAd> {
public:
    AbstractRewardedAd(Log logger, std::string placementName, Ref<IRewardedAdListener> listener);
    virtual ~AbstractRewardedAd() = default;
    AbstractRewardedAd(const AbstractRewardedAd&) = delete;
    AbstractRewardedAd& operator=(const AbstractRewardedAd&) = delete;

    RewardedAdStatus Status() const { return _status.load(); }
    void SetStatus(RewardedAdStatus status) { _status.store(status); }
    /// From the play request until the ad was on screen.
    int64_t LoadingTimeMS() const { return _loadingTimeMs.load(); }
    void SetLoadingTimeMS(int64_t milliseconds) { _loadingTimeMs.store(milliseconds); }
    const std::string& PlacementName() const { return _placementName; }
    /// On screen or rewarded.
    bool IsActive() const;
    bool IsAdPlaying() const { return Status() == RewardedAdStatus::Playing; }

    /// Later calls reach nobody.
    void RemoveListener();
    /// Main thread, by the provider. False, and an error in the log, unless the ad is `Ready`.
    bool Play();

    // The SDK's callbacks, from any thread.
    void OnRewardedAdShown();
    void OnRewardedAdSuccess(Placement placement);
    void OnRewardedAdClosed();
    void OnRewardedAdFailure();

    /// Unhooks from the SDK.
    virtual void Dispose() = 0;

protected:
    /// Hooks the object to the SDK's show callbacks and asks the SDK to show the placement.
    virtual void PresentAd() = 0;

    const Log& Logger() const { return _logger; }

private:
    mutable std::mutex _mutex;
    Ref<IRewardedAdListener> _listener;
    Log _logger;
    Stopwatch _watch;
    std::optional<Placement> _placement;
    std::string _placementName;
    std::atomic<RewardedAdStatus> _status{RewardedAdStatus::Ready};
    std::atomic<int64_t> _loadingTimeMs{0};
};

}  // namespace Brantel::Ads
