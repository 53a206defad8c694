/*
 * Boots the photo-mode scene and cleans up after it. The systems registered here serve the views
 * and states that come later. The boot sequence activates the scene, loads the gathered assets,
 * opens the base view, makes the state machine and turns to the photo-mode tutorials, in that
 * order. The assets are a fixed list of views plus the outfit and board from the scene's player
 * record.
 */
#include "meta/photo_mode/photo_mode_scene_context.h"

#include "app/app_core.h"
#include "app/boot/generic_steps.h"
#include "app/scenes/player_visual_info.h"
#include "app/scenes/scene_loading.h"
#include "app/scenes/view_steps.h"
#include "libs/boot/bootstrap_builder.h"
#include "libs/core/logging/log.h"
#include "meta/photo_mode/capture/recording/clear_legacy_stored_videos.h"
#include "meta/photo_mode/photo_mode_helper.h"
#include "meta/photo_mode/photo_mode_state_machine.h"
#include "meta/photo_mode/photo_mode_system.h"
#include "meta/photo_mode/photo_mode_tutorial.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_template.h"
#include "platform/scene/transform.h"
#include "presentation/boards/board_controller.h"
#include "presentation/boards/hoverboard_loader.h"
#include "presentation/character/outfit_configs.h"
#include "ui/navigation/view_config.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Vovezur {
namespace {

// A view's config id, and whether its asset goes into the required or the optional load.
struct PreloadedView {
    const char* id;
    bool required;
};

// Only the base view is marked required: the boot sequence opens that one itself, while the others
// are opened later as the player moves through the mode.
constexpr PreloadedView kPreloadedViews[] = {
    {ViewConfigIds::UIPhotoMode, true},
    {ViewConfigIds::UIPhotoModeCharacters, false},
    {ViewConfigIds::UIPhotoModeScanning, false},
    {ViewConfigIds::UIPhotoModeCharacterPlacement, false},
    {ViewConfigIds::UIPhotoModeNoSurface, false},
    {ViewConfigIds::UIPhotoModeCharacterInteraction, false},
    {ViewConfigIds::UIPhotoModeCapturePreview, false},
    {ViewConfigIds::UIPhotoModeBackgrounds, false},
    {ViewConfigIds::UIPhotoModeBackgroundInteraction, false},
};

}  // namespace

DESCRIBE(PhotoModeSceneContext) {
    FIELD(_stateMachinePrefab);
}

void PhotoModeSceneContext::TravelBack() {
    SceneLoadingDefault::Load();
}

void PhotoModeSceneContext::RegisterSystems() {
    RegisterSystem(MakeShared<PhotoModeSystem>());
    RegisterSystem(MakeShared<PhotoModeTutorialSystem>());
}

void PhotoModeSceneContext::OnAwake() {
    Log(LogChannels::Engine(PhotoModeSystem::LogChannel, LogLevel::All))
        .Info("Device model: " + AppCore::DeviceModel());
}

void PhotoModeSceneContext::OnContextDestroyed() {
    // A consent or support check still running would otherwise answer a view that is gone, or block the next visit.
    PhotoModeHelper::Reset();
    // A recording that matched the frame rate changed it; the player's own settings come back.
    AppCore::ApplyStoredScreenSettings();
}

void PhotoModeSceneContext::AddPreloadedAssets() {
    for (const PreloadedView& view : kPreloadedViews) {
        AddPreloadedAsset<ViewConfig>(view.id, view.required);
    }
    const Shared<PlayerVisualInfo> info = GetInfo<PlayerVisualInfo>();
    // Without a player record only the views are preloaded.
    if (!info) return;
    if (info->HasCharacter()) {
        const CharacterOutfitIdentifier& character = info->Character();
        // The config id depends on the mode as well as on character and outfit, so one outfit adds
        // two assets.
        for (const OutfitVisualMode mode : {OutfitVisualMode::Run, OutfitVisualMode::Photo}) {
            AddPreloadedAsset<OutfitBaseConfig>(
                OutfitBaseConfig::IdToOutfitConfig(character.Character, character.Outfit, mode), /*required=*/true);
        }
    }
    if (info->HasBoard()) {
        const std::string& board = info->Board().Board;
        AddPreloadedAsset<SceneTemplate>(HoverboardLoader::BoardPrefabId(board, BoardPurpose::Menu), /*required=*/true);
        if (info->BoardUpgrades()) {
            for (const std::string& upgrade : *info->BoardUpgrades()) {
                // A list of "default" and one other upgrade thus adds two assets for the board:
                // its prefab and one upgrade config.
                if (upgrade == "default") continue;
                AddPreloadedAsset<BoardUpgradeConfig>(HoverboardLoader::UpgradeConfigId(board, upgrade),
                                                      /*required=*/true);
            }
        }
    }
}

// The order of the steps matters. Required assets come before optional ones, and both before the
// base view is shown. The state machine follows the view because its states queue views of their
// own, which belong on top of the base view.
Shared<const IBootstrapStage> PhotoModeSceneContext::CreateBootstrapSequence() {
    BootstrapSequenceBuilder sequence(SceneId());
    AddItem<ClearLegacyStoredVideos>(sequence);
    AddSceneActivation(sequence);
    AddAssetStepTo(sequence, /*required=*/true);
    AddAssetStepTo(sequence, /*required=*/false);
    AddItem<BootstrapShowUI>(sequence, ViewConfigIds::UIPhotoMode);
    AddItem<BootstrapCallback>(sequence, "OnReadyForStateMachine", this,
                               &PhotoModeSceneContext::OnReadyForStateMachine);
    AddItem<BootstrapCallback>(sequence, "TryLoadTutorial", this, &PhotoModeSceneContext::TryLoadTutorial);
    return sequence.Build();
}

void PhotoModeSceneContext::OnReadyForStateMachine() {
    _stateMachine = Instantiate(_stateMachinePrefab, *this);
}

void PhotoModeSceneContext::TryLoadTutorial() {
    // Looked up by its interface; if no tutorial system is found, the step does nothing.
    if (const Ref<IBaseTutorialSystem> tutorials = GetSystem<IBaseTutorialSystem>()) {
        tutorials->SetActiveTutorialSet(TutorialSet::PhotoMode);
    }
}

}  // namespace Brantel::Vovezur
