/*
 * Carries one interstitial from Play through the SDK's callbacks to its listener. Play moves the
 * status from Ready to Loading, and the callbacks move it on to Playing, Success or Failure. The
 * status is atomic, while the listener and the stopwatch are shared between threads under
 * `_mutex`. Listener calls are never made in the callback itself but queued on the dispatcher.
 */
#include "ads/objects/interstitial.h"

#include <sstream>
#include <thread>

#include "ads/services/ad_dispatcher.h"
#include "platform/base/format.h"

namespace Brantel::Ads {
namespace {

std::string ThreadId() {
    std::ostringstream text;
    text << std::this_thread::get_id();
    return text.str();
}

}  // namespace

AbstractInterstitial::AbstractInterstitial(Log logger, std::string placementName, Ref<IInterstitialListener> listener)
    : _listener(std::move(listener)),
      _logger(std::move(logger)),
      _instanceId(InstanceIDCounter.fetch_add(1)),
      _placementName(std::move(placementName)) {}

void AbstractInterstitial::RemoveListener() {
    const std::lock_guard lock(_mutex);
    _listener = nullptr;
}

void AbstractInterstitial::Play() {
    if (Status() != InterstitialStatus::Ready) {
        _logger.Error(Format("Cannot play interstitial when it isn't ready ID:{0} ", _instanceId) +
                      Format("ThreadID:{0}", ThreadId()));
        return;
    }
    {
        const std::lock_guard lock(_mutex);
        // Locked because OnInterstitialShown may stop the same stopwatch from another thread.
        _watch.Restart();
    }
    // Set before PresentAd: a shown callback that arrives during that call sets Playing, which a
    // later Loading would overwrite. It also makes a second Play fail the Ready test.
    SetStatus(InterstitialStatus::Loading);
    PresentAd();
}

void AbstractInterstitial::OnInterstitialShown() {
    SetStatus(InterstitialStatus::Playing);
    const std::lock_guard lock(_mutex);
    _watch.Stop();
    _loadingTimeMs.store(_watch.ElapsedMilliseconds());
}

void AbstractInterstitial::OnInterstitialClosed() {
    SetStatus(InterstitialStatus::Success);
    {
        const std::lock_guard lock(_mutex);
        if (!_listener.Handle().WasAssigned()) return;
    }
    const std::shared_ptr<AbstractInterstitial> self = weak_from_this().lock();
    // Empty once the last owner has let go; then nothing is queued. Otherwise the captured pointer
    // keeps the ad alive until the dispatcher has run the call.
    if (!self) return;
    AdDispatcher().Enqueue([self] {
        Ref<IInterstitialListener> listener;
        {
            const std::lock_guard lock(self->_mutex);
            // Copied under the lock but called outside it, so the listener may call RemoveListener
            // on this ad without deadlock.
            listener = self->_listener;
        }
        if (listener) listener->OnInterstitialClosed(self->Status());
    });
}

void AbstractInterstitial::OnInterstitialFailure() {
    _logger.ErrorFormat("Interstitial Failure ID:{0} ThreadID:{1}", _instanceId, ThreadId());
    SetStatus(InterstitialStatus::Failure);
    Ref<IInterstitialListener> listener;
    {
        const std::lock_guard lock(_mutex);
        if (!_listener.Handle().WasAssigned()) return;
        listener = _listener;
    }
    AdDispatcher().Enqueue([listener] {
        if (listener) listener->OnInterstitialWatchFailure();
    });
}

}  // namespace Brantel::Ads
