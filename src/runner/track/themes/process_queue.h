#pragma once

#include <utility>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/listener.h"
#include "platform/base/object.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"

namespace Brantel::Vovezur {

/// One step of a `ProcessQueue`, which decides for itself when it is finished.
class BaseProcessQueueProcess : public Object {
public:
    void Execute(Listener<> onDone);
    /// Lets the queue go on, once. It does nothing once the process has been destroyed.
    void Finish();
    void Destroy();

protected:
    virtual void OnExecute() { Finish(); }
    virtual void OnDestroy() {}

private:
    Listener<> _onDone;
};

/// A process that is finished when its task is. A failed task stops the queue.
class AsyncProcessQueueProcess : public BaseProcessQueueProcess {
protected:
    virtual Task<> OnAsyncExecute() = 0;

private:
    void OnExecute() override { Run(); }
    Task<> Run();
};

/// Runs processes one after another. Destroying it abandons them.
class ProcessQueue : public Object {
public:
    explicit ProcessQueue(bool autoDestroy) : _autoDestroy(autoDestroy) {}

    void Enqueue(Shared<BaseProcessQueueProcess> process) { _processes.push_back(std::move(process)); }
    void Execute();
    void Destroy();
    /// The process started last; null before the first.
    const Shared<BaseProcessQueueProcess>& Current() const { return _current; }

    Event<> OnDone;

private:
    void ExecuteNext();

    std::vector<Shared<BaseProcessQueueProcess>> _processes;
    bool _autoDestroy;
    Shared<BaseProcessQueueProcess> _current;
    std::size_t _currentIndex = 0;
};

}  // namespace Brantel::Vovezur
