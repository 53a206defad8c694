/*
 * Builds waiting and combining out of two parts: a completion source settled by a callback, and a
 * watcher listed as a waiter on several tasks at once. Timers and token registrations are locals
 * of the coroutine that needs them, so they go when it ends or is unwound. A source may have
 * several callbacks racing for it; the first one decides.
 */
#include "platform/base/task.h"

#include <algorithm>

#include "platform/base/date_time.h"
#include "platform/base/scheduler.h"

namespace Brantel {
namespace {

/// Gives a task that finishes when any of the watched ones does, and stops watching when it is destroyed.
class AnyWatcher final : private Detail::TaskWaiter {
public:
    explicit AnyWatcher(std::vector<Task<>> tasks) : _tasks(std::move(tasks)) {
        const auto isCompleted = [](const Task<>& task) { return task.IsCompleted(); };
        // A settled task never calls its waiters again, so one that has already finished must give
        // the signal here.
        if (std::count_if(_tasks.begin(), _tasks.end(), isCompleted) > 0) {
            _signal.TrySetResult();
            return;
        }
        for (const Task<>& task : _tasks) {
            task.State()->waiters.push_back(this);
        }
    }
    // The tasks' waiter lists hold the address of this object, so it must stay where it is.
    AnyWatcher(const AnyWatcher&) = delete;
    AnyWatcher& operator=(const AnyWatcher&) = delete;

    ~AnyWatcher() {
        for (const Task<>& task : _tasks) {
            std::erase(task.State()->waiters, static_cast<Detail::TaskWaiter*>(this));
        }
    }

    Task<> Signal() const { return _signal.GetTask(); }

private:
    // A second watched task that finishes changes nothing, since the signal settles once.
    void OnSettled(Detail::ResumeOrder order) override { Signal().State()->Settle(nullptr, order); }

    std::vector<Task<>> _tasks;
    TaskCompletionSource<> _signal;
};

// Awaiting the task itself would rethrow its error and mark it as observed. The signal can only
// succeed.
Task<> AwaitSettled(Task<> task) {
    const AnyWatcher watcher({std::move(task)});
    co_await watcher.Signal();
}

}  // namespace

std::exception_ptr Task<void>::Error() const {
    // Looking at a pending task must not silence a failure that comes later.
    if (IsCompleted()) IgnoreFailure();
    return _state->error;
}

Task<> Task<void>::Settled() const {
    return AwaitSettled(*this);
}

Task<> CompletedTask() {
    co_return;
}

Task<> Yield() {
    const TaskCompletionSource<> nextFrame;
    Scheduler::Post([nextFrame] { nextFrame.TrySetResult(); });
    return nextFrame.GetTask();
}

Task<> EndOfFrame() {
    const TaskCompletionSource<> drawn;
    Scheduler::AtEndOfFrame([drawn] { drawn.TrySetResult(); });
    return drawn.GetTask();
}

Task<> Delay(TimeSpan span, CancellationToken token) {
    const TaskCompletionSource<> elapsed;
    const Hold timer = Scheduler::After(span, [elapsed] { elapsed.TrySetResult(); });
    const Hold registration = token.Register([elapsed] { elapsed.TrySetCanceled(); });
    co_await elapsed.GetTask();
}

Task<> DelayMilliseconds(int milliseconds, CancellationToken token) {
    return Delay(TimeSpan::FromMilliseconds(milliseconds), std::move(token));
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    for (const Task<>& task : tasks) {
        if (!task.IsCompleted()) co_await task.Settled();
    }
    // Only one failure can be thrown below; the others would be logged when their last handles go.
    for (const Task<>& task : tasks) {
        task.IgnoreFailure();
    }
    // With a cancelled task at 0 and a faulted one at 1, this pass throws the fault; cancellations
    // wait for the next loop.
    for (const Task<>& task : tasks) {
        if (task.IsFaulted()) task.Result();
    }
    for (const Task<>& task : tasks) {
        task.Result();
    }
}

Task<std::size_t> WhenAny(std::vector<Task<>> tasks) {
    if (tasks.empty()) throw ArgumentException("WhenAny needs at least one task.");
    const AnyWatcher watcher(tasks);
    co_await watcher.Signal();
    const auto first = std::find_if(tasks.begin(), tasks.end(), [](const Task<>& task) { return task.IsCompleted(); });
    co_return static_cast<std::size_t>(first - tasks.begin());
}

Task<> WithCancellation(Task<> task, CancellationToken token) {
    const TaskCompletionSource<> canceled;
    const Hold registration = token.Register([canceled] { canceled.TrySetCanceled(); });
    const std::vector<Task<>> rivals{task, canceled.GetTask()};
    // Awaiting the finished rival passes on its outcome. If both have finished by then, index 0,
    // the task, wins.
    co_await rivals[co_await WhenAny(rivals)];
}

}  // namespace Brantel
