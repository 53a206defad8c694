/*
 * Returns the scene to its starting condition, then idles in the menu. Entry resets the character,
 * cameras, distance, power-ups, multiplier, spawning, chaser and revive system, and asks for the
 * menu's ads. If an ad grace period is running, it also listens for processed game data and
 * repeats the request once the period has ended. Updates drive the upgrade expirator, the menu
 * camera and the route around the runner.
 */
#include "runner/session/states/runner_state_main_menu.h"

#include "ads/placements/ad_placements_manager.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/scenes/shared_scene_context.h"
#include "app/services/app_time.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/inventory/upgrades/profile_upgrade_expirator.h"
#include "runner/character/camera/camera_controller.h"
#include "runner/character/camera/camera_rig_controller.h"
#include "runner/character/chaser/chaser_behaviour.h"
#include "runner/character/motor/character_motor.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/revive/revive_system.h"
#include "runner/session/states/run_state_scene.h"
#include "runner/track/route/route_generation_system.h"
#include "runner/track/spawning/spawn_system.h"

namespace Brantel::Vovezur {

using namespace RunStateScene;

// Defined here, where ProfileUpgradeExpirator is a complete type; the unique_ptr cannot destroy
// one that is only forward-declared.
RunnerStateMainMenu::RunnerStateMainMenu() = default;
RunnerStateMainMenu::~RunnerStateMainMenu() = default;

void RunnerStateMainMenu::OnEnterState() {
    _upgradeExpirator = std::make_unique<ProfileUpgradeExpirator>();
    AppManagers::SeasonHunt().Refresh();
    ResetCharacterAtStart();
    if (const Ref<CameraRigController> rig = SharedSceneContext::Current()->CameraRigController()) rig->OnReset();
    Camera().ResetController();
    Runner().RunSessionData().SetDistance(0);
    Runner().PowerUpsController().Reset();
    Runner().RunMultiplier().Reset();
    SetBool(BoolVariableId::RunPaused, false);
    IfPresent<ISpawnSystem>([](ISpawnSystem& spawns) { spawns.ResetSpawnController(); });
    Chaser().ResetWorldPosition();
    IfPresent<ReviveSystem>([](ReviveSystem& revive) { revive.Reset(); });
    AdPlacementsManager& ads = AppManagers::AdPlacements();
    ads.PreloadMainMenuInterstitials();
    // The request above is made in either case; the listener is added only when a second one will
    // be needed.
    if (ads.IsInGracePeriod(AppCore::Time().UTCTime())) {
        GameDataManager::Instance().OnGameDataProcessed.Add(this, &RunnerStateMainMenu::PreloadAfterGracePeriod);
    }
}

void RunnerStateMainMenu::OnStateUpdate() {
    _upgradeExpirator->Update();
    Camera().UpdateMenu();
    Route().Process(Motor().WorldBodyCenterPosition());
}

void RunnerStateMainMenu::PreloadAfterGracePeriod() {
    AdPlacementsManager& ads = AppManagers::AdPlacements();
    // Still in the period: stay subscribed and test again when game data is next processed.
    // Otherwise the listener goes first, so the request is repeated only once per entry.
    if (ads.IsInGracePeriod(AppCore::Time().UTCTime())) return;
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
    ads.PreloadMainMenuInterstitials();
}

// Without this, a listener still waiting for the grace period to end could request menu ads in the
// middle of a run.
void RunnerStateMainMenu::OnExitState() {
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
}

}  // namespace Brantel::Vovezur
