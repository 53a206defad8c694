#pragma once

#include <map>

#include "app/scenes/scene_data.h"
#include "core/state/state_machine_state.h"
#include "runner/character/speed_controller.h"
#include "runner/modes/challenge_difficulty.h"
#include "runner/modes/game_mode_data.h"
#include "runner/modes/mystery_hurdle_run_extensions.h"
#include "runner/powers/mutators/mutator.h"
#include "runner/session/scoring/points_controller.h"
#include "runner/session/states/runner_state_machine.h"

namespace Brantel {

class IStateMachine;
}

namespace Brantel::Vovezur {

class CharacterMotorAbilities;

/// The hurdles of the current run and what they are worth, among the scene's records.
class MysteryHurdleRunInfo final : public DefaultSceneInfo {
public:
    /// Null outside a hurdle run.
    static Shared<MysteryHurdleRunInfo> Current();

    /// Null for a type that the mode does not list.
    const HurdleData* GetHurdleData(HurdleType type) const;

    /// The multiplier included.
    int HurdlePoints = 0;
    int HurdlesDodged = 0;
    int Multiplier = 1;
    std::map<GameModeDifficultyLevel, TransitionModifierData> RouteTransitionModifier;
    std::map<HurdleType, HurdleData> HurdlesData;
};

/// Each hurdle scored is counted, and worth its points times the run's multiplier.
class PointsPerHurdleControllerEntry final : public BasePointsControllerEntry {
public:
    explicit PointsPerHurdleControllerEntry(RunSessionData& sessionData);
    void Destroy() override;

private:
    void HandleHurdleScored(const int& points);
};

/// A hurdle run counts its hurdles and nothing else.
class MysteryHurdlePointsController final : public PointsController {
public:
    explicit MysteryHurdlePointsController(RunSessionData& sessionData);
};

/// Ramps the speed within the range of the current difficulty level; each new level starts its ramp again.
class MysteryHurdleSpeedController final : public SpeedController {
public:
    MysteryHurdleSpeedController();

    float MinSpeed() const override;
    float MaxSpeed() const override;
    float ElapsedRunRampTime() const override { return _timeSinceLastTransition; }
    float TotalRampTime() const override { return _lastRampUpTime; }

    void UpdateSpeedFromIndex(GameModeDifficultyLevel level);

private:
    void OnUpdate() override;
    void OnDestroy() override;
    void UpdateTransitionSpeed(const DifficultyValueUpdate& update) { UpdateSpeedFromIndex(update.To); }
    void OnRunEnded();
    GameModeDifficultyLevel StartLevel() const;

    Shared<DifficultyEnabledRunInfo> _difficultyInfo;
    Shared<MysteryHurdleRunInfo> _hurdleInfo;
    Ref<CharacterMotorAbilities> _characterAbilities;
    float _timeSinceLastTransition = 0;
    float _lastRampUpTime = 0;
    float _lastMinSpeed = 0;
    float _lastMaxSpeed = 0;
};

/// Plays a run of hidden hurdles that score, with speeds that rise with the difficulty level.
class MysteryHurdleMutator final : public Mutator {
public:
    static constexpr auto ChallengeDifficultyConfigAddressableId = "mystery_hurdles_difficulty_config";
    static constexpr std::string_view HurdlesKey = "hurdles";
    static constexpr std::string_view RouteTransitionKey = "routeTransitionModifier";
    static constexpr std::string_view ModifierSectionType = "sectionType";
    static constexpr std::string_view ModifierRampUpTimeKey = "rampUpTime";
    static constexpr std::string_view ModifierMinTargetKey = "minTargetSpeed";
    static constexpr std::string_view ModifierMaxTargetKey = "maxTargetSpeed";

    MysteryHurdleMutator() : Mutator(MutatorKind::MysteryHurdle) {}

    void Prepare(SceneContext& scene) override;
    void Enable() override;
    void Disable() override;

    /// `Easy` for no dictionary; `Start`, with an error, for a name that is not a level.
    static GameModeDifficultyLevel ParseSectionType(const Shared<JsonDict>& element);

protected:
    void OnInitialize(const JsonDict& settings) override;

private:
    void OnAssetsLoaded();
    void HandleStateMachineInitialized(const Ref<IStateMachine>& machine);

    Ref<BaseRunnerStateMachine> _stateMachine;
    Shared<MysteryHurdleInitStateExtension> _initStateExtension;
    Shared<MysteryHurdleShowUIStateExtension> _uiStateExtension;
    Shared<MysteryHurdleRunStatsExtension> _runStatsExtension;
    Shared<MysteryHurdleEndRunStateExtension> _endRunStateExtension;
    Shared<GameDiffivultyResetStateExtension> _resetStateExtension;
    Ref<ChallengeDifficultyController> _difficultyController;
    Ref<SceneContext> _scene;
};

}  // namespace Brantel::Vovezur
