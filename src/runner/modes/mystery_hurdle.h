#pragma once

#include <map>

#include "app/scenes/scene_data.h"
#include "core/state/state_machine_state.h"
#include "meta/challenges/event_item_handler.h"
#include "runner/character/speed_controller.h"
#include "runner/modes/challenge_difficulty.h"
#include "runner/powers/modes/game_mode_data.h"
#include "runner/powers/mutators/mutator.h"
#include "runner/session/scoring/points_controller.h"
#include "runner/session/states/runner_state_machine.h"

namespace Brantel {
class IStateMachine;
}

namespace Brantel::Vovezur {

class CharacterMotorAbilities;
struct ChallengeInstanceData;
struct RewardItemData;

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
    float _timeSinceLastTransition = 0;
    float _lastRampUpTime = 0;
    float _lastMinSpeed = 0;
    float _lastMaxSpeed = 0;
};

/// Sets the run's level and multiplier as a run is entered.
class MysteryHurdleInitStateExtension final : public StateExtension {
public:
    void EnterState() override;
    void PostEnterState() override;

private:
    int _multiplier = 1;
};

/// Opens the difficulty view and the hurdles' view.
class MysteryHurdleShowUIStateExtension final : public StateExtension {
public:
    void PostEnterState() override;
};

/// An active score multiplier lasts one run.
class MysteryHurdleEndRunStateExtension final : public StateExtension {
public:
    void EnterState() override;
};

/// The points and speed of a hurdle run, in place of the default ones.
class MysteryHurdleRunStatsExtension final : public RunStatsExtension {
public:
    MysteryHurdleRunStatsExtension() { CreateControllers(); }

protected:
    Shared<PointsController> CreatePointsController() override;
    Shared<SpeedController> CreateSpeedController() override;
};

/// The challenge's hurdle score multiplier: an event item that, once won or watched for, multiplies the hurdle points
/// of the next run. Its state is the challenge's event-item context: none is locked, an inactive one available, an
/// active one applies to the next run.
class HurdleMultiplierHandler final : public EventItemHandler {
public:
    static constexpr auto EventItemId = "HurdleMultiplier";

    HurdleMultiplierHandler() : EventItemHandler(EventItemId) {}

    /// The rewards manager's handler; null when it has none.
    static HurdleMultiplierHandler* Get();

    /// Sets the value of the reward and activates it for the challenge that the origin names first.
    void HandleReceivedEventItem(const Shared<RewardItemData>& reward, const DetailedRewardOrigin& origin) override;
    int GetEventMultiplierValue(const ChallengeInstanceData& challenge) const override {
        return GetCurrentMultiplierValue(&challenge);
    }
    int GetEventMultiplierValue(const RewardItemData& reward) const override;
    static void ActivateMultiplier(ChallengeInstanceData& challenge);

    /// 1 without a challenge or an active multiplier.
    static int GetCurrentMultiplierValue(const ChallengeInstanceData* challenge);
    /// The same for the current scene's challenge.
    static int GetMultiplierFromSceneInfo();
    /// The value whether active or not; 1 without one.
    static int GetMultiplierValue(const ChallengeInstanceData& challenge);
    /// The required score of the first tier that gives the multiplier; 0 when none does.
    static int GetRequiredScoreForUnlockMultiplier(const ChallengeInstanceData& challenge);
    /// Null when no tier gives it.
    static Shared<RewardItemData> GetEventRewardItem(const ChallengeInstanceData& challenge);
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
