#include "runner/powers/boards/hoverboard_boot_step.h"

#include "core/systems/system_provider.h"
#include "platform/base/diagnostics.h"
#include "runner/powers/boards/hoverboard_system.h"

namespace Brantel::Vovezur {

Task<> BootstrapHoverboardLoading::DoExecute() {
    const Ref<HoverboardSystem> system = GetSystem<HoverboardSystem>();
    if (!system) co_return;
    const TaskCompletionSource<bool> loaded;
    system->LoadSelectedRunBoard({this, [loaded](bool success) { loaded.TrySetResult(success); }});
    const bool success = co_await loaded.GetTask();
    if (!success) Diagnostics::Warning("The run's board could not be loaded");
    system->SetupRandomBoards();
}

}  // namespace Brantel::Vovezur
