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

void WorkerQueue::Process() {
    if (!HasQueuedWork()) return;
    FrameBudget budget = FrameBudget::OfMilliseconds(_budgetMilliseconds);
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
    // Callers may keep a task to read its state, but its routine must not outlive the scene.
    for (const auto& task : std::exchange(_tasks, {})) {
        task->Enumerator = Routine();
    }
}

}  // namespace Brantel
