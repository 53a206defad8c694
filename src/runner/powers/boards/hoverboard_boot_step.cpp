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
    if (!system) co_return;
    const TaskCompletionSource<bool> loaded;
    system->LoadSelectedRunBoard({this, [loaded](bool success) { loaded.TrySetResult(success); }});
    // False when the scene's board failed, or when the starting board, loaded in place of the player's, failed too:
    // the scene has no board at all, and the step fails rather than going on half set up.
    if (!co_await loaded.GetTask()) {
        const Shared<PlayerVisualInfo> visuals = AppManagers::Scenes().GetInfo<PlayerVisualInfo>();
        throw Exception("Could not load board: " + (visuals ? visuals->Board().ToString() : std::string()));
    }
    // The random boards are drawn once the run's board has loaded, not as soon as its load starts. Their draws come
    // from the shared random stream that the theme and route branches of the boot draw from between frames, so
    // drawing them earlier would only reorder those draws: the same boards would be ready for the mystery power-ups,
    // but every seeded run, and with it each script and benchmark that replays one, would change.
    system->SetupRandomBoards();
}

}  // namespace Brantel::Vovezur
