#pragma once

#include <deque>

#include "core/async/atomic_listeners.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {

enum class WorkerQueueTaskState { Queued, Executing, Done };

struct WorkerQueueTask {
    Routine Enumerator;
    WorkerQueueTaskState State = WorkerQueueTaskState::Queued;
};

/// Steps queued routines on the main thread, one routine at a time, until the frame's budget is spent. A step is the
/// code between two pauses; what a routine pauses for is ignored. At least one step runs in each frame.
class WorkerQueue : public Component {
public:
    Shared<WorkerQueueTask> Enqueue(Routine routine);
    bool HasQueuedWork() const { return !_tasks.empty(); }

    /// Read once, when the component is created.
    float MaxTimePerIteration_ms = 2;
    /// Raised each time the queue runs empty. Any thread may subscribe.
    AtomicListeners<> OnWorkDone;

private:
    void OnCreated() override;
    void OnUpdate() override { Process(); }
    void OnDestroyed() override;

    void Process();

    std::deque<Shared<WorkerQueueTask>> _tasks;
    /// The budget in stopwatch ticks.
    float TicksPerIteration = 0;
};

}  // namespace Brantel
