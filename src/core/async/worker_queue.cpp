#include "core/async/worker_queue.h"

#include <utility>

#include "platform/base/clock.h"
#include "platform/base/describe.h"

namespace Brantel {

DESCRIBE(WorkerQueue) {
    FIELD(MaxTimePerIteration_ms);
}

Shared<WorkerQueueTask> WorkerQueue::Enqueue(Routine routine) {
    return _tasks.emplace_back(MakeShared<WorkerQueueTask>(std::move(routine)));
}

void WorkerQueue::OnCreated() {
    TicksPerIteration = MaxTimePerIteration_ms * 0.001f * static_cast<float>(TimeSpan::kTicksPerSecond);
}

void WorkerQueue::Process() {
    if (!HasQueuedWork()) return;
    // The frame ends only once the budget is exceeded, not when it is met exactly; one tick more says that.
    FrameBudget budget(TimeSpan::FromTicks(static_cast<int64_t>(TicksPerIteration) + 1));
    do {
        const Shared<WorkerQueueTask> current = _tasks.front();
        current->State = WorkerQueueTaskState::Executing;
        if (current->Enumerator.Step()) continue;

        current->State = WorkerQueueTaskState::Done;
        _tasks.pop_front();
        if (!HasQueuedWork()) OnWorkDone();
    } while (HasQueuedWork() && !budget.IsSpent());
}

void WorkerQueue::OnDestroyed() {
    // Callers may keep a task to read its state, but not its routine: a routine frame kept by a task would be
    // destroyed after the scene, and the destructors of its locals would touch the scene's destroyed objects.
    for (const auto& task : std::exchange(_tasks, {})) {
        task->Enumerator = Routine();
    }
}

}  // namespace Brantel
