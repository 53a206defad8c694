#pragma once

#include "app/scenes/scene_data.h"
#include "core/state/state_machine_state.h"
#include "platform/animation/tween.h"
#include "runner/powers/mutators/mutator.h"
#include "runner/session/states/run_state_countdown.h"
#include "runner/track/spawning/spawn_logic.h"

namespace Brantel {
class IStateMachine;
}

namespace Brantel::Vovezur {

class BaseRunnerStateMachine;
class CharacterMotor;
class PowerSystem;
class ISpawnSystem;

/// The clock of a time-limited run, shared by the mode's states and its screens. Seconds throughout.
class TimeLimitedRunInfo final : public DefaultSceneInfo {
public:
    /// The current scene's record; null outside a time-limited run.
    static Shared<TimeLimitedRunInfo> Current();

    float TimeLeft = 0;
    /// Added by time boosters in this run.
    float TotalTimeGained = 0;
    int ExtraTimeRevivesOffered = 0;
    float TimeLeftMax = 0;
    /// The most that one booster adds.
    float PickupTimeValue = 0;
    /// What the clock holds after extra time has been accepted.
    float ExtraTimeForAd = 0;
    /// How much further apart each booster collected pushes the next ones.
    float SpawnDistanceMultiplier = 0;
    int MaxNumberOfTimeRevives = 0;
    bool IsPausedDueToJetpack = false;
    bool IsPausedOther = false;
    /// The clock bar has finished its opening fill.
    bool BarInitialized = false;
    /// Jetpack or head-start flight.
    bool IsFlightActive = false;
    /// Below this the screens warn.
    float ShowWarningUIThreshold = 0;
    /// Real time between the clock reaching zero and the offer of extra time.
    float TimeOutDelay = 0;
    /// Time left at which the slow motion starts; also how long it takes to reach its target.
    float SlowdownTime = 0;
    float TimeScaleSlowdownTarget = 0;
};

/// Runs the clock in every playing frame, and adds the time of each booster picked up.
class TimeLimitedRunStateExtension final : public StateExtension {
public:
    static constexpr float kBoosterTweenSeconds = 0.75f;

    TimeLimitedRunStateExtension();

    void EnterState() override;
    void ExitState() override;
    void UpdateState() override;
    void Destroy() override;

    /// Refills the clock; at each run's start.
    void ResetState();
    void HandleTimeBoosterPickedUp();

private:
    Ref<PowerSystem> _powerSystem;
    Ref<CharacterMotor> _characterMotor;
    Shared<TimeLimitedRunInfo> _info;
    Tween _tween;
    float _finalTimeLeft = 0;
};

/// Opens the clock's run view, unless it is open already.
class TimeLimitedShowUIExtension final : public StateExtension {
public:
    void PostEnterState() override;
};

/// The game stands frozen at zero; after a pause in real time, extra time is offered or the run ends.
class TimeLimitedStateTimeOut final : public RunnerStateMachineState {
protected:
    void OnEnterState() override;
    void OnStateUpdate() override;
    void OnExitState() override;

private:
    void ShowContent();

    Shared<TimeLimitedRunInfo> _info;
    float _waitTimeLeft = 0;
    bool _waitOver = false;
};

/// Counts down before a run goes on with its extra time.
class TimeLimitedStateCountdown final : public RunStateCountdown {
protected:
    void OnEnterState() override;
    void OnExitState() override;
    int GetCountdownTime() const override { return 5; }
    bool ShouldQueueNavigations() const override { return true; }
    void DispatchExitStateEvent() override;
};

/// Spaces time boosters further apart with every second that boosters have added.
class TimeBoosterSpawnLogic final : public SpawnLogic {
public:
    TimeBoosterSpawnLogic();

    int MinDistanceToPrevious(const SpawnEntryData& entry) const override;

private:
    Shared<TimeLimitedRunInfo> _info;
};

/// Plays the run against a clock, with boosters on the track and extra time offered when it runs out.
class TimeLimitedRunMutator final : public Mutator {
public:
    static constexpr std::string_view MaxTimeKey = "maxTime";
    static constexpr std::string_view PickupTimeValueKey = "pickupTimeValue";
    static constexpr std::string_view ExtraTimeForAdKey = "extraTimeForAd";
    static constexpr std::string_view SpawnDistanceMultiplier = "spawnDistanceMultiplier";
    static constexpr std::string_view MaxTimeRevivesKeys = "maxTimeRevives";
    static constexpr std::string_view ShowWarningThreshold = "showWarningThreshold";
    static constexpr std::string_view TimeOutDelay = "timeOutDelay";
    static constexpr std::string_view SlowdownTimeKey = "slowdownTime";
    static constexpr std::string_view SlowdownTargetKey = "slowdownTarget";

    TimeLimitedRunMutator() : Mutator(MutatorKind::TimeLimited) {}

    void Prepare(SceneContext& scene) override;
    void Enable() override;
    void Disable() override;

protected:
    void OnInitialize(const JsonDict& settings) override;

private:
    void HandleStateMachineInitialized(const Ref<IStateMachine>& machine);

    Ref<BaseRunnerStateMachine> _stateMachine;
    Shared<TimeLimitedRunStateExtension> _runStateExtension;
    Shared<TimeLimitedShowUIExtension> _showUIExtension;
    Shared<JsonDict> _mutatorData;
    Ref<ISpawnSystem> _spawnSystem;
};

}  // namespace Brantel::Vovezur
