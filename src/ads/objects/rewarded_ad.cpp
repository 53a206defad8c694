/*
 * Runs one rewarded ad from Play to the listener's call, keeping apart the reward and the close,
 * which the SDK reports separately. The reward callback stores the placement and sets Success; the
 * close callback only settles an ad that is still unrewarded, then queues the listener's call.
 * `_mutex` guards the listener, the stopwatch and the placement, and the status is atomic.
 */
#include "ads/objects/rewarded_ad.h"

#include "ads/services/ad_dispatcher.h"

namespace Brantel::Ads {

AbstractRewardedAd::AbstractRewardedAd(Log logger, std::string placementName, Ref<IRewardedAdListener> listener)
    : _listener(std::move(listener)), _logger(std::move(logger)), _placementName(std::move(placementName)) {}

bool AbstractRewardedAd::IsActive() const {
    const RewardedAdStatus status = Status();
    // Closing leaves Success as it is, so a rewarded ad still counts as active afterwards. One
    // that is merely loading does not.
    return status == RewardedAdStatus::Playing || status == RewardedAdStatus::Success;
}

void AbstractRewardedAd::RemoveListener() {
    const std::lock_guard lock(_mutex);
    _listener = nullptr;
}

bool AbstractRewardedAd::Play() {
    if (Status() != RewardedAdStatus::Ready) {
        _logger.Error("Cannot play rewarded ad when it isn't ready");
        return false;
    }
    {
        const std::lock_guard lock(_mutex);
        _watch.Restart();
    }
    // Has to come before PresentAd, or a shown callback arriving during that call would have its
    // Playing overwritten by Loading.
    SetStatus(RewardedAdStatus::Loading);
    PresentAd();
    return true;
}

void AbstractRewardedAd::OnRewardedAdShown() {
    SetStatus(RewardedAdStatus::Playing);
    const std::lock_guard lock(_mutex);
    _watch.Stop();
    _loadingTimeMs.store(_watch.ElapsedMilliseconds());
}

void AbstractRewardedAd::OnRewardedAdSuccess(Placement placement) {
    {
        const std::lock_guard lock(_mutex);
        _placement = std::move(placement);
    }
    SetStatus(RewardedAdStatus::Success);
}

void AbstractRewardedAd::OnRewardedAdClosed() {
    RewardedAdStatus expected = RewardedAdStatus::Playing;
    // Changes the status only if it is still Playing, in one atomic step. After a reward it is
    // Success and stays so; a plain store could wipe out a reward that another thread sets at the
    // same moment.
    _status.compare_exchange_strong(expected, RewardedAdStatus::Failure);
    {
        const std::lock_guard lock(_mutex);
        if (!_listener.Handle().WasAssigned()) return;
    }
    // Status, reward and listener are read when the main thread runs it: a reward that comes after the close but
    // before then still counts.
    const std::shared_ptr<AbstractRewardedAd> self = weak_from_this().lock();
    if (!self) return;
    AdDispatcher().Enqueue([self] {
        Ref<IRewardedAdListener> listener;
        std::optional<Placement> placement;
        {
            const std::lock_guard lock(self->_mutex);
            listener = self->_listener;
            placement = self->_placement;
        }
        // Called with the lock released, so the listener can safely call back into methods that
        // take it, such as RemoveListener.
        if (listener) listener->OnRewardedAdClosed(self->Status(), placement);
    });
}

void AbstractRewardedAd::OnRewardedAdFailure() {
    SetStatus(RewardedAdStatus::Failure);
    Ref<IRewardedAdListener> listener;
    {
        const std::lock_guard lock(_mutex);
        if (!_listener.Handle().WasAssigned()) return;
        listener = _listener;
    }
    AdDispatcher().Enqueue([listener] {
        // The test is repeated here because the listener is held weakly and may be destroyed while
        // the call waits in the queue.
        if (listener) listener->OnRewardedAdWatchFailure();
    });
}

}  // namespace Brantel::Ads
