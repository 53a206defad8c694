/*
 * Builds the runner's state graph and the bookkeeping tied to play. AddStates shares the event
 * container, registers a state class under each id, then adds connections, each naming an event,
 * the state that heeds it and the state it leads to. A run without pause or revive goes MainMenu,
 * GameModeIntroduction, EnterRun, Playing, Dead, EndRun, RoutePreparing and back to MainMenu.
 * RunStatsExtension hangs on Playing and owns the points, speed and pickup controllers.
 */
#include "runner/session/states/runner_state_machine.h"

#include "app/app_managers.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "runner/character/speed_controller.h"
#include "runner/powers/effects/jetpack_power_effect.h"
#include "runner/powers/pickups/pickup_controller.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/run_controller.h"
#include "runner/session/scoring/points_controller.h"
#include "runner/session/states/run_state_countdown.h"
#include "runner/session/states/runner_state_dead.h"
#include "runner/session/states/runner_state_end_run.h"
#include "runner/session/states/runner_state_enter_run.h"
#include "runner/session/states/runner_state_game_mode_introduction.h"
#include "runner/session/states/runner_state_main_menu.h"
#include "runner/session/states/runner_state_pause_screen.h"
#include "runner/session/states/runner_state_playing.h"
#include "runner/session/states/runner_state_revive.h"
#include "runner/session/states/runner_state_revive_ad.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(RunnerStates, Default, MainMenu, EnterRun, Playing, BeingMoved, DefaultPauseCountdown, MiniShopPause,
              DefaultPause, Dead, Revive, ReviveCountdown, RevivePause, ReviveAd, EndRun, RoutePreparing,
              MiniShopPauseCountdown, GameModeIntroduction, OutOfTime, ExtraTimeCountdown);

DESCRIBE(RunnerStateMachineEventContainer) {}

DESCRIBE(RunnerStateMachineVariablesContainer) {
    // May be left unset, so a state has to test JetpackCoinSpawner() before using it.
    FIELD(JetpackCoinSpawner, "jetpackCoinSpawner", OptionalReference());
}

DESCRIBE(BaseRunnerStateMachine) {
    FIELD(_startState);
    FIELD(_noChangeState);
    FIELD(_eventContainer);
    FIELD(_variablesContainer);
}

DESCRIBE(RunnerStateMachine) {}

// Every event that RunnerStateMachine::AddStates connects is also listed here; keep the two in
// step when adding a connection.
std::vector<EventId> RunnerStateMachineEventContainer::GetEvents() const {
    return {EventId::State_PlayerStartedRun,
            EventId::State_GameStartedRun,
            EventId::State_CharacterDied,
            EventId::State_PlayerStartedRevive,
            EventId::State_PlayerStartedReviveAd,
            EventId::State_GameReviveAdWatchSuccess,
            EventId::State_GameModeIntroductionOver,
            EventId::State_PlayerRevived,
            EventId::State_GameUnpaused,
            EventId::State_PlayerPausedRun,
            EventId::State_PlayerUnpausedRun,
            EventId::State_GameEndedRun,
            EventId::State_PlayerQuitRun,
            EventId::State_PlayerMovedStart,
            EventId::State_PlayerMovedEnd,
            EventId::State_PlayerGetCurrencyPause,
            EventId::State_PlayerGetCurrencyUnpause,
            EventId::State_RoutePrepareStarted,
            EventId::State_TLR_TimeRanOut,
            EventId::State_TLR_LimboDone,
            EventId::State_TLR_RunEndedDueToTime};
}

// Has to happen before a state calls RunController(), which dereferences this pointer without a
// test.
void BaseRunnerStateMachine::SetRunController(Shared<RunController> controller) {
    _variablesContainer->RunController = std::move(controller);
}

void RunnerStateMachine::AddStates() {
    // ForgetEvent reaches the latched events through this reference, so it is set before any state
    // is added.
    _variablesContainer->Events = _eventContainer.As<RunnerStateMachineEventContainer>();

    AddState<RunnerStateMainMenu>(RunnerStates::MainMenu);
    AddState<RunnerStateGameModeIntroduction>(RunnerStates::GameModeIntroduction);
    AddState<RunnerStateEnterRun>(RunnerStates::EnterRun);
    AddState<RunnerStatePlaying>(RunnerStates::Playing);
    AddState<RunnerStateDead>(RunnerStates::Dead);
    AddState<RunnerStateRevive>(RunnerStates::Revive);
    AddState<RunnerStateReviveAd>(RunnerStates::ReviveAd);
    AddState<RunnerStateReviveCountdown>(RunnerStates::ReviveCountdown);
    AddState<RunnerStateDefaultPauseScreen>(RunnerStates::DefaultPause);
    // The same class as DefaultPause under a second id. The id decides where unpausing leads:
    // DefaultPause goes to DefaultPauseCountdown, RevivePause back to ReviveCountdown.
    AddState<RunnerStateDefaultPauseScreen>(RunnerStates::RevivePause);
    AddState<RunnerStateGetCurrencyPauseScreen>(RunnerStates::MiniShopPause);
    AddState<RunnerStatePauseCountdown>(RunnerStates::DefaultPauseCountdown);
    AddState<RunnerStateGetCurrencyPauseCountdown>(RunnerStates::MiniShopPauseCountdown);
    AddState<RunnerStateEndRun>(RunnerStates::EndRun);
    AddState<RunnerStateRouteGenerate>(RunnerStates::RoutePreparing);
    AddState<RunnerStateBeingMoved>(RunnerStates::BeingMoved);

    using enum RunnerStates;
    // In order of preference where one state has several.
    AddConnection(EventId::State_PlayerStartedRun, MainMenu, GameModeIntroduction);
    AddConnection(EventId::State_GameModeIntroductionOver, GameModeIntroduction, EnterRun);
    AddConnection(EventId::State_GameStartedRun, EnterRun, Playing);
    // Listed ahead of both pauses, so if a death and a pause are latched together, the death wins.
    AddConnection(EventId::State_CharacterDied, Playing, Dead);
    AddConnection(EventId::State_PlayerPausedRun, Playing, DefaultPause);
    AddConnection(EventId::State_PlayerGetCurrencyPause, Playing, MiniShopPause);
    // From Dead, a revive is preferred to quitting, and quitting to watching an ad.
    AddConnection(EventId::State_PlayerStartedRevive, Dead, Revive);
    AddConnection(EventId::State_PlayerQuitRun, Dead, EndRun);
    AddConnection(EventId::State_PlayerStartedReviveAd, Dead, ReviveAd);
    // A watched ad does not revive at once. It leads to the countdown, which leaves for Revive on
    // the same State_PlayerStartedRevive that a key revive uses.
    AddConnection(EventId::State_GameReviveAdWatchSuccess, ReviveAd, ReviveCountdown);
    AddConnection(EventId::State_PlayerQuitRun, ReviveAd, EndRun);
    // An ad that failed leaves the screen offering keys; paying them must bring the runner back, and must not stay
    // latched for the next death.
    AddConnection(EventId::State_PlayerStartedRevive, ReviveAd, Revive);
    AddConnection(EventId::State_PlayerStartedRevive, ReviveCountdown, Revive);
    AddConnection(EventId::State_PlayerPausedRun, ReviveCountdown, RevivePause);
    AddConnection(EventId::State_PlayerUnpausedRun, RevivePause, ReviveCountdown);
    AddConnection(EventId::State_PlayerQuitRun, RevivePause, EndRun);
    AddConnection(EventId::State_PlayerUnpausedRun, DefaultPause, DefaultPauseCountdown);
    AddConnection(EventId::State_PlayerQuitRun, DefaultPause, EndRun);
    AddConnection(EventId::State_PlayerGetCurrencyUnpause, MiniShopPause, MiniShopPauseCountdown);
    AddConnection(EventId::State_GameUnpaused, DefaultPauseCountdown, Playing);
    AddConnection(EventId::State_PlayerPausedRun, DefaultPauseCountdown, DefaultPause);
    AddConnection(EventId::State_GameUnpaused, MiniShopPauseCountdown, Playing);
    // Leads to the default pause, not back to the shop, so unpausing afterwards runs
    // DefaultPauseCountdown.
    AddConnection(EventId::State_PlayerPausedRun, MiniShopPauseCountdown, DefaultPause);
    AddConnection(EventId::State_PlayerRevived, Revive, Playing);
    // The states raise this event and the next one themselves: EndRun once navigation is done,
    // RoutePreparing in its update. The way back to the menu therefore needs no input from the
    // player.
    AddConnection(EventId::State_GameEndedRun, EndRun, RoutePreparing);
    AddConnection(EventId::State_RoutePrepareStarted, RoutePreparing, MainMenu);

    // Attached to Playing alone, so points and speed are not updated during pauses, countdowns or
    // after a death.
    AddStateExtension(Playing, MakeShared<RunStatsExtension>());
}

// Keeps a reference to the core runner's session data, so that data must exist before AddStates
// runs and must outlive the extension.
RunStatsExtension::RunStatsExtension() : _runSessionData(AppManagers::CoreRunner().RunSessionData()) {
    CreateControllers();
}

void RunStatsExtension::CreateControllers() {
    // Finds nothing on the first call. When a subclass calls again from its constructor, this
    // tears down the parts the base constructor made before they are replaced.
    Destroy();
    _pointsController = CreatePointsController();
    _speedController = CreateSpeedController();
    _pickupController = CreatePickupController();
}

Shared<PointsController> RunStatsExtension::CreatePointsController() {
    return MakeShared<DefaultPointsController>(_runSessionData);
}

Shared<SpeedController> RunStatsExtension::CreateSpeedController() {
    return MakeShared<DefaultSpeedController>();
}

// Works on the same session data as the default points controller.
Shared<PickupController> RunStatsExtension::CreatePickupController() {
    return MakeShared<PickupController>(_runSessionData);
}

// The pickup controller has no step here; it is in place from construction until Destroy. Both
// pointers are used untested, so no update may follow Destroy.
void RunStatsExtension::UpdateState() {
    _pointsController->Update();
    _speedController->Update();
}

// Can be called repeatedly: the tests cover parts not yet made, and the resets leave nothing for a
// second call. Each controller is told to shut down before its pointer is dropped, so that does
// not wait for other holders to let go.
void RunStatsExtension::Destroy() {
    if (_pointsController) _pointsController->Destroy();
    if (_speedController) _speedController->Destroy();
    if (_pickupController) _pickupController->Destroy();
    _pointsController.Reset();
    _speedController.Reset();
    _pickupController.Reset();
}

}  // namespace Brantel::Vovezur
