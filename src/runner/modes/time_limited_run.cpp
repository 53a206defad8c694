/*
 * Plays a run against a clock, with every part sharing one TimeLimitedRunInfo record. The
 * mutator's Enable fills that record from the settings and, once the state machine is initialized,
 * adds two states, their connections and two extensions to it. In Playing, the run extension
 * drains TimeLeft and announces zero by an event that leads to OutOfTime. There the run ends, or
 * an offer is queued whose acceptance goes through ExtraTimeCountdown back to Playing. The record
 * has to be in the scene before the spawn logic and the run extension are built, because both look
 * it up in their constructors.
 */
#include "runner/modes/time_limited_run.h"

#include <algorithm>
#include <cmath>

#include "ads/placements/ad_placements_manager.h"
#include "app/app_managers.h"
#include "app/scenes/scene_context.h"
#include "app/scenes/scene_manager.h"
#include "app/scenes/shared_scene_context.h"
#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "core/systems/system_provider.h"
#include "core/time/time_scale_controller.h"
#include "core/time/vovezur_time.h"
#include "json/json_dom.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/challenges/challenge_info.h"
#include "meta/rewards/loot/loot_table_data.h"
#include "meta/rewards/rewards_manager.h"
#include "platform/animation/tweens.h"
#include "platform/base/diagnostics.h"
#include "platform/base/errors.h"
#include "runner/character/camera/camera_controller.h"
#include "runner/character/camera/camera_effects_controller.h"
#include "runner/character/character_info.h"
#include "runner/character/chaser/chaser_behaviour.h"
#include "runner/character/input/character_input_controller.h"
#include "runner/character/motor/basic_states.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/enemy_system.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/character/stumble/character_stumble.h"
#include "runner/modes/game_mode_info.h"
#include "runner/modes/time_limited_run_ui.h"
#include "runner/powers/mutators/mutator_factory.h"
#include "runner/powers/power_system.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/revive/active_revive_bonus.h"
#include "runner/session/revive/revive_system.h"
#include "runner/session/revive/run_revive_state_info.h"
#include "runner/session/run_configuration_data.h"
#include "runner/track/spawning/spawn_system.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Vovezur {

const MutatorClass<TimeLimitedRunMutator> kTimeLimitedRunMutator(MutatorKind::TimeLimited);
namespace {

constexpr std::string_view kReviveLootTable = "tlr_ReviveTimesUp";
// HandleStateMachineInitialized and Disable walk this same list, so a state added here both gains
// the view extension and loses it again. Playing is absent because it carries the clock's own
// extension.
constexpr RunnerStates kStatesWithClockView[] = {RunnerStates::EnterRun, RunnerStates::Revive,
                                                 RunnerStates::ReviveCountdown, RunnerStates::ExtraTimeCountdown,
                                                 RunnerStates::DefaultPauseCountdown};

Ref<CharacterInfo> MainCharacter() {
    const Ref<MainCharacterSystem> system = GetSystem<MainCharacterSystem>();
    return system ? system->MainCharacter() : nullptr;
}

// The tolerance absorbs float rounding: 0.99995 still counts as one, 0.999 does not.
bool IsApproximatelyOne(float value) {
    return std::abs(value - 1) < 1e-4f;
}

}  // namespace

Shared<TimeLimitedRunInfo> TimeLimitedRunInfo::Current() {
    return AppManagers::Scenes().GetInfo<TimeLimitedRunInfo>();
}

// The clock.

TimeLimitedRunStateExtension::TimeLimitedRunStateExtension()
    : _powerSystem(GetSystem<PowerSystem>()),
      _characterMotor(MainCharacterMotor()),
      _info(TimeLimitedRunInfo::Current()) {
    // This listener lasts from construction to Destroy, not just while Playing is active, so the
    // reset does not depend on the state the machine is in when a run starts.
    EventProvider::State_PlayerStartedRun.AddListener(this, &TimeLimitedRunStateExtension::ResetState);
}

void TimeLimitedRunStateExtension::ResetState() {
    TimeScaleController::ChangeTimeScale(TimeScaleKey::TimeLimitedRun, 1);
    // A booster's fill still running from the last run would go on writing that run's time into the fresh clock.
    _tween.Kill();
    if (!_info) return;
    _info->TimeLeft = _info->TimeLeftMax;
    _info->TotalTimeGained = 0;
    _info->ExtraTimeRevivesOffered = 0;
    // Sends the bar back to the opening branch of SetBarFill.
    _info->BarInitialized = false;
}

void TimeLimitedRunStateExtension::EnterState() {
    // Removing first keeps a second entry without an exit between from registering the handler
    // twice, which would count each booster double.
    EventProvider::Pickups_TimeBooster.RemoveListeners(this);
    EventProvider::Pickups_TimeBooster.AddListener(this, &TimeLimitedRunStateExtension::HandleTimeBoosterPickedUp);
}

void TimeLimitedRunStateExtension::ExitState() {
    EventProvider::Pickups_TimeBooster.RemoveListeners(this);
}

// The order matters: first the pause flags, then the countdown that depends on them, then the time
// scale, and last the run-out event. The two early returns cover the cases with time left, so the
// code after them is reached only in flight or with the clock at zero.
void TimeLimitedRunStateExtension::UpdateState() {
    if (!_info || !_characterMotor) return;
    _info->IsPausedOther = _characterMotor->CurrentState().As<DeathState>() != nullptr;
    _info->IsPausedDueToJetpack = _powerSystem && _powerSystem->IsJetpackPowerActive();
    if (!_info->IsPausedOther && !_info->IsPausedDueToJetpack) {
        // The floor at zero keeps one long frame from leaving a negative time on the clock.
        _info->TimeLeft = std::max(0.0f, _info->TimeLeft - VovezurTime::deltaTime);
    }

    const FlightMode flight = _characterMotor->LastFlightMode();
    // This flag is wider than IsPausedDueToJetpack, which looks at the jetpack power alone. In
    // flight the branches below hold the scale at 1, however little time is left.
    _info->IsFlightActive = flight == FlightMode::Jetpack || flight == FlightMode::Headstart;
    const float timeLeft = _info->TimeLeft;
    const float scale = TimeScaleController::GetTimeScale(TimeScaleKey::TimeLimitedRun);
    if (_info->IsFlightActive) {
        TimeScaleController::ChangeTimeScale(TimeScaleKey::TimeLimitedRun, 1);
    } else if (timeLeft <= 0) {
        TimeScaleController::ChangeTimeScale(TimeScaleKey::TimeLimitedRun, 0);
    } else if (timeLeft < _info->SlowdownTime) {
        // The ramp is started only from a scale of about 1, since a call in every frame would keep
        // starting it over. With a SlowdownTime of 2 and a target of 0.5, the first frame below 2
        // seconds starts a ramp lasting 2; once the scale has moved, later frames leave it alone.
        if (IsApproximatelyOne(scale)) {
            TimeScaleController::ChangeTimeScale(TimeScaleKey::TimeLimitedRun, _info->TimeScaleSlowdownTarget,
                                                 _info->SlowdownTime);
        }
        return;
    } else {
        // A booster can lift the clock back above SlowdownTime in the middle of the ramp; this
        // ends the slow motion.
        if (scale < 1) TimeScaleController::ChangeTimeScale(TimeScaleKey::TimeLimitedRun, 1);
        return;
    }

    // A head start may carry the runner on with the clock at zero; it runs out once the flight is over.
    if (timeLeft <= 0 && flight != FlightMode::Headstart) {
        // The hint is chosen before the event goes out, because that event is what takes the
        // machine from Playing to OutOfTime.
        if (const Ref<ReviveSystem> revive = GetSystem<ReviveSystem>()) revive->SelectReviveHint();
        EventProvider::State_TLR_TimeRanOut.DispatchEvent();
    }
}

void TimeLimitedRunStateExtension::HandleTimeBoosterPickedUp() {
    if (!_info) return;
    // Measured before anything moves, so that a booster never fills more than the room on the clock.
    const float gain = std::min(_info->PickupTimeValue, _info->TimeLeftMax - _info->TimeLeft);
    if (_tween.IsActive()) _info->TimeLeft = _finalTimeLeft;
    _finalTimeLeft = _info->TimeLeft + gain;
    _tween.Kill();
    // The callback holds its own share of the record, so it can write the time without going
    // through this extension.
    const Shared<TimeLimitedRunInfo> info = _info;
    // The tween writes absolute values, so while it runs the clock follows the fill, and what
    // UpdateState subtracts in between is overwritten.
    _tween = Tweens::Value(this, _info->TimeLeft, _finalTimeLeft, kBoosterTweenSeconds, [info](float value) {
                 info->TimeLeft = value;
             }).SetEase(Ease::OutQuart);
    // The total grows at once and not along with the tween, so TimeBoosterSpawnLogic widens its
    // spacing from the moment of the pickup.
    _info->TotalTimeGained += gain;
}

// The run may be left in slow motion or frozen at zero, so the scale has to be put back here as
// well as the listener removed.
void TimeLimitedRunStateExtension::Destroy() {
    EventProvider::State_PlayerStartedRun.RemoveListeners(this);
    TimeScaleController::ChangeTimeScale(TimeScaleKey::TimeLimitedRun, 1);
}

void TimeLimitedShowUIExtension::PostEnterState() {
    NavigationManager& navigation = NavigationManager::Instance();
    // The extension sits on several states that can follow one another, such as Revive and
    // ReviveCountdown; without this test each of them would queue the view once more. A view that
    // is still loading counts as open.
    if (navigation.IsShowingOrLoadingView(ViewConfigIds::UiRunViewTimeLimited)) return;
    navigation.QueueNavigation(ViewConfigIds::UiRunViewTimeLimited);
}

// Out of time.

void TimeLimitedStateTimeOut::OnEnterState() {
    _info = TimeLimitedRunInfo::Current();
    // The state can be entered again after extra time has been played out, so the flag and the
    // wait start afresh each time. Without a record the wait is zero, and the first update goes
    // straight to ShowContent, which ends the run.
    _waitOver = false;
    _waitTimeLeft = _info ? _info->TimeOutDelay : 0;
}

void TimeLimitedStateTimeOut::OnStateUpdate() {
    if (_waitOver) return;
    // UpdateState has set the mode's time scale to 0 by now, so the wait has to count unscaled
    // time. _waitOver then keeps ShowContent from running again in each later frame.
    _waitTimeLeft -= VovezurTime::unscaledDeltaTime;
    if (_waitTimeLeft > 0) return;
    _waitOver = true;
    ShowContent();
}

void TimeLimitedStateTimeOut::ShowContent() {
    // With MaxNumberOfTimeRevives at 2, the first two run-outs bring an offer and the third ends
    // the run; at 0 no offer is ever made.
    if (!_info || _info->ExtraTimeRevivesOffered >= _info->MaxNumberOfTimeRevives) {
        EventProvider::State_TLR_RunEndedDueToTime.DispatchEvent();
        return;
    }
    // Counts offers made, whether or not the player accepts them.
    ++_info->ExtraTimeRevivesOffered;

    // Stays empty if the tables or this entry are missing; the offer is still shown, and the
    // revive screen copes with an empty list.
    RewardList bonus;
    if (const Shared<LootTableDataCollection>& tables = GameDataManager::Instance().LootTables()) {
        if (const Shared<LootTableData> table = tables->GetLootTableData(kReviveLootTable)) {
            bonus = AppManagers::Rewards().GetRewardsFromLootTable(*table);
        }
    }
    const Shared<RunConfigurationData>& configuration = GameDataManager::Instance().RunConfiguration();
    const auto active =
        MakeShared<ActiveReviveBonus>(configuration ? configuration->ReviveTimeData : ReviveData{}, std::move(bonus));

    // Exactly one way to pay is open: the ad, or keys once the ad placement is capped.
    const bool capped = AppManagers::AdPlacements().IsAdPlacementCapped(AdPlacementOptionsId::ExtraTimeForAd);
    const Shared<GameModeInfo> mode = GameModeInfo::Current();
    const auto info = MakeShared<RunReviveStateInfo>(active);
    info->ReviveForKeys = capped;
    info->ReviveForAds = !capped;
    info->CurrentKeys = AppManagers::CoreRunner().GetAvailableKeysForUse();
    info->KeyCost = mode && mode->Entry ? mode->Entry->ReviveData.BaseKeyCost : 1;

    // Clearing comes first so that it cannot sweep away the offer queued after it. If the run view
    // goes too, the view extension on ExtraTimeCountdown opens it again.
    NavigationManager::Instance().ClearAll();
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiRunReviveTimeLimitedView, info);
}

void TimeLimitedStateTimeOut::OnExitState() {
    // Runs on every way out, to EndRun as well as to the countdown, so the freeze at zero never
    // outlasts this state.
    TimeScaleController::ChangeTimeScale(TimeScaleKey::TimeLimitedRun, 1);
    // The time's-up banner waits for this to go; nothing else would ever take it down.
    EventProvider::State_TLR_LimboDone.DispatchEvent();
}

void TimeLimitedStateCountdown::OnEnterState() {
    RunStateCountdown::OnEnterState();
    // The clock is set, not added to. It needs a value above zero before Playing resumes, or
    // UpdateState would report the time as run out again in its first frame.
    if (const Shared<TimeLimitedRunInfo> info = TimeLimitedRunInfo::Current()) info->TimeLeft = info->ExtraTimeForAd;
    if (const Ref<CharacterInfo> character = MainCharacter()) {
        // Input and stumbles left from before the clock ran out must not carry over into the
        // resumed run.
        if (const Ref<CharacterInputController> input = character->InputController()) input->ClearQueuedInput();
        if (const Ref<CharacterStumble> stumble = character->Stumble()) stumble->ResetStumbleState();
    }
}

void TimeLimitedStateCountdown::DispatchExitStateEvent() {
    // Both scales are restored before State_GameUnpaused, since that event is the connection from
    // ExtraTimeCountdown to Playing.
    TimeScaleController::ChangeTimeScale(TimeScaleKey::Pause, 1);
    TimeScaleController::ChangeTimeScale(TimeScaleKey::TimeLimitedRun, 1);
    EventProvider::State_GameUnpaused.DispatchEvent();
    const Ref<CharacterMotor> motor = MainCharacterMotor();
    if (motor) motor->MoveToNearestLane();
    if (const Ref<SharedSceneContext> shared = SharedSceneContext::Current()) {
        if (const Ref<CameraController> camera = shared->MainCamera()) {
            if (const Ref<CameraEffectsController> effects = camera->Effects()) effects->PlayReviveEffect();
        }
    }
    // Comes after the move to the nearest lane, and is skipped without a motor because there is
    // then no position to clear around.
    if (const Ref<ReviveSystem> revive = GetSystem<ReviveSystem>(); revive && motor) {
        revive->ClearArea(motor->WorldPlacerPosition());
    }
    if (const Ref<EnemySystem> enemies = GetSystem<EnemySystem>()) {
        if (const Ref<ChaserBehaviour> chaser = enemies->ChaserBehaviour()) chaser->ReviveReset();
    }
}

void TimeLimitedStateCountdown::OnExitState() {
    RunStateCountdown::OnExitState();
    EventProvider::Audio_Revive.DispatchEvent();
}

// Boosters on the track.

TimeBoosterSpawnLogic::TimeBoosterSpawnLogic() : _info(TimeLimitedRunInfo::Current()) {}

int TimeBoosterSpawnLogic::MinDistanceToPrevious(const SpawnEntryData& entry) const {
    if (!_info) {
        AppLegacyLoggers::Instance().Run.Warning(
            "Required TimeLimitedRunInfo not found for SpawnLogic! Using fallback");
        return SpawnLogic::MinDistanceToPrevious(entry);
    }
    // Without a booster value there is nothing to space by; 0/0 would reach the cast below as NaN.
    if (_info->PickupTimeValue <= 0) return entry.MinDistanceToPrevious;
    // With a multiplier of 0.5, a pickup value of 10 and 20 seconds gained, the factor is 1 + 0.5
    // * 20 / 10 = 2, so an entry distance of 100 becomes 200. Before the first booster the factor
    // is 1. The saturating cast keeps a huge product within the range of int.
    const double factor =
        1.0 + static_cast<double>(_info->SpawnDistanceMultiplier) * _info->TotalTimeGained / _info->PickupTimeValue;
    return SaturatingCast<int>(factor * entry.MinDistanceToPrevious);
}

// The mutator.

void TimeLimitedRunMutator::OnInitialize(const JsonDict& settings) {
    // Enable reads the settings later, so a copy is kept instead of a reference to the caller's
    // object.
    _mutatorData = MakeShared<JsonDict>(settings);
    _spawnSystem = GetSystem<ISpawnSystem>();
}

void TimeLimitedRunMutator::Prepare(SceneContext& scene) {
    scene.AddPreloadedAsset<ViewConfig>(ViewConfigIds::UiRunViewTimeLimited, /*required=*/true);
    scene.AddPreloadedAsset<ViewConfig>(ViewConfigIds::UiRunReviveTimeLimitedView, /*required=*/false);
}

void TimeLimitedRunMutator::Enable() {
    const JsonDict& settings = *_mutatorData;
    const auto info = MakeShared<TimeLimitedRunInfo>();
    info->PickupTimeValue = settings.GetFloat(PickupTimeValueKey);
    info->TimeLeftMax = settings.GetFloat(MaxTimeKey);
    info->ExtraTimeForAd = settings.GetFloat(ExtraTimeForAdKey);
    info->SpawnDistanceMultiplier = settings.GetFloat(SpawnDistanceMultiplier);
    info->ShowWarningUIThreshold = settings.GetFloat(ShowWarningThreshold);
    info->TimeOutDelay = settings.GetFloat(TimeOutDelay);
    info->SlowdownTime = settings.GetFloat(SlowdownTimeKey);
    info->TimeScaleSlowdownTarget = settings.GetFloat(SlowdownTargetKey);
    info->MaxNumberOfTimeRevives = settings.GetInt(MaxTimeRevivesKeys);
    // Has to come before the spawn logic is made below: its constructor fetches the record once,
    // and without it would use the plain distances for good.
    if (const Ref<SceneContext> scene = AppManagers::Scenes().Current()) scene->AddInfo(info);

    // A second try, in case the system was not there yet when OnInitialize ran.
    if (!_spawnSystem) _spawnSystem = GetSystem<ISpawnSystem>();
    if (_spawnSystem) _spawnSystem->AddSpawnLogic(SpawnLogicKind::TimeLimitedRun, MakeShared<TimeBoosterSpawnLogic>());

    EventProvider::OnStateMachineInitialized.RemoveListeners(this);
    EventProvider::OnStateMachineInitialized.AddListener(this, &TimeLimitedRunMutator::HandleStateMachineInitialized);
    // The challenge's texts name the run's time as well; a scene without a challenge record keeps no provider.
    if (const Shared<ChallengeInfo> challenge = AppManagers::Scenes().GetInfo<ChallengeInfo>();
        challenge && ChallengeInfo::HasChallenge(challenge.Get())) {
        challenge->UIDataProvider =
            MakeShared<TLRChallengeUIDataProvider>(ChallengeInfo::GetChallenge(challenge.Get()), info->TimeLeftMax);
    }
}

void TimeLimitedRunMutator::HandleStateMachineInitialized(const Ref<IStateMachine>& machine) {
    // The listener serves one machine for each Enable; a later machine would otherwise get a
    // second set of states and extensions.
    EventProvider::OnStateMachineInitialized.RemoveListeners(this);
    const Ref<BaseRunnerStateMachine> runner = machine.template As<BaseRunnerStateMachine>();
    if (!runner) return;
    _stateMachine = runner;

    using enum RunnerStates;
    runner->AddState<TimeLimitedStateTimeOut>(OutOfTime);
    runner->AddState<TimeLimitedStateCountdown>(ExtraTimeCountdown);
    // The events on these connections are raised by the states and screens of this mode as well as
    // by the general revive flow. Watching the ad and starting a revive both lead to the same
    // countdown.
    runner->AddConnection(EventId::State_TLR_TimeRanOut, Playing, OutOfTime);
    runner->AddConnection(EventId::State_PlayerQuitRun, OutOfTime, EndRun);
    runner->AddConnection(EventId::State_TLR_RunEndedDueToTime, OutOfTime, EndRun);
    runner->AddConnection(EventId::State_GameReviveAdWatchSuccess, OutOfTime, ExtraTimeCountdown);
    runner->AddConnection(EventId::State_GameUnpaused, ExtraTimeCountdown, Playing);
    runner->AddConnection(EventId::State_PlayerStartedRevive, OutOfTime, ExtraTimeCountdown);

    // One object can serve all the listed states because it holds no data of its own.
    _showUIExtension = MakeShared<TimeLimitedShowUIExtension>();
    for (const RunnerStates state : kStatesWithClockView) {
        runner->AddStateExtension(state, _showUIExtension);
    }
    // Built only now because its constructor fetches the motor, the power system and the record
    // once and keeps them. If the motor or the record is null at this point, UpdateState does
    // nothing.
    _runStateExtension = MakeShared<TimeLimitedRunStateExtension>();
    runner->AddStateExtension(Playing, _runStateExtension);
}

void TimeLimitedRunMutator::Disable() {
    // Matters when the mode is disabled before any machine was initialized, as the handler would
    // otherwise still be waiting for one.
    EventProvider::OnStateMachineInitialized.RemoveListeners(this);
    if (_stateMachine) {
        for (const RunnerStates state : kStatesWithClockView) {
            _stateMachine->RemoveStateExtension(state, _showUIExtension, /*destroy=*/true);
        }
        _stateMachine->RemoveStateExtension(RunnerStates::Playing, _runStateExtension, /*destroy=*/true);
    } else if (_runStateExtension) {
        // The machine went before the mode, so nothing removed the extension; without its Destroy the clock's slowed
        // time scale would stay on the game after the mode is gone.
        _runStateExtension->Destroy();
    }
    _stateMachine = nullptr;
    _showUIExtension.Reset();
    _runStateExtension.Reset();
    if (_spawnSystem) _spawnSystem->RemoveSpawnLogic(SpawnLogicKind::TimeLimitedRun);
}

}  // namespace Brantel::Vovezur
