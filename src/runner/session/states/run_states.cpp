/*
 * Implements the runner's states from the main menu through the introduction, the start and play
 * to death and revive. Each state prepares the scene on entry, updates only the systems it needs
 * and undoes its own listeners on exit; some announce their end or entry by event. Most work goes
 * through the RunStateScene helpers, which expect a loaded scene. During play the update order
 * matters, since later steps use the position the motor has just reached, and a shift of the world
 * has to reach everything that holds world positions.
 */
#include "runner/session/states/run_states.h"

#include "ads/placements/ad_placements_manager.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/scenes/shared_scene_context.h"
#include "app/services/app_time.h"
#include "backend/gamedata/game_data_manager.h"
#include "core/events/event_provider.h"
#include "core/time/time_scale_controller.h"
#include "core/time/vovezur_time.h"
#include "meta/events/hunts/word_hunt_manager.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/inventory/upgrades/profile_upgrade_expirator.h"
#include "meta/progress/missions/mission_target.h"
#include "presentation/audio/train_audio_system.h"
#include "presentation/character/character_graphics_controller.h"
#include "profile/profile_manager.h"
#include "runner/character/camera/camera_controller.h"
#include "runner/character/camera/camera_effects_controller.h"
#include "runner/character/camera/camera_rig_controller.h"
#include "runner/character/character_info.h"
#include "runner/character/chaser/chaser_behaviour.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/enemy_system.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/character/stumble/character_stumble.h"
#include "runner/powers/boosters/booster_system.h"
#include "runner/powers/effects/jetpack_power_effect.h"
#include "runner/powers/modes/game_mode_info.h"
#include "runner/powers/pickups/pickups_system.h"
#include "runner/powers/power_system.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/revive/revive_system.h"
#include "runner/session/run_controller.h"
#include "runner/session/run_debug_system.h"
#include "runner/session/states/run_state_scene.h"
#include "runner/session/tutorial/tutorial_model.h"
#include "runner/session/tutorial/tutorial_system.h"
#include "runner/track/route/route_generation_system.h"
#include "runner/track/route/route_system.h"
#include "runner/track/spawning/spawn_system.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Vovezur {

using namespace RunStateScene;

RunnerStateMainMenu::RunnerStateMainMenu() = default;
// Defined here, where ProfileUpgradeExpirator is a complete type, as the unique pointer needs in
// order to delete it.
RunnerStateMainMenu::~RunnerStateMainMenu() = default;

void RunnerStateMainMenu::OnEnterState() {
    // OnStateUpdate uses this without a check, so it has to exist before the first update;
    // entering the menu again replaces the old one.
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
    // The grace period may end while the menu is open, so the preload is tried again each time
    // game data has been processed.
    if (ads.IsInGracePeriod(AppCore::Time().UTCTime())) {
        GameDataManager::Instance().OnGameDataProcessed.Add(this, &RunnerStateMainMenu::PreloadAfterGracePeriod);
    }
}

void RunnerStateMainMenu::OnStateUpdate() {
    _upgradeExpirator->Update();
    Camera().UpdateMenu();
    Route().Process(Motor().WorldBodyCenterPosition());
}

// Stays subscribed while the grace period lasts; the first call after it unsubscribes and
// preloads, so this happens once per visit to the menu.
void RunnerStateMainMenu::PreloadAfterGracePeriod() {
    AdPlacementsManager& ads = AppManagers::AdPlacements();
    if (ads.IsInGracePeriod(AppCore::Time().UTCTime())) return;
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
    ads.PreloadMainMenuInterstitials();
}

void RunnerStateMainMenu::OnExitState() {
    // The grace period may still be running when the menu is left, and the handler must not
    // preload menu ads after that.
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
}

void RunnerStateGameModeIntroduction::OnEnterState() {
    EventProvider::Ui_GameModeIntrudctionOver.AddListener(this,
                                                          &RunnerStateGameModeIntroduction::HandleIntroductionOver);
    _resuming = false;
    _resumeTimer = SpeedUpTime;
    const Shared<GameModeInfo> mode = GameModeInfo::Current();
    // Counts as seen when there is no mode, the mode has no introduction view, or its tutorial is
    // completed. The order of the tests keeps a null mode from being read, and past the early
    // return below the mode is known to exist.
    const bool seen =
        !mode || mode->Entry->IntroductionSlice.empty() ||
        AppManagers::Profiles().Current()->Tutorial->IsTutorialSetCompleted(mode->Entry->IntroductionTutorialID);
    if (seen) {
        EventProvider::State_GameModeIntroductionOver.DispatchEvent();
        return;
    }
    TimeScaleController::ChangeTimeScale(TimeScaleKey::Tutorial, 0, SlowDownTime);
    NavigateTo(mode->Entry->IntroductionSlice);
}

// Only starts the way back to normal speed. The timer set on entry has the same length as this
// ramp, so OnStateUpdate announces the end about when full speed is reached.
void RunnerStateGameModeIntroduction::HandleIntroductionOver() {
    _resuming = true;
    NavigationManager::Instance().ClearAll();
    TimeScaleController::ChangeTimeScale(TimeScaleKey::Tutorial, 1, SpeedUpTime);
}

void RunnerStateGameModeIntroduction::OnStateUpdate() {
    if (!_resuming) return;
    // Scaled time is still slowed during the ramp and would make the wait longer than SpeedUpTime.
    _resumeTimer -= VovezurTime::unscaledDeltaTime;
    if (_resumeTimer <= 0) {
        // Cleared before the event, so a further update of this state cannot dispatch it a second
        // time.
        _resuming = false;
        EventProvider::State_GameModeIntroductionOver.DispatchEvent();
    }
}

void RunnerStateGameModeIntroduction::OnExitState() {
    EventProvider::Ui_GameModeIntrudctionOver.RemoveListeners(this);
    // Sets the factor to 1 without a ramp, so leaving in the middle of the introduction does not
    // carry the slowdown into the next state.
    TimeScaleController::ChangeTimeScale(TimeScaleKey::Tutorial, 1);
}

void RunnerStateEnterRun::OnEnterState() {
    RunController().RunStarted();
    Runner().RunSessionData().Reset();
    Runner().RunMultiplier().Reset();
    if (const Ref<CharacterGraphicsController> graphics = Character().Graphics()) graphics->PrepareForRun();
    Motor().Teleport(Route().StartPos());
    Character().PreRunSetup();
    if (const Ref<CameraRigController> rig = SharedSceneContext::Current()->CameraRigController()) rig->OnRunStart();
    Chaser().EnterRunSetup();
    AppManagers::WordHunt().Refresh();
    IfPresent<ISpawnSystem>([](ISpawnSystem& spawns) { spawns.ResetSpawnController(); });
    // GameController::HandleAway asks for a pause only while this flag is true.
    SetBool(BoolVariableId::IsInPlayState, true);
    NavigateToRunViews();
}

// The motor's movement is not updated in this state; it is started on exit, with zero run time,
// and moves in RunnerStatePlaying.
void RunnerStateEnterRun::OnStateUpdate() {
    Character().Stumble()->UpdateStumbleState();
    Chaser().UpdateMovement();
    UpdatePickups();
}

void RunnerStateEnterRun::OnExitState() {
    Motor().StartMotor(0);
}

void RunnerStatePlaying::OnEnterState() {
    _distanceAnchor = Route().StartPos();
    EventProvider::State_RunStatePlayEntered.DispatchEvent();
}

// Powers and boosters run before the motor, so their changes count in this frame's movement. The
// chaser, route, spawns, distance and camera come after it and work with the new position.
void RunnerStatePlaying::OnStateUpdate() {
    RunController().RunUpdate();
    IfPresent<PowerSystem>([](PowerSystem& powers) { powers.UpdatePowers(); });
    IfPresent<BoosterSystem>([](BoosterSystem& boosters) { boosters.UpdateBoosterSystem(); });
    CharacterMotor& motor = Motor();
    motor.UpdateMovement();
    Character().Stumble()->UpdateStumbleState();
    Chaser().UpdateMovement();
    RouteGenerationSystem& route = Route();
    route.Process(motor.WorldBodyCenterPosition());
    IfPresent<ISpawnSystem>([](ISpawnSystem& spawns) { spawns.UpdateSpawns(); });
    IfPresent<TrainAudioSystem>([](TrainAudioSystem& audio) { audio.Update(); });
    UpdatePickups();
    Runner().RunSessionData().SetDistance(motor.WorldBodyCenterPosition().z - _distanceAnchor.z);
    Camera().UpdateGameplay();

    // The shift comes after this frame's movement and distance are done, so no step above mixes
    // old and new coordinates. Whatever keeps world positions must be moved here by the same
    // distance in the same frame; a new system of that kind needs its own call.
    if (route.ShouldResetWorld()) {
        const float distance = route.WorldResetDistance();
        motor.WorldReposition(distance);
        Camera().WorldReposition(distance);
        Chaser().WorldReposition(distance);
        route.WorldReposition(distance);
        IfPresent<ISpawnSystem>([distance](ISpawnSystem& spawns) { spawns.WorldReposition(distance); });
        if (JetpackCoinSpawner()) JetpackCoinSpawner()->WorldReposition(distance);
        IfPresent<BoosterSystem>([distance](BoosterSystem& boosters) { boosters.WorldReposition(distance); });
        // Read after the route has moved, to match the motor's new coordinates. The distance is a
        // difference in z, so it survives a shift that both share: with the runner at 900 and the
        // anchor at 0, moving both by 800 still gives 900.
        _distanceAnchor = route.StartPos();
    }
    IfPresent<RunDebugSystem>([](RunDebugSystem& debug) { debug.UpdateRun(); });
    // Uses scaled time, so slowed stretches add less to missions that count run time.
    MissionTargetHelper::Instance().HandleRunTime(VovezurTime::deltaTime);
}

// Motor, chaser, powers and distance stand still here; only the camera and the pickups go on.
void RunnerStateDead::OnStateUpdate() {
    Camera().UpdateGameplay();
    UpdatePickups();
}

void RunnerStateRevive::OnEnterState() {
    // Comes before ClearArea, which clears around the motor's position, so that the area fits the
    // lane the character returns to.
    Motor().MoveToNearestLane();
    if (const Ref<CameraEffectsController> effects = Camera().Effects()) effects->PlayReviveEffect();
    IfPresent<ReviveSystem>([](ReviveSystem& revive) { revive.ClearArea(Motor().WorldPlacerPosition()); });
    Chaser().ReviveReset();
    IfPresent<ReviveSystem>([](ReviveSystem& revive) { revive.ActivateReviveBonus(); });
    EventProvider::State_PlayerRevived.DispatchEvent();
    NavigateToRunViews();
}

void RunnerStateRevive::OnExitState() {
    // Passes the time already run, where RunnerStateEnterRun passes 0, so the motor carries on
    // instead of starting afresh.
    Motor().StartMotor(Motor().ElapsedRunTime());
}

void RunnerStateReviveAd::OnExitState() {
    // The screen may ask for the ad again while it is playing; that request must not carry over to the next death.
    ForgetEvent(EventId::State_PlayerStartedReviveAd);
}

}  // namespace Brantel::Vovezur
