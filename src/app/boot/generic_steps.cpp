/*
 * Small steps that run a callback, await an operation or complete a task source.
 */
#include "app/boot/generic_steps.h"

namespace Brantel::Vovezur {

Task<> BootstrapCallback::DoExecute() {
    _callback();
    co_return;
}

Task<> BootstrapAwaitAsyncOperation::DoExecute() {
    co_await Yield();
    co_await _operation;
}

// Implements `Execute` itself, without the base's token check, so a cancelled run that reaches it
// still completes the source.
Task<> BootstrapCompleteTaskSource::Execute(BootstrapContext /*context*/) {
    _source.TrySetResult(true);
    return CompletedTask();
}

}  // namespace Brantel::Vovezur
