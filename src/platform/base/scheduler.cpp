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

/// The due time in ticks, then the order of arrival, which is also the timer's name.
using TimerKey = std::pair<std::int64_t, std::uint64_t>;
struct Timer {
    Action action;
    /// In ticks; 0 for a timer that runs once.
    std::int64_t period = 0;
};
using Timers = std::map<TimerKey, Timer>;

struct Queues {
    std::mutex mutex;
    std::vector<Action> posted;
    std::vector<Action> atEndOfFrame;
    Timers timers;
    /// The next due time of each repeating timer, by name, while its hold is kept.
    std::map<std::uint64_t, std::int64_t> repeating;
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

void FindDueTimers(std::vector<TimerKey>& due) {
    const std::int64_t now = Clock::Monotonic().Ticks();
    const std::lock_guard lock(TheQueues().mutex);
    for (const auto& [key, timer] : TheQueues().timers) {
        if (key.first > now) break;
        due.push_back(key);
    }
}

std::int64_t DueAfter(std::int64_t now, std::int64_t wait) {
    return now + std::clamp<std::int64_t>(wait, 0, std::numeric_limits<std::int64_t>::max() - now);
}

/// Puts a repeating timer that has just run back in the queue, in the same node, unless its hold was released.
void Rearm(Timers::node_type timer) {
    if (timer.mapped().period == 0) return;
    const std::int64_t now = Clock::Monotonic().Ticks();
    const std::lock_guard lock(TheQueues().mutex);
    const auto named = TheQueues().repeating.find(timer.key().second);
    if (named == TheQueues().repeating.end()) return;
    named->second = DueAfter(now, timer.mapped().period);
    timer.key().first = named->second;
    TheQueues().timers.insert(std::move(timer));
}

void StopRepeating(std::uint64_t name) {
    const std::lock_guard lock(TheQueues().mutex);
    const auto named = TheQueues().repeating.find(name);
    if (named == TheQueues().repeating.end()) return;
    TheQueues().timers.erase({named->second, name});
    TheQueues().repeating.erase(named);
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
    const std::lock_guard lock(TheQueues().mutex);
    const TimerKey key{DueAfter(now, span.Ticks()), TheQueues().timersMade++};
    TheQueues().timers.emplace(key, Timer{std::move(action)});
    return Hold([key] { TakeTimer(key); });
}

Hold Every(TimeSpan period, Action action) {
    const std::int64_t now = Clock::Monotonic().Ticks();
    const std::int64_t ticks = std::max<std::int64_t>(period.Ticks(), 1);
    const std::lock_guard lock(TheQueues().mutex);
    const std::uint64_t name = TheQueues().timersMade++;
    const TimerKey key{DueAfter(now, ticks), name};
    TheQueues().timers.emplace(key, Timer{std::move(action), ticks});
    TheQueues().repeating.emplace(name, key.first);
    return Hold([name] { StopRepeating(name); });
}

void AtEndOfFrame(Action action) {
    const std::lock_guard lock(TheQueues().mutex);
    TheQueues().atEndOfFrame.push_back(std::move(action));
}

void Pump() {
    // This round's work is fixed first: whatever it queues waits for the next frame.
    Detail::RunDeferredJobs();
    const std::vector<Action> posted = TakeAll(&Queues::posted);
    // The list of due timers keeps its room from frame to frame, so that a frame in which a timer is due allocates
    // nothing for it. A nested pump would find it taken, and make its own.
    static std::vector<TimerKey> spare;
    std::vector<TimerKey> due = std::exchange(spare, {});
    due.clear();
    FindDueTimers(due);

    Detail::Coroutine::ResumeReady();
    for (const Action& action : posted) {
        Run(action);
    }
    for (const TimerKey& key : due) {
        if (auto timer = TakeTimer(key)) {
            Run(timer.mapped().action);
            Rearm(std::move(timer));
        }
    }
    spare = std::move(due);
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
        TakeAll(&Queues::repeating);
    }
}

bool IsMainThread() {
    return gettid() == getpid();
}

}  // namespace Brantel::Scheduler
