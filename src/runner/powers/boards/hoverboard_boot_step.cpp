#include "runner/powers/boards/hoverboard_boot_step.h"

#include <fmt/core.h>

#include "core/systems/system_provider.h"
#include "platform/base/errors.h"
#include "runner/powers/boards/hoverboard_system.h"

namespace Brantel::Vovezur {

Task<> BootstrapHoverboardLoading::DoExecute() {
    const Ref<HoverboardSystem> system = GetSystem<HoverboardSystem>();
    if (!system) co_return;
    const TaskCompletionSource<bool> loaded;
    system->LoadSelectedRunBoard({this, [loaded](bool success) { loaded.TrySetResult(success); }});
    // False only when the starting board, loaded in place of the selected one, failed too: the scene has no board at
    // all, and the step fails with the board that was asked for, rather than going on half set up.
    if (!co_await loaded.GetTask()) {
        throw Exception(fmt::format("Neither the run's board {} nor the starting board could be loaded",
                                    system->GetBoardInfo().BoardId));
    }
    system->SetupRandomBoards();
}

}  // namespace Brantel::Vovezur
