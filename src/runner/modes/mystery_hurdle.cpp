/*
 * Builds and runs the hurdle mode from its mutator's settings. `OnInitialize` reads speeds and
 * hurdles into a `MysteryHurdleRunInfo` and adds it to the scene, where the hurdles, the points
 * entry and the speed controller look it up. `Prepare` requests the views and the difficulty
 * config, and the difficulty controller is made once they have loaded. `Enable` waits for the
 * runner's state machine, which then receives the mode's extensions, and `Disable` takes them off.
 * During the run, events carry hurdle scores to the points entry and section changes to the speed
 * controller.
 */
#include "runner/modes/mystery_hurdle.h"

#include <algorithm>

#include "app/app_managers.h"
#include "app/assets/asset_manager.h"
#include "app/scenes/scene_context.h"
#include "app/scenes/scene_manager.h"
#include "core/events/event_provider.h"
#include "core/systems/system_provider.h"
#include "core/time/vovezur_time.h"
#include "json/json_dom.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/model/reward_tier_data.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/reward_origin.h"
#include "platform/base/diagnostics.h"
#include "platform/base/type.h"
#include "runner/character/abilities/character_motor_abilities.h"
#include "runner/character/motor/character_motor.h"
#include "runner/powers/mutators/mutator_factory.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/run_session_data.h"
#include "runner/session/scoring/core_run_multiplier.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Vovezur {

// Nothing here uses this object by name: constructing it at start-up is what ties the mutator to
// its kind.
const MutatorClass<MysteryHurdleMutator> kMysteryHurdleMutator(MutatorKind::MysteryHurdle);

namespace {

// Shared by the loops that add and remove the UI extension, so that the two cannot drift apart.
constexpr RunnerStates kStatesWithViews[] = {RunnerStates::EnterRun, RunnerStates::Revive};

const Log& RunLog() {
    return AppLegacyLoggers::Instance().Run;
}

}  // namespace

// The record.

Shared<MysteryHurdleRunInfo> MysteryHurdleRunInfo::Current() {
    // The check lets callers ask even while the app's managers do not exist; they take null to
    // mean that there is no hurdle run.
    return AppManagers::HasInstance() ? AppManagers::Scenes().GetInfo<MysteryHurdleRunInfo>() : nullptr;
}

// The pointer leads into the record's own map, so it must not be kept longer than the record. Null
// means that the settings list no such type.
const HurdleData* MysteryHurdleRunInfo::GetHurdleData(HurdleType type) const {
    const auto found = HurdlesData.find(type);
    return found == HurdlesData.end() ? nullptr : &found->second;
}

// Points.

PointsPerHurdleControllerEntry::PointsPerHurdleControllerEntry(RunSessionData& sessionData)
    : BasePointsControllerEntry(sessionData) {
    EventProvider::Route_Hurdle_Scored.AddListener(this, &PointsPerHurdleControllerEntry::HandleHurdleScored);
}

// The event is global and holds this entry as a listener, so the entry must be destroyed when its
// run is over, or it would go on scoring.
void PointsPerHurdleControllerEntry::Destroy() {
    EventProvider::Route_Hurdle_Scored.RemoveListeners(this);
}

// The multiplier is the one in force when the hurdle is cleared: 50 points at a total of 4 add 200
// to the session and to the record's `HurdlePoints`, and one to `HurdlesDodged`. Without a record
// the session still gets its points.
void PointsPerHurdleControllerEntry::HandleHurdleScored(const int& points) {
    const int scored = points * _runnerManager.RunMultiplier().TotalValue();
    if (const Shared<MysteryHurdleRunInfo> info = MysteryHurdleRunInfo::Current()) {
        ++info->HurdlesDodged;
        info->HurdlePoints += scored;
    }
    _runSessionData.AddPoints(scored);
}

MysteryHurdlePointsController::MysteryHurdlePointsController(RunSessionData& sessionData)
    : PointsController(sessionData) {
    AddEntry(MakeShared<PointsPerHurdleControllerEntry>(sessionData));
}

// Speed.

MysteryHurdleSpeedController::MysteryHurdleSpeedController()
    : _difficultyInfo(DifficultyEnabledRunInfo::Current()), _hurdleInfo(MysteryHurdleRunInfo::Current()) {
    EventProvider::Route_Section_Transition.AddListener(this, &MysteryHurdleSpeedController::UpdateTransitionSpeed);
    EventProvider::State_PlayerQuitRun.AddListener(this, &MysteryHurdleSpeedController::OnRunEnded);
    if (_characterMotor) _characterAbilities = _characterMotor->Abilities();
    // Gives the controller its speeds before the first section transition arrives.
    UpdateSpeedFromIndex(StartLevel());
}

GameModeDifficultyLevel MysteryHurdleSpeedController::StartLevel() const {
    return _difficultyInfo ? _difficultyInfo->StartDifficultyLevel : GameModeDifficultyLevel::Start;
}

// Takes over the speeds of a level. With an entry of ramp 3, least 10 and greatest 20, the
// controller holds those values and its clock restarts at 0. A level without an entry changes
// nothing: the previous speeds and the running clock stay.
void MysteryHurdleSpeedController::UpdateSpeedFromIndex(GameModeDifficultyLevel level) {
    if (_hurdleInfo) {
        if (const auto found = _hurdleInfo->RouteTransitionModifier.find(level);
            found != _hurdleInfo->RouteTransitionModifier.end()) {
            _lastMinSpeed = found->second.MinTargetSpeed;
            _lastMaxSpeed = found->second.MaxTargetSpeed;
            _lastRampUpTime = found->second.RampUpTime;
            // The ramp is timed from the transition, so the clock must restart together with the
            // new speeds.
            _timeSinceLastTransition = 0;
            return;
        }
    }
    const GameModeDifficultyLevel current = _difficultyInfo ? _difficultyInfo->CurrentDifficultyLevel : level;
    RunLog().Warning("Difficulty detected in route but there's not a valid modifier for the index: " +
                     EnumName(current) + ". Doing nothing");
}

// Puts back the start level's speeds, with a fresh clock, when the player quits, so that the level
// reached does not carry over.
void MysteryHurdleSpeedController::OnRunEnded() {
    UpdateSpeedFromIndex(StartLevel());
}

// The abilities' share is added on each call and never stored, so a transition cannot overwrite
// it: a level's 10 with 2 from abilities gives 12, and a level's 14 then gives 16.
float MysteryHurdleSpeedController::MinSpeed() const {
    return _lastMinSpeed + (_characterAbilities ? _characterAbilities->MinSpeedAbilities() : 0);
}

float MysteryHurdleSpeedController::MaxSpeed() const {
    return _lastMaxSpeed + (_characterAbilities ? _characterAbilities->MaxSpeedAbilities() : 0);
}

void MysteryHurdleSpeedController::OnUpdate() {
    _timeSinceLastTransition += VovezurTime::deltaTime;
}

void MysteryHurdleSpeedController::OnDestroy() {
    EventProvider::Route_Section_Transition.RemoveListeners(this);
    EventProvider::State_PlayerQuitRun.RemoveListeners(this);
}

// The mutator.

GameModeDifficultyLevel MysteryHurdleMutator::ParseSectionType(const Shared<JsonDict>& element) {
    if (!element) return GameModeDifficultyLevel::Easy;
    const std::optional<GameModeDifficultyLevel> level =
        ParseEnum<GameModeDifficultyLevel>(element->GetString(ModifierSectionType));
    if (level) return *level;
    AppLegacyLoggers::Instance().Meta.Error("Failed to parse HurdleSectionType");
    return GameModeDifficultyLevel::Start;
}

// The record reaches the scene even if both lists are missing, so the run still counts as a hurdle
// run, only without speeds or hurdles of its own.
void MysteryHurdleMutator::OnInitialize(const JsonDict& settings) {
    const auto info = MakeShared<MysteryHurdleRunInfo>();
    const Shared<JsonList> modifiers = settings.GetList(RouteTransitionKey);
    if (!modifiers || modifiers->empty()) {
        RunLog().Warning("Modifiers not assigned in game data for MH. Transition Boost won't apply");
    } else {
        for (int i = 0; i < modifiers->Count(); ++i) {
            // Each element must be a dictionary: a null one reads as an empty one, whose level fails to parse.
            const Shared<JsonDict> element = modifiers->GetDict(i);
            // The values follow the field order of `TransitionModifierData`: ramp, least,
            // greatest. There is one entry for each level, so if two elements name Hard, the later
            // one wins.
            info->RouteTransitionModifier[ParseSectionType(element)] = {element->GetFloat(ModifierRampUpTimeKey),
                                                                        element->GetFloat(ModifierMinTargetKey),
                                                                        element->GetFloat(ModifierMaxTargetKey)};
        }
    }
    const Shared<JsonList> hurdles = settings.GetList(HurdlesKey);
    if (!hurdles || hurdles->empty()) {
        RunLog().Warning("Hurdles not assigned in game data for MH. Hurdles won't reveal");
    } else {
        for (int i = 0; i < hurdles->Count(); ++i) {
            // As above: a null element reads as an empty one, whose type and level fail to parse.
            const Shared<JsonDict> element = hurdles->GetDict(i);
            const HurdleType type = GameModeDataCollection::ParseHurdleType(element);
            // The order is that of `HurdleData`, and a repeated type again keeps its last element.
            // Distances are read as whole numbers, and the casts are needed because braces do not
            // allow an int to narrow to a float.
            info->HurdlesData[type] = {
                ParseSectionType(element), element->GetInt(GameModeDataCollection::HurdlePointsKey),
                static_cast<float>(element->GetInt(GameModeDataCollection::HurdleRevealDistanceMinKey)),
                static_cast<float>(element->GetInt(GameModeDataCollection::HurdleRevealDistanceMaxKey))};
        }
    }
    if (const Ref<SceneContext> scene = AppManagers::Scenes().Current()) scene->AddInfo(info);
}

// Must run before the scene finishes loading its required assets, since the difficulty controller
// is made on that signal. The scene is kept so that `Disable` can withdraw the listener if loading
// never completes.
void MysteryHurdleMutator::Prepare(SceneContext& scene) {
    scene.AddPreloadedAsset<ViewConfig>(ViewConfigIds::UiRunViewMysteryHurdle, /*required=*/true);
    scene.AddPreloadedAsset<ViewConfig>(ViewConfigIds::UiRunViewChallengeDifficulty, /*required=*/true);
    scene.AddPreloadedAsset<ChallengeDifficultyConfig>(ChallengeDifficultyConfigAddressableId, /*required=*/true);
    _scene = &scene;
    // Preparing twice must not leave two listeners, which would make two difficulty controllers.
    scene.OnRequiredAssetsLoaded.RemoveAll(this);
    scene.OnRequiredAssetsLoaded.Add(this, &MysteryHurdleMutator::OnAssetsLoaded);
}

void MysteryHurdleMutator::OnAssetsLoaded() {
    // Unsubscribes first, so that a single loading makes a single controller.
    if (_scene) _scene->OnRequiredAssetsLoaded.RemoveAll(this);
    const Ref<AssetRequest> request =
        AssetManager::Instance().GetRequest<ChallengeDifficultyConfig>(ChallengeDifficultyConfigAddressableId);
    _difficultyController =
        ChallengeDifficulty::CreateController(request ? request->GetAsset<ChallengeDifficultyConfig>() : nullptr);
}

// Only subscribes; the extensions have to wait, because the state machine that takes them may not
// exist yet. Removing first keeps repeated calls down to one listener.
void MysteryHurdleMutator::Enable() {
    EventProvider::OnStateMachineInitialized.RemoveListeners(this);
    EventProvider::OnStateMachineInitialized.AddListener(this, &MysteryHurdleMutator::HandleStateMachineInitialized);
}

void MysteryHurdleMutator::HandleStateMachineInitialized(const Ref<IStateMachine>& machine) {
    // Dropped at the first announcement, so that the extensions are not added a second time.
    EventProvider::OnStateMachineInitialized.RemoveListeners(this);
    const Ref<BaseRunnerStateMachine> runner = machine.template As<BaseRunnerStateMachine>();
    // Another kind of state machine has none of the runner's states, so it is left alone.
    if (!runner) return;
    _stateMachine = runner;
    _initStateExtension = MakeShared<MysteryHurdleInitStateExtension>();
    runner->AddStateExtension(RunnerStates::EnterRun, _initStateExtension);
    _resetStateExtension = MakeShared<GameDiffivultyResetStateExtension>();
    runner->AddStateExtension(RunnerStates::EnterRun, _resetStateExtension);
    _uiStateExtension = MakeShared<MysteryHurdleShowUIStateExtension>();
    for (const RunnerStates state : kStatesWithViews) {
        // The same extension object serves both states, so anything it remembers is shared between
        // entering a run and reviving.
        runner->AddStateExtension(state, _uiStateExtension);
    }
    _runStatsExtension = MakeShared<MysteryHurdleRunStatsExtension>();
    // Takes the place of an extension in Playing instead of joining it, unlike the others, which
    // are added beside what is there.
    runner->ReplaceStateExtension(RunnerStates::Playing, _runStatsExtension);
    _endRunStateExtension = MakeShared<MysteryHurdleEndRunStateExtension>();
    runner->AddStateExtension(RunnerStates::EndRun, _endRunStateExtension);
}

// Reverses `Enable` and `Prepare` from whatever point they reached. The listeners go first, so
// that a state machine or a finished loading cannot set the mode up again afterwards.
void MysteryHurdleMutator::Disable() {
    EventProvider::OnStateMachineInitialized.RemoveListeners(this);
    if (_scene) _scene->OnRequiredAssetsLoaded.RemoveAll(this);
    if (_stateMachine) {
        _stateMachine->RemoveStateExtension(RunnerStates::EnterRun, _initStateExtension, /*destroy=*/true);
        _stateMachine->RemoveStateExtension(RunnerStates::EnterRun, _resetStateExtension, /*destroy=*/true);
        for (const RunnerStates state : kStatesWithViews) {
            _stateMachine->RemoveStateExtension(state, _uiStateExtension, /*destroy=*/true);
        }
        _stateMachine->RemoveStateExtension(RunnerStates::Playing, _runStatsExtension, /*destroy=*/true);
        _stateMachine->RemoveStateExtension(RunnerStates::EndRun, _endRunStateExtension, /*destroy=*/true);
    } else if (_runStatsExtension) {
        // The machine went before the mode, so nothing removed the extension, which this mutator still holds: its
        // points controller would go on hearing the hurdles of later runs and score them into a finished run.
        _runStatsExtension->Destroy();
    }
    _stateMachine = nullptr;
    // Destroys the whole object that carries the controller, not just the component; there is none
    // if the assets never finished loading.
    if (_difficultyController) _difficultyController->GetObject().Destroy();
    _difficultyController = nullptr;
}

}  // namespace Brantel::Vovezur
