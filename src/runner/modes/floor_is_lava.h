#pragma once

#include <string>
#include <vector>

#include "core/state/state_machine_state.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "runner/powers/mutators/mutator.h"

namespace Brantel {
class IStateMachine;
}

namespace Brantel::Vovezur {

class BaseRunnerStateMachine;
class CharacterGraphicsController;
class CharacterInfo;
class CharacterMotor;
class CharacterStumble;
class ChallengeDifficultyController;
class GameDiffivultyResetStateExtension;
class ICharacterAbility;
class MainCharacterSystem;
class ReviveSystem;
class StumbleConfig;
class ThemedAssetOnDemandSpawner;
enum class SurfaceKind;
struct PowerupStateData;

/// A row of trains from the runner to the first train ahead, put down after each revive, so that a runner brought back
/// onto bare ground has somewhere to stand. The train pieces are the template's own: a ramp up, main pieces of
/// several lengths, and padding pieces for what is left.
class FloorIsLavaReviveTrainPlacer final : public Component {
public:
    /// One piece of the row: how far it reaches along the track, and its art.
    struct TrainSetup {
        int MinLength = 0;
        Ref<ThemedAssetOnDemandSpawner> Spawner;
    };

    void PlaceReviveTrains();
    void SpawnSetupByDistanceAt(float distance, float z);
    /// The longest main piece shorter than the distance; the first one when none is.
    const TrainSetup* GetBestSetup(float distance) const;
    /// Hides and returns every piece.
    void Clean();

    int ActivePaddings() const { return static_cast<int>(_activePaddings.size()); }
    int PooledPaddings() const { return static_cast<int>(_paddingPool.size()); }
    /// Whether a row stands on the track now.
    bool TrainsPlaced() const;

private:
    DESCRIBED(FloorIsLavaReviveTrainPlacer);

    void OnCreated() override;
    void OnDestroyed() override;
    void HandleOnWorldReset(float amount);
    Ref<ThemedAssetOnDemandSpawner> GetOrCreatePaddingSection();
    static void Spawn(const Ref<ThemedAssetOnDemandSpawner>& spawner);

    Ref<Transform> _paddingRoot;
    TrainSetup _ramps;
    TrainSetup _paddingSetup;
    std::vector<TrainSetup> _setups;
    Ref<CharacterInfo> _mainCharacter;
    Ref<ReviveSystem> _reviveSystem;
    Ref<CharacterMotor> _motor;
    std::vector<Ref<ThemedAssetOnDemandSpawner>> _paddingPool;
    std::vector<Ref<ThemedAssetOnDemandSpawner>> _activePaddings;
};

/// Opens the difficulty view.
class FloorIsLavaShowUIStateExtension final : public StateExtension {
public:
    void PostEnterState() override;
};

/// Plays a run whose ground stings: touching it without a board is a stumble and a throw into the air, a second one
/// too soon is the end. After each revive a row of trains is put down from the runner to the first train ahead.
class FloorIsLavaMutator final : public Mutator {
public:
    static constexpr auto TrainReviveAddressableId = "floor_is_lava_revive_train_placer";
    static constexpr std::string_view FloorJumpHeight = "floorJumpHeight";
    static constexpr std::string_view StumbleAddressableId = "stumbleAddressableId";
    static constexpr std::string_view MenuIdleAddressableId = "menuIdleAddressableId";
    static constexpr std::string_view ChallengeDifficultyAddressableId = "challengeDifficultyAddressableId";

    FloorIsLavaMutator();

    void Prepare(SceneContext& scene) override;
    void Enable() override;
    void Disable() override;

    void OnSurfaceChanged(SurfaceKind surface);
    Ref<FloorIsLavaReviveTrainPlacer> TrainPlacer() const { return _trainReviver; }

protected:
    void OnInitialize(const JsonDict& settings) override;

private:
    void OnAssetsLoaded();
    void HandleStateMachineInitialized(const Ref<IStateMachine>& machine);
    void HandlePowerupStateChanged(const PowerupStateData& data);
    void OnRevived();
    void OnRunEnded();
    bool IsBoardActive() const;

    Ref<MainCharacterSystem> _characterSystem;
    Ref<CharacterGraphicsController> _characterGraphics;
    Ref<CharacterMotor> _characterMotor;
    Ref<CharacterStumble> _characterStumble;
    Shared<ICharacterAbility> _abilityInstance;
    float _floorJumpHeight = 0;
    std::string _stumbleConfigId;
    std::string _menuIdleId;
    std::string _difficultyConfig;
    Shared<StumbleConfig> _stumbleConfig;
    Ref<FloorIsLavaReviveTrainPlacer> _trainReviver;
    Ref<BaseRunnerStateMachine> _stateMachine;
    Shared<FloorIsLavaShowUIStateExtension> _uiStateExtension;
    Shared<GameDiffivultyResetStateExtension> _resetStateExtension;
    Ref<ChallengeDifficultyController> _difficultyController;
    Ref<SceneContext> _scene;
};

}  // namespace Brantel::Vovezur
