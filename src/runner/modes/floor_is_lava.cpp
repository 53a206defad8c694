/*
 * Plays a run in which touching the ground sets off a stumble and a jump, and lays a row of trains
 * ahead of the runner after a revive. The mutator reads its settings in `OnInitialize`, asks for
 * assets in `Prepare`, puts them to use in `OnAssetsLoaded` and listens to game events from
 * `Enable` to `Disable`. A surface change or an ended board leads to `OnSurfaceChanged`, a cleared
 * revive area to `PlaceReviveTrains`, and the end of the run to `Clean`. The placer measures the
 * free gap with rays and fills it with pieces it reuses from one revive to the next.
 */
#include "runner/modes/floor_is_lava.h"

#include <algorithm>
#include <array>

#include "app/app_managers.h"
#include "app/assets/asset_manager.h"
#include "app/scenes/scene_context.h"
#include "app/scenes/scene_manager.h"
#include "app/services/crash_reporter.h"
#include "core/events/event_provider.h"
#include "core/physics/layers.h"
#include "core/systems/system_provider.h"
#include "json/json_dom.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scene_template.h"
#include "platform/scene/transform.h"
#include "presentation/character/character_graphics.h"
#include "presentation/character/character_graphics_controller.h"
#include "presentation/character/menu_idle_animation.h"
#include "runner/character/abilities/character_motor_abilities.h"
#include "runner/character/abilities/motor_abilities.h"
#include "runner/character/character_info.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/character/stumble/character_stumble.h"
#include "runner/character/stumble/stumble_config.h"
#include "runner/modes/challenge_difficulty.h"
#include "runner/powers/mutators/mutator_factory.h"
#include "runner/powers/power_type.h"
#include "runner/session/revive/revive_system.h"
#include "runner/session/states/runner_state_machine.h"
#include "runner/track/entities/entity_type.h"
#include "runner/track/route/route_generation_system.h"
#include "runner/track/themes/themed_asset_on_demand_spawner.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Vovezur {

// Constructing this object registers the class for its kind, so the registration holds only if
// this file is linked into the program.
const MutatorClass<FloorIsLavaMutator> kFloorIsLavaMutator(MutatorKind::FloorIsLava);

using TrainSetup = FloorIsLavaReviveTrainPlacer::TrainSetup;

DESCRIBE(TrainSetup) {
    FIELD(MinLength);
    FIELD(Spawner);
}

DESCRIBE(FloorIsLavaReviveTrainPlacer) {
    FIELD(_paddingRoot);
    FIELD(_ramps);
    FIELD(_paddingSetup);
    FIELD(_setups);
}

namespace {

// Five copies and the template's own piece make six at hand; `GetOrCreatePaddingSection` adds more
// when those are out.
constexpr int kPaddingPoolSize = 5;
// The rays run level at this height, so only what reaches up to it counts as a train ahead.
constexpr float kRayHeight = 14;
constexpr float kLaneX[] = {-20, 0, 20};
/// The revive system's clear distance is in cells of the track.
constexpr float kClearDistanceScale = 20;
// Adding and removing the view's extension both walk this list, so a state added here is also
// undone in `Disable`.
constexpr RunnerStates kStatesWithView[] = {RunnerStates::EnterRun, RunnerStates::Revive};

Ref<CharacterInfo> MainCharacter() {
    const Ref<MainCharacterSystem> system = GetSystem<MainCharacterSystem>();
    return system ? system->MainCharacter() : nullptr;
}

void SetShown(const Ref<ThemedAssetOnDemandSpawner>& spawner, bool shown) {
    if (spawner) spawner->GetObject().SetActive(shown);
}

template <class T>
Shared<T> LoadedAsset(std::string_view id) {
    if (id.empty()) return nullptr;
    const Ref<AssetRequest> request = AssetManager::Instance().GetRequest<T>(id);
    return request ? request->GetAsset<T>() : nullptr;
}

}  // namespace

// The revive trains.

void FloorIsLavaReviveTrainPlacer::OnCreated() {
    _reviveSystem = GetSystem<ReviveSystem>();
    _mainCharacter = MainCharacter();
    if (_mainCharacter) _motor = _mainCharacter->Motor();
    if (_motor) _motor->OnWorldRepositioned.Add(this, &FloorIsLavaReviveTrainPlacer::HandleOnWorldReset);
    for (const TrainSetup& setup : _setups) {
        SetShown(setup.Spawner, false);
    }
    SetShown(_ramps.Spawner, false);
    // The padding's own piece is the last one of the pool; left shown, it would stand at the placer before any revive.
    SetShown(_paddingSetup.Spawner, false);
    if (!_paddingSetup.Spawner) return;
    for (int i = 0; i < kPaddingPoolSize; ++i) {
        _paddingPool.push_back(Instantiate(_paddingSetup.Spawner, _paddingRoot
                                                                      ? ObjectArgument(&_paddingRoot->GetObject())
                                                                      : ObjectArgument(GetObject())));
    }
    _paddingPool.push_back(_paddingSetup.Spawner);
}

void FloorIsLavaReviveTrainPlacer::OnDestroyed() {
    Clean();
    if (_motor) _motor->OnWorldRepositioned.RemoveAll(this);
}

// The world jumps back by `amount` and the row goes with it: a placer at 1000 moved by 900 stands
// at 100. Only the placer itself is moved, so padding pieces follow only as children of it.
void FloorIsLavaReviveTrainPlacer::HandleOnWorldReset(float amount) {
    GetTransform().SetPosition(GetTransform().Position() - Vector3(0, 0, amount));
}

void FloorIsLavaReviveTrainPlacer::PlaceReviveTrains() {
    // A row may still stand from an earlier revive. Its pieces must go back before they are handed
    // out again, and left standing it could stop the rays and be measured as the train ahead.
    Clean();
    if (!_motor) return;
    const float z = _motor->WorldPlacerPosition().z;
    const float clear = _reviveSystem ? _reviveSystem->CurrentClearDistance() : 0;
    const float range = clear * kClearDistanceScale;
    // One past the range means that no lane was hit, since a ray reports nothing farther than
    // `range`. A clear distance of 10 gives a range of 200 and a start of 201; hits at 150 and 120
    // leave 120, so the nearest train on any lane sets the length of the row.
    float gap = range + 1;
    for (const float x : kLaneX) {
        if (const std::optional<RayHit> hit =
                Physics::Raycast(Ray({x, kRayHeight, z}, Math::kForward), range, Layers::Environment.Mask())) {
            gap = std::min(gap, hit->Distance);
        }
    }
    if (gap > range) {
        CrashReporter::LogVovezurException(
            "[FloorIsLavaReviveTrainPlacer]::PlaceReviveTrains - No trains was hit during raycast");
        gap = clear;
    }
    SpawnSetupByDistanceAt(gap, z);
}

void FloorIsLavaReviveTrainPlacer::Spawn(const Ref<ThemedAssetOnDemandSpawner>& spawner) {
    if (!spawner) return;
    if (const Ref<RouteGenerationSystem> route = GetSystem<RouteGenerationSystem>()) route->SpawnThemedAssets(*spawner);
}

// Fills the distance with ramps, a main piece and as many whole paddings as fit. With ramps of 20,
// main pieces of 60 and 100, padding of 15, distance 150 and z 500, the search gets 130 and picks
// 100; the 30 left take two paddings, at 620 and 635.
void FloorIsLavaReviveTrainPlacer::SpawnSetupByDistanceAt(float distance, float z) {
    const TrainSetup* best = GetBestSetup(distance - static_cast<float>(_ramps.MinLength));
    GetTransform().SetPosition({0, 0, z});
    if (best) SetShown(best->Spawner, true);
    SetShown(_ramps.Spawner, true);
    if (best) Spawn(best->Spawner);
    Spawn(_ramps.Spawner);
    const int bestLength = best ? best->MinLength : 0;
    // A padding piece without a length would divide by zero below, and could never fill any gap.
    if (_paddingSetup.MinLength <= 0) return;
    // The cast drops the fraction, so a rest shorter than one padding stays open. When the
    // fallback piece is longer than the gap, the result is zero or negative and the loop adds
    // nothing.
    const int count = static_cast<int>((distance - static_cast<float>(_ramps.MinLength + bestLength)) /
                                       static_cast<float>(_paddingSetup.MinLength));
    for (int i = 0; i < count; ++i) {
        const Ref<ThemedAssetOnDemandSpawner> padding = GetOrCreatePaddingSection();
        Spawn(padding);
        padding->GetTransform().SetPosition(
            {0, 0, z + static_cast<float>(bestLength + _ramps.MinLength + i * _paddingSetup.MinLength)});
        padding->GetObject().SetActive(true);
    }
}

// The comparison is strict: for a distance of 100, pieces of 60 and 100 give 60. Of equal lengths
// the first in the list wins. The pointer goes into `_setups` and is null only when that list is
// empty.
const TrainSetup* FloorIsLavaReviveTrainPlacer::GetBestSetup(float distance) const {
    const TrainSetup* best = nullptr;
    int bestLength = 0;
    for (const TrainSetup& setup : _setups) {
        if (setup.MinLength > bestLength && static_cast<float>(setup.MinLength) < distance) {
            best = &setup;
            bestLength = setup.MinLength;
        }
    }
    if (best == nullptr && !_setups.empty()) best = &_setups.front();
    return best;
}

// Each piece handed out is noted in `_activePaddings`, which is how `Clean` finds it again. Extra
// pieces made here join the pool then, so the pool grows to the longest row needed so far.
Ref<ThemedAssetOnDemandSpawner> FloorIsLavaReviveTrainPlacer::GetOrCreatePaddingSection() {
    Ref<ThemedAssetOnDemandSpawner> piece;
    if (!_paddingPool.empty()) {
        piece = _paddingPool.back();
        _paddingPool.pop_back();
    } else {
        piece = Instantiate(_paddingSetup.Spawner,
                            _paddingRoot ? ObjectArgument(&_paddingRoot->GetObject()) : ObjectArgument(GetObject()));
    }
    _activePaddings.push_back(piece);
    return piece;
}

// The ramps stand for the whole row, since placing always shows them and `Clean` hides them;
// without a ramp spawner the answer is false.
bool FloorIsLavaReviveTrainPlacer::TrainsPlaced() const {
    return _ramps.Spawner && _ramps.Spawner->GetObject().IsActiveSelf();
}

void FloorIsLavaReviveTrainPlacer::Clean() {
    for (const TrainSetup& setup : _setups) {
        SetShown(setup.Spawner, false);
        if (setup.Spawner) setup.Spawner->Clean();
    }
    for (const Ref<ThemedAssetOnDemandSpawner>& padding : _activePaddings) {
        if (!padding) continue;
        padding->GetObject().SetActive(false);
        padding->Clean();
        _paddingPool.push_back(padding);
    }
    // Without this, the next `Clean` would put the same pieces in the pool a second time, and one
    // piece could be handed out twice.
    _activePaddings.clear();
    SetShown(_ramps.Spawner, false);
    // The ramps are cleaned as well as hidden: every revive spawns their assets anew, and those of the last revive
    // would otherwise stay out of the pool for the rest of the scene.
    if (_ramps.Spawner) _ramps.Spawner->Clean();
}

void FloorIsLavaShowUIStateExtension::PostEnterState() {
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiRunViewChallengeDifficulty);
}

// The mutator.

FloorIsLavaMutator::FloorIsLavaMutator() : Mutator(MutatorKind::FloorIsLava) {}

void FloorIsLavaMutator::OnInitialize(const JsonDict& settings) {
    _characterSystem = GetSystem<MainCharacterSystem>();
    if (const Ref<CharacterInfo> character = _characterSystem ? _characterSystem->MainCharacter() : nullptr) {
        _characterGraphics = character->Graphics();
        _characterMotor = character->Motor();
        _characterStumble = character->Stumble();
    }
    if (_characterMotor) {
        // Listening starts here and not in `Enable`; a surface change that comes before the next
        // statement has set `_abilityInstance` is ignored by `OnSurfaceChanged`.
        _characterMotor->OnTouchedSurfaceChange.Add(this, &FloorIsLavaMutator::OnSurfaceChanged);
        _abilityInstance =
            _characterMotor->Abilities()->AddAbility(MakeShared<DangerousSurfaceAbilityInstance>(), true);
    }
    _floorJumpHeight = settings.GetFloat(FloorJumpHeight);
    _stumbleConfigId = settings.GetString(StumbleAddressableId);
    _difficultyConfig = settings.GetString(ChallengeDifficultyAddressableId);
    _menuIdleId = settings.GetString(MenuIdleAddressableId);
}

void FloorIsLavaMutator::Prepare(SceneContext& scene) {
    scene.AddPreloadedAsset<StumbleConfig>(_stumbleConfigId, /*required=*/true);
    scene.AddPreloadedAsset<ChallengeDifficultyConfig>(_difficultyConfig, /*required=*/true);
    scene.AddPreloadedAsset<MenuIdleAnimationSequence>(_menuIdleId, /*required=*/true);
    scene.AddPreloadedAsset<SceneTemplate>(TrainReviveAddressableId, /*required=*/true);
    scene.AddPreloadedAsset<ViewConfig>(ViewConfigIds::UiRunViewChallengeDifficulty, /*required=*/true);
    _scene = &scene;
    scene.OnRequiredAssetsLoaded.RemoveAll(this);
    scene.OnRequiredAssetsLoaded.Add(this, &FloorIsLavaMutator::OnAssetsLoaded);
}

void FloorIsLavaMutator::OnAssetsLoaded() {
    // The work below must run once: a second pass would make another controller and another placer
    // and lose hold of the first.
    if (_scene) _scene->OnRequiredAssetsLoaded.RemoveAll(this);
    _difficultyController =
        ChallengeDifficulty::CreateController(LoadedAsset<ChallengeDifficultyConfig>(_difficultyConfig));
    _stumbleConfig = LoadedAsset<StumbleConfig>(_stumbleConfigId);
    if (_stumbleConfig && _characterStumble) _characterStumble->AddStumbleConfig(_stumbleConfig);
    if (const Ref<SceneObject> placer =
            AssetManager::Instance().TryToInstantiate(TrainReviveAddressableId, AppManagers::Scenes().Current())) {
        _trainReviver = placer->GetComponent<FloorIsLavaReviveTrainPlacer>();
    }
    if (_characterGraphics) {
        if (const Ref<CharacterGraphics> model = _characterGraphics->ModelGraphics()) {
            model->SetGameModeMenuIdleOverride(LoadedAsset<MenuIdleAnimationSequence>(_menuIdleId));
        }
    }
}

void FloorIsLavaMutator::Enable() {
    EventProvider::OnStateMachineInitialized.RemoveListeners(this);
    EventProvider::OnStateMachineInitialized.AddListener(this, &FloorIsLavaMutator::HandleStateMachineInitialized);
    EventProvider::Game_ReviveAreaCleared.AddListener(this, &FloorIsLavaMutator::OnRevived);
    EventProvider::State_GameEndedRun.AddListener(this, &FloorIsLavaMutator::OnRunEnded);
    EventProvider::Powerup_StateChanged.AddListener(this, &FloorIsLavaMutator::HandlePowerupStateChanged);
}

void FloorIsLavaMutator::HandleStateMachineInitialized(const Ref<IStateMachine>& machine) {
    EventProvider::OnStateMachineInitialized.RemoveListeners(this);
    const Ref<BaseRunnerStateMachine> runner = machine.template As<BaseRunnerStateMachine>();
    if (!runner) return;
    _stateMachine = runner;
    _uiStateExtension = MakeShared<FloorIsLavaShowUIStateExtension>();
    for (const RunnerStates state : kStatesWithView) {
        runner->AddStateExtension(state, _uiStateExtension);
    }
    // Attached to EnterRun alone, unlike the view's extension, so a revive does not run it.
    _resetStateExtension = MakeShared<GameDiffivultyResetStateExtension>();
    runner->AddStateExtension(RunnerStates::EnterRun, _resetStateExtension);
}

void FloorIsLavaMutator::Disable() {
    EventProvider::OnStateMachineInitialized.RemoveListeners(this);
    EventProvider::Game_ReviveAreaCleared.RemoveListeners(this);
    EventProvider::State_GameEndedRun.RemoveListeners(this);
    EventProvider::Powerup_StateChanged.RemoveListeners(this);
    // If the assets are still loading, this keeps `OnAssetsLoaded` from building its objects after
    // the mutator has been switched off.
    if (_scene) _scene->OnRequiredAssetsLoaded.RemoveAll(this);
    if (_stumbleConfig && _characterStumble) _characterStumble->RemoveStumbleConfig(_stumbleConfig);
    _stumbleConfig.Reset();
    if (_characterGraphics) {
        if (const Ref<CharacterGraphics> model = _characterGraphics->ModelGraphics()) {
            model->SetGameModeMenuIdleOverride(nullptr);
        }
    }
    if (_characterMotor) _characterMotor->OnTouchedSurfaceChange.RemoveAll(this);
    if (_stateMachine) {
        for (const RunnerStates state : kStatesWithView) {
            _stateMachine->RemoveStateExtension(state, _uiStateExtension, /*destroy=*/true);
        }
        _stateMachine->RemoveStateExtension(RunnerStates::EnterRun, _resetStateExtension, /*destroy=*/true);
    }
    _stateMachine = nullptr;
    if (_difficultyController) _difficultyController->GetObject().Destroy();
    _difficultyController = nullptr;
}

void FloorIsLavaMutator::OnRevived() {
    if (_trainReviver) _trainReviver->PlaceReviveTrains();
}

void FloorIsLavaMutator::OnRunEnded() {
    if (_trainReviver) _trainReviver->Clean();
}

bool FloorIsLavaMutator::IsBoardActive() const {
    return _characterGraphics && _characterGraphics->HoverboardActive;
}

// Bare ground under an active runner registers this mutator with the ability; any other real
// surface, or ground under a board, unregisters it. None changes nothing, so the jump that follows
// a touch does not end the ability, while landing on another surface does.
void FloorIsLavaMutator::OnSurfaceChanged(SurfaceKind surface) {
    if (surface == SurfaceKind::None || !_abilityInstance) return;
    if (_characterMotor && _characterMotor->IsActive && surface == SurfaceKind::Ground && !IsBoardActive()) {
        // Read before the touch is reported, because the touch may itself start the stumble and
        // the first jump would then be lost. A touch while the group is active is reported but
        // throws nobody up.
        const bool stumbling =
            _characterStumble && _characterStumble->HasStumbleGroupActive(StumbleGroup::DangerousSurface);
        _abilityInstance->RegisterUser(this);
        _characterMotor->TriggerDangerousSurfaceTouch();
        if (!stumbling) _characterMotor->ForceRelativeJump(_floorJumpHeight);
        return;
    }
    _abilityInstance->UnregisterUser(this);
}

// A board that ends while the runner is already on the ground brings no surface change, so the
// last surface is checked again by hand. This relies on `HoverboardActive` being off by the time
// the event comes; otherwise the ground still counts as covered.
void FloorIsLavaMutator::HandlePowerupStateChanged(const PowerupStateData& data) {
    if (data.Enabled || (data.Type != PowerType::DefaultBoard && data.Type != PowerType::RandomBoard)) return;
    if (_characterMotor && _characterMotor->IsActive && _characterMotor->LastTouchedSurface() == SurfaceKind::Ground) {
        OnSurfaceChanged(SurfaceKind::Ground);
    }
}

}  // namespace Brantel::Vovezur
