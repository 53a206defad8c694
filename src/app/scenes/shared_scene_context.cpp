/*
 * Sets up the scene context that holds the references to the camera, its rig and the sound. It
 * registers its systems, names what to preload and builds the boot sequence. The loading screen
 * ties these together: its template is named as a required preload, and the sequence's callback
 * instantiates it under the same key once the stage has been added.
 */
#include "app/scenes/shared_scene_context.h"

#include "app/app_managers.h"
#include "app/assets/asset_manager.h"
#include "app/boot/generic_steps.h"
#include "app/scenes/scene_manager.h"
#include "meta/progress/achievements/shared_achievement_system.h"
#include "meta/rewards/reward_view_system.h"
#include "meta/rewards/visuals/ui_item_visuals_system.h"
#include "meta/shop/not_enough/not_enough_currency_system.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_template.h"
#include "presentation/audio/game_audio.h"
#include "runner/character/camera/camera_controller.h"
#include "runner/character/camera/camera_rig_controller.h"
#include "runner/character/input/brantel_input.h"
#include "runner/powers/pickups/pickups_system.h"
#include "ui/navigation/view_config.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/navigation/view_config_system.h"

namespace Brantel::Vovezur {
namespace {

constexpr std::string_view kLoadingScreen = "native_loading_screen";

}  // namespace

DESCRIBE(SharedSceneContext) {
    FIELD(_cameraController);
    FIELD(_cameraRigController);

    FIELD(_gameAudio);
}

// Searches the open contexts rather than taking the current one, so it still finds this scene
// while another is current.
Ref<SharedSceneContext> SharedSceneContext::Current() {
    return AppManagers::Scenes().GetScene<SharedSceneContext>();
}

void SharedSceneContext::RegisterSystems() {
    RegisterSystem(MakeShared<SharedUIItemVisualsSystem>());

    RegisterSystem(MakeShared<SharedAchievementSystem>());

    RegisterSystem(MakeShared<SharedRewardViewSystem>());

    RegisterSystem(MakeShared<SharedNotEnoughCurrencySystem>());

    RegisterSystem(MakeShared<SharedViewConfigSystem>());

    RegisterSystem(MakeShared<SharedPickupsSystem>());
}

void SharedSceneContext::AddPreloadedAssets() {
    AddPreloadedAsset<SceneTemplate>(kLoadingScreen, /*required=*/true);
    // These are marked as optional, unlike the loading screen, and the boot stage has a separate
    // asset step for each of the two kinds.
    for (const std::string_view view :
         {ViewConfigIds::UiDialogWindowPopupView, ViewConfigIds::UiEmptySliceView, ViewConfigIds::UiEmptyView,
          ViewConfigIds::UiNotEnoughOtherCurrencyView, ViewConfigIds::UiNotEnoughCoinsOrKeysView}) {
        AddPreloadedAsset<ViewConfig>(view, /*required=*/false);
    }
}

Shared<const IBootstrapStage> SharedSceneContext::CreateBootstrapSequence() {
    BootstrapSequenceBuilder sequence(SceneId());
    BootstrapStageBuilder& stage = sequence.AddStage("shared_staged_a");
    AddSceneActivation(stage);
    AddAssetStepTo(stage, /*required=*/true);
    AddAssetStepTo(stage, /*required=*/false);
    // Goes to the sequence after the stage, because the callback needs the template that the
    // stage's required asset step covers.
    AddItem<BootstrapCallback>(sequence, "OnCreateLoadingScreen", this, &SharedSceneContext::OnCreateLoadingScreen);
    return sequence.Build();
}

void SharedSceneContext::OnCreateLoadingScreen() {
    AssetManager::Instance().TryToInstantiate(kLoadingScreen, this);
    // Dereferences both, so the input must exist and the content must have filled in the camera
    // controller before the boot gets here.
    BrantelInput::Instance()->InitializeCamera(_cameraController->Camera());
}

}  // namespace Brantel::Vovezur
