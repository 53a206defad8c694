#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "ads/services/concurrent_ring_buffer.h"

namespace Brantel::Ads {

/// Hands the ad objects' listener calls from the SDK's threads to the main thread: a ring buffer of four, of which the
/// main thread runs one action a frame, in arrival order. Producers take turns, so any thread may enqueue.
///
/// The provider's notifications (opened, closed, loaded, errors, impressions) take a second lane, `Relay`, which the
/// main thread empties each frame before the listener call; they must all arrive, since `IsAdPlaying` and the game's
/// sound follow them.
class AdDispatcher {
public:
    static constexpr int kCapacity = 4;

    /// Throws `ConcurrentRingBufferException` when four actions wait; the action is then not queued.
    void Enqueue(std::function<void()> action);
    /// Any thread; the action runs in the main thread's next `Update`.
    static void Relay(std::function<void()> action);
    /// Main thread, once a frame: every relayed notification, then at most one queued action. An exception of an action
    /// reaches the caller; the action is not run again.
    void Update();

    static int QueuedCount() { return Queue().Count(); }
    /// Drops what waits, when the game is taken down.
    static void Clear();

private:
    static ConcurrentRingBuffer<std::function<void()>>& Queue();
};

}  // namespace Brantel::Ads
