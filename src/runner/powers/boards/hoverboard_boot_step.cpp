#include "runner/powers/boards/hoverboard_boot_step.h"

#include "app/app_managers.h"
#include "app/scenes/player_visual_info.h"
#include "app/scenes/scene_manager.h"
#include "core/systems/system_provider.h"
#include "platform/base/errors.h"
#include "runner/powers/boards/hoverboard_system.h"

namespace Brantel::Vovezur {

Task<> BootstrapHoverboardLoading::DoExecute() {
    const Ref<HoverboardSystem> system = GetSystem<HoverboardSystem>();
    const TaskCompletionSource<bool> loaded;
    system->LoadSelectedRunBoard({this, [loaded](bool success) { loaded.TrySetResult(success); }});
    system->SetupRandomBoards();
    // False when the scene's board failed, or when the starting board, loaded in place of the player's, failed too:
    // the scene has no board at all, and the step fails rather than going on half set up.
    if (!co_await loaded.GetTask()) {
        const Shared<PlayerVisualInfo> visuals = AppManagers::Scenes().GetInfo<PlayerVisualInfo>();
        throw Exception("Could not load board: " + (visuals ? visuals->Board().ToString() : std::string()));
    }
}

}  // namespace Brantel::Vovezur
