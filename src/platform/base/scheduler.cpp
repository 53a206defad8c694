#include "platform/base/scheduler.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/base/clock.h"
#include "platform/base/diagnostics.h"
#include "platform/base/task_state.h"
#include "platform/base/workers.h"

namespace Brantel::Scheduler {
namespace {

using Action = std::function<void()>;

/// The due time in ticks, then the order of arrival.
using TimerKey = std::pair<std::int64_t, std::uint64_t>;
using Timers = std::map<TimerKey, Action>;

struct Queues {
    std::mutex mutex;
    std::vector<Action> posted;
    std::vector<Action> atEndOfFrame;
    Timers timers;
    std::uint64_t timersMade = 0;
};

Queues& TheQueues() {
    static auto* const queues = new Queues;  // Never destroyed: static objects hold timers too.
    return *queues;
}

template <class Queue>
Queue TakeAll(Queue Queues::* queue) {
    const std::lock_guard lock(TheQueues().mutex);
    return std::exchange(TheQueues().*queue, {});
}

Timers::node_type TakeTimer(TimerKey key) {
    const std::lock_guard lock(TheQueues().mutex);
    return TheQueues().timers.extract(key);
}

std::vector<TimerKey> DueTimers() {
    const std::int64_t now = Clock::Monotonic().Ticks();
    const std::lock_guard lock(TheQueues().mutex);
    std::vector<TimerKey> due;
    for (const auto& [key, action] : TheQueues().timers) {
        if (key.first > now) break;
        due.push_back(key);
    }
    return due;
}

void Run(const Action& action) {
    Diagnostics::Guard(action);
    Detail::Coroutine::ResumeReady();
}

}  // namespace

void Post(Action action) {
    const std::lock_guard lock(TheQueues().mutex);
    TheQueues().posted.push_back(std::move(action));
}

Hold After(TimeSpan span, Action action) {
    const std::int64_t now = Clock::Monotonic().Ticks();
    const std::int64_t wait = std::clamp<std::int64_t>(span.Ticks(), 0, std::numeric_limits<std::int64_t>::max() - now);
    const std::lock_guard lock(TheQueues().mutex);
    const TimerKey key{now + wait, TheQueues().timersMade++};
    TheQueues().timers.emplace(key, std::move(action));
    return Hold([key] { TakeTimer(key); });
}

void AtEndOfFrame(Action action) {
    const std::lock_guard lock(TheQueues().mutex);
    TheQueues().atEndOfFrame.push_back(std::move(action));
}

void Pump() {
    // This round's work is fixed first: whatever it queues waits for the next frame.
    Detail::RunDeferredJobs();
    const std::vector<Action> posted = TakeAll(&Queues::posted);
    const std::vector<TimerKey> due = DueTimers();

    Detail::Coroutine::ResumeReady();
    for (const Action& action : posted) {
        Run(action);
    }
    for (const TimerKey& key : due) {
        if (const auto timer = TakeTimer(key)) Run(timer.mapped());
    }
}

void EndFrame() {
    for (const Action& action : TakeAll(&Queues::atEndOfFrame)) {
        Run(action);
    }
}

void Shutdown() {
    // Unwinding may queue more work, such as a last save.
    bool foundWork = true;
    while (foundWork) {
        Detail::StopWorkers();
        foundWork = Detail::Coroutine::AbandonAll();
        foundWork |= !TakeAll(&Queues::posted).empty();
        foundWork |= !TakeAll(&Queues::atEndOfFrame).empty();
        foundWork |= !TakeAll(&Queues::timers).empty();
    }
}

bool IsMainThread() {
    return gettid() == getpid();
}

}  // namespace Brantel::Scheduler
