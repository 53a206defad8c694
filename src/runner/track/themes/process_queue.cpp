#include "runner/track/themes/process_queue.h"

#include "platform/base/ref.h"

namespace Brantel::Vovezur {

void BaseProcessQueueProcess::Execute(Listener<> onDone) {
    _onDone = std::move(onDone);
    OnExecute();
}

void BaseProcessQueueProcess::Finish() {
    // Once: a process that reported its end twice (from a callback and from its task, say) would otherwise step the
    // queue twice, starting the process after next while the next one still runs and announcing the end early.
    std::exchange(_onDone, nullptr)();
}

void BaseProcessQueueProcess::Destroy() {
    _onDone = nullptr;
    OnDestroy();
}

Task<> AsyncProcessQueueProcess::Run() {
    co_await OnAsyncExecute();
    Finish();
}

void ProcessQueue::Execute() {
    _currentIndex = 0;
    ExecuteNext();
}

void ProcessQueue::ExecuteNext() {
    if (_currentIndex < _processes.size()) {
        const Shared<BaseProcessQueueProcess> current = _current = _processes[_currentIndex++];
        current->Execute({this, &ProcessQueue::ExecuteNext});
        return;
    }
    const Ref<ProcessQueue> self = this;  // A listener may drop the queue.
    OnDone();
    if (self && _autoDestroy) Destroy();
}

void ProcessQueue::Destroy() {
    for (const Shared<BaseProcessQueueProcess>& process : std::exchange(_processes, {})) {
        process->Destroy();
    }
}

}  // namespace Brantel::Vovezur
