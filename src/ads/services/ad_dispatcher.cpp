#include "ads/services/ad_dispatcher.h"

#include "ads/ad_manager.h"
#include "platform/base/diagnostics.h"

namespace Brantel::Ads {
namespace {

std::mutex& ProducerMutex() {
    static std::mutex mutex;
    return mutex;
}

struct RelayLane {
    std::mutex mutex;
    std::vector<std::function<void()>> waiting;
};

RelayLane& Relays() {
    static RelayLane lane;
    return lane;
}

}  // namespace

ConcurrentRingBuffer<std::function<void()>>& AdDispatcher::Queue() {
    static ConcurrentRingBuffer<std::function<void()>> queue(kCapacity);
    return queue;
}

void AdDispatcher::Enqueue(std::function<void()> action) {
    // The ring buffer has no claim step for a producer: two SDK threads enqueuing at once would publish into the same
    // slot and lose a listener call, so they take turns here.
    const std::lock_guard lock(ProducerMutex());
    if (Queue().Count() == Queue().Capacity()) {
        throw ConcurrentRingBufferException(
            "AdDispatcher queue is at capacity and can not handle any more enqueues. This should not happen!");
    }
    Queue().Enqueue(std::move(action));
}

void AdDispatcher::Relay(std::function<void()> action) {
    RelayLane& lane = Relays();
    const std::lock_guard lock(lane.mutex);
    lane.waiting.push_back(std::move(action));
}

void AdDispatcher::Update() {
    std::vector<std::function<void()>> relays;
    {
        RelayLane& lane = Relays();
        const std::lock_guard lock(lane.mutex);
        relays.swap(lane.waiting);
    }
    for (const std::function<void()>& relay : relays) {
        // One failing listener must not keep the others from hearing that an ad closed.
        try {
            relay();
        } catch (const std::exception& error) {
            AdManager::Instance().Logger().Exception(error);
        }
    }
    std::function<void()> action;
    if (Queue().TryDequeue(action) && action) action();
}

void AdDispatcher::Clear() {
    std::function<void()> action;
    while (Queue().TryDequeue(action)) {
    }
    RelayLane& lane = Relays();
    const std::lock_guard lock(lane.mutex);
    lane.waiting.clear();
}

}  // namespace Brantel::Ads
