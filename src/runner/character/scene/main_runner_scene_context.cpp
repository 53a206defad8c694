#include "runner/character/scene/main_runner_scene_context.h"

#include "app/scenes/scene_infos.h"
#include "app/scenes/view_steps.h"
#include "platform/base/describe.h"
#include "ui/menu/main_menu_view_info.h"

namespace Brantel::Vovezur {

DESCRIBE(MainRunnerSceneContext) {}

Shared<const IBootstrapStage> MainRunnerSceneContext::CreateBootstrapSequence() {
    BootstrapSequenceBuilder sequence(SceneId());
    AddSceneActivation(sequence);
    // TODO(GameSceneContext): the character, the board, the theme and the route.
    AddItem<BootstrapShowMainMenu>(sequence, GetInfo<MainMenuViewInfo>(), GetInfo<DefaultViewSceneInfo>());
    AddItem<BootstrapTryShowFailedLoadFeedback>(sequence, GetInfo<SceneLoadFailedInfo>());
    return sequence.Build();
}

}  // namespace Brantel::Vovezur
