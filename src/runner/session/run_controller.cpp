#include "runner/session/run_controller.h"

namespace Brantel::Vovezur {

void RunController::Initialize() {
    _entryCount = _entries.size();
}

void RunController::RunStarted() {
    // Dropped on purpose: a failure is logged when the task goes.
    static_cast<void>(RunPass(&RunControllerEntry::RunStarted, &RunControllerEntry::AsyncRunStarted));
}

void RunController::RunUpdate() {
    for (size_t index = 0; index < _entryCount; ++index) {
        _entries[index]->RunUpdate();
    }
}

void RunController::RunEnded() {
    static_cast<void>(RunPass(&RunControllerEntry::RunEnded, &RunControllerEntry::AsyncRunEnded));
}

Task<> RunController::RunPass(void (RunControllerEntry::*hook)(), Task<> (RunControllerEntry::*asyncHook)()) {
    // Each pass has tasks of its own: an end pass's uploads may still run when the next run's start pass begins, and
    // one array shared by the passes would have the start pass overwrite the tasks that the end pass still awaits.
    std::vector<Task<>> tasks(_entryCount);
    for (size_t index = 0; index < _entryCount; ++index) {
        RunControllerEntry& entry = *_entries[index];
        (entry.*hook)();
        tasks[index] = (entry.*asyncHook)();
    }
    co_await WhenAll(std::move(tasks));
}

}  // namespace Brantel::Vovezur
