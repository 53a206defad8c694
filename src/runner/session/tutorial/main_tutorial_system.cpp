/*
 * Holds the shared logic of the tutorial systems and the one used in the run. A set is looked up
 * in the scene's data, checked against the profile, created and started; it ends by completion, by
 * a merged profile or by a clear, and these paths meet in ClearCurrentTutorialSet. The run's
 * system adds to this a revive handler that lives as long as its set, the arrows, and the
 * listeners for the hoverboard and the run's end. Setup and Destroy must be paired, since
 * listeners are registered under the object's own address.
 */
#include "runner/session/tutorial/main_tutorial_system.h"

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/scenes/scene_infos.h"
#include "app/scenes/scene_manager.h"
#include "app/scenes/shared_scene_context.h"
#include "app/services/app_time.h"
#include "core/events/event_provider.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/character/camera/camera_config.h"
#include "runner/character/camera/camera_controller.h"
#include "runner/session/tutorial/rewind_tutorial_revive.h"
#include "runner/session/tutorial/run_hints.h"
#include "runner/session/tutorial/tutorial_model.h"
#include "runner/session/tutorial/tutorial_scene_components.h"
#include "runner/track/route/route_system.h"

namespace Brantel::Vovezur {
namespace {

// Looked up on each call and not kept, so that a change of the current profile is followed. It is
// null without managers or a profile, and each caller has to check for that.
TutorialModel* Model() {
    const Shared<ProfileModel> profile = AppManagers::HasInstance() ? AppManagers::Profiles().Current() : nullptr;
    return profile ? profile->Tutorial.Get() : nullptr;
}

// Degrees to turn the arrow by, with Up as the unturned direction: Down gives 180, and a value not
// listed here gives 0 as Up does.
float RotationOf(TutorialArrowDirection direction) {
    switch (direction) {
        case TutorialArrowDirection::Down:
            return 180;
        case TutorialArrowDirection::Left:
            return -90;
        case TutorialArrowDirection::Right:
            return 90;
        default:
            return 0;
    }
}

}  // namespace

DESCRIBE(TutorialSetData) {
    FIELD(ID);
    FIELD(SetID);
    FIELD(ShowMainMenu);
    FIELD(MainMenuViewConfigId);
    FIELD(ShowTutorialUI);
    FIELD(ViewConfigID);
    FIELD(ReviveType);
    FIELD(TutorialSectionAssetID);
    FIELD(Steps);
}

DESCRIBE(TutorialRewindSetting) {
    FIELD(RewindTime);
    FIELD(FakeReviveDelay);
    FIELD(FakeFallTime);
    FIELD(FallHeightTarget);
    FIELD(RewindCameraConfig);
}

DESCRIBE(BaseTutorialSystemData) {
    FIELD(TutorialSetData);
}

DESCRIBE(MainTutorialSystemData) {
    FIELD(RewindSetting);
    FIELD(ArrowPrefab);
    FIELD(HoverboardRunHint);
}

// Indexes the sets by SetID, the key that SetActiveTutorialSet searches by. The other identifier,
// ID, is the one checked against the profile. Without data the map stays empty, and each request
// for a set ends in the error there.
template <class TData, class TInterface>
void BaseTutorialSystem<TData, TInterface>::Setup() {
    if (this->_data) {
        for (const TutorialSetData& set : this->_data->TutorialSetData) {
            _sets.TryAdd(set.SetID, set);
        }
    }
    AppManagers::Profiles().OnProfileMerged.Add(this, [this](const auto&) { OnProfileMerged(); });
}

template <class TData, class TInterface>
void BaseTutorialSystem<TData, TInterface>::Destroy() {
    // The set is not saved, but the run is given back its settings, its input and its time.
    ClearCurrentTutorialSet();
    // At shutdown the managers may already be gone, and asking for the profiles is then skipped.
    if (AppManagers::HasInstance()) AppManagers::Profiles().OnProfileMerged.RemoveAll(this);
}

// Switches to another set. An unknown set, a missing profile, a set that the profile has as
// completed and a kind that cannot be created all return before anything is changed, so the
// current set plays on.
template <class TData, class TInterface>
void BaseTutorialSystem<TData, TInterface>::SetActiveTutorialSet(TutorialSet set) {
    const TutorialSetData* data = _sets.Find(set);
    if (data == nullptr) {
        Diagnostics::Error("Tutorial set data not found : " + EnumName(set));
        return;
    }
    TutorialModel* model = Model();
    if (model == nullptr || model->IsTutorialSetCompleted(data->ID)) return;
    // Made first, so that a kind that cannot be played changes nothing: changed first, the run would take the new
    // set's revive behaviour, and lose the set it was playing, for a set that never starts.
    const Shared<BaseTutorialSet> created = TutorialSetFactory::CreateTutorialSet(*data);
    if (!created) return;

    // A set still running is cleared, not dropped: dropped, it would keep its listeners and leave the run with its
    // settings (no acceleration, no double tap) for good.
    ClearCurrentTutorialSet();
    // Has to come after the clear and before the start: the clear calls OnCleared, which would
    // drop the revive handler that this call makes, and the new set should find that handler in
    // place.
    OnActiveSetChanged(*data);
    _currentSet = created;
    _currentSet->StartTutorial();
    _currentSet->TutorialSetCompleted.Add(this, &BaseTutorialSystem::OnSetCompleted);
}

// Listeners are told while the set is still current, so they can still ask for its UI and section.
// Cleared first, those queries would answer with nothing.
template <class TData, class TInterface>
void BaseTutorialSystem<TData, TInterface>::OnSetCompleted() {
    const TutorialSet completed = _currentSet->SetID;
    _onTutorialCompleted(completed);
    ClearCurrentTutorialSet();
}

// The common end of a set, whether completed or not; it writes nothing to the profile itself. It
// may be called with no set running, and then still empties the scene's section.
template <class TData, class TInterface>
void BaseTutorialSystem<TData, TInterface>::ClearCurrentTutorialSet() {
    if (const Shared<BaseTutorialSet> set = _currentSet) {
        _retiredSet = set;
        // Emptied before the set is cleared, so that code called back from Clear or OnCleared
        // finds no active tutorial and cannot clear the same set twice.
        _currentSet.Reset();
        // Removed before Clear, so that a completion raised while clearing does not come back to
        // OnSetCompleted, which reads the current set without a check.
        set->TutorialSetCompleted.RemoveAll(this);
        set->Clear();
        OnCleared();
    }
    if (!AppManagers::HasInstance()) return;
    if (const Ref<SceneContext> scene = AppManagers::Scenes().Current()) {
        if (const Shared<BaseRunnerSceneInfo> info = scene->GetInfo<BaseRunnerSceneInfo>())
            info->TutorialSectionId.clear();
    }
}

template <class TData, class TInterface>
std::optional<std::string> BaseTutorialSystem<TData, TInterface>::GetCurrentTutorialUI() const {
    if (!_currentSet || !_currentSet->Data().ShowTutorialUI) return std::nullopt;
    return _currentSet->Data().ViewConfigID;
}

template <class TData, class TInterface>
std::optional<std::string> BaseTutorialSystem<TData, TInterface>::GetCurrentTutorialSectionID() const {
    if (!_currentSet) return std::nullopt;
    return _currentSet->Data().TutorialSectionAssetID;
}

template <class TData, class TInterface>
void BaseTutorialSystem<TData, TInterface>::ForceCompleteCurrentTutorial() {
    if (_currentSet) _currentSet->ForceComplete();
}

template <class TData, class TInterface>
void BaseTutorialSystem<TData, TInterface>::SetCurrentTutorialStep(TutorialSteps step) {
    // The local reference keeps the set alive during the call, even if the change of step leads to
    // the set being cleared.
    if (const Shared<BaseTutorialSet> set = _currentSet) set->SetCurrentStep(step);
}

// A set can still hold a step that no longer runs; IsRunning filters it out, so the answer is None
// and not the old step.
template <class TData, class TInterface>
TutorialSteps BaseTutorialSystem<TData, TInterface>::CurrentTutorialStep() const {
    const Shared<BaseTutorialStep> step = _currentSet ? _currentSet->CurrentStep() : nullptr;
    return step && step->IsRunning() ? step->StepID() : TutorialSteps::None;
}

// A merge ends the set only if the merged profile has it as completed. Otherwise the player keeps
// the tutorial that is running.
template <class TData, class TInterface>
void BaseTutorialSystem<TData, TInterface>::OnProfileMerged() {
    TutorialModel* model = Model();
    if (!_currentSet || model == nullptr || !model->IsTutorialSetCompleted(_currentSet->ID)) return;
    ClearCurrentTutorialSet();
    HandleProfileMerged();
}

// The template's bodies are in this source file, so each pair of types in use needs an explicit
// instantiation here; without one, other sources fail to link.
template class BaseTutorialSystem<MainTutorialSystemData, ITutorialSystem>;
// The photo-mode scene's system has no data of its own.
template class BaseTutorialSystem<BaseTutorialSystemData, IBaseTutorialSystem>;

void MainTutorialSystem::Setup() {
    BaseTutorialSystem::Setup();
    EventProvider::Tutorial_ArrowUp.AddListener(this, [this] { ShowArrow(TutorialArrowDirection::Up, false); });
    EventProvider::Tutorial_ArrowDown.AddListener(this, [this] { ShowArrow(TutorialArrowDirection::Down, false); });
    EventProvider::Tutorial_ArrowLeft.AddListener(this, [this] { ShowArrow(TutorialArrowDirection::Left, false); });
    EventProvider::Tutorial_ArrowRight.AddListener(this, [this] { ShowArrow(TutorialArrowDirection::Right, false); });
    // Heard only while the profile has no use of a board on record. Without a profile nothing is
    // registered, and the removals elsewhere then find nothing to remove.
    if (const TutorialModel* model = Model(); model && !model->IsHoverboardUsed) {
        EventProvider::GlobalHoverboardStateChanged.AddListener(this, &MainTutorialSystem::OnHoverboardStateChanged);
    }
    // A forced step holds the time and the input; a run that ends during it must not keep them so.
    EventProvider::RunEnded.AddListener(this, &MainTutorialSystem::OnRunEnded);
}

// The base goes first and clears the current set, then the listeners are removed, as they would
// otherwise call into a destroyed system. The arrow hangs under the camera and not under this
// system, so it is destroyed by hand.
void MainTutorialSystem::Destroy() {
    BaseTutorialSystem::Destroy();
    for (VovezurEvent* event :
         {&EventProvider::Tutorial_ArrowUp, &EventProvider::Tutorial_ArrowDown, &EventProvider::Tutorial_ArrowLeft,
          &EventProvider::Tutorial_ArrowRight, &EventProvider::RunEnded}) {
        event->RemoveListeners(this);
    }
    EventProvider::GlobalHoverboardStateChanged.RemoveListeners(this);
    if (_arrow) _arrow->GetObject().Destroy();
}

// Both local references are needed: completing the step can end the set, which empties the current
// set while the call is still running.
void MainTutorialSystem::OnRunEnded() {
    if (const Shared<BaseTutorialSet> set = CurrentSet()) {
        if (const Shared<BaseTutorialStep> step = set->CurrentStep()) step->CompleteStep(true);
    }
}

// Works once: the first activation is recorded and the listener removed, while deactivations
// before it are ignored. The flag is read again because it may have been set since Setup.
void MainTutorialSystem::OnHoverboardStateChanged(bool active) {
    if (!active) return;
    if (TutorialModel* model = Model(); model && !model->IsHoverboardUsed) model->TriggerHoverboardUsed();
    EventProvider::GlobalHoverboardStateChanged.RemoveListeners(this);
}

// Only a set with the Rewind type gets a handler. For the others it stays null, which makes
// IsReviveAllowed answer false. Without scene data the rewind runs on default settings.
void MainTutorialSystem::OnActiveSetChanged(const TutorialSetData& data) {
    _reviveSystem.Reset();
    if (data.ReviveType == TutorialReviveType::Rewind) {
        _reviveSystem = MakeShared<RewindTutorialRevive>(_data ? _data->RewindSetting : TutorialRewindSetting{});
    }
}

// Called after the clear, when the scene's section id is already empty, so the new route is not
// generated for the tutorial that has just ended.
void MainTutorialSystem::HandleProfileMerged() {
    RouteSystem::Instance().GenerateRoute(/*enableOverlay=*/true);
}

// A checkpoint reached in a set without a revive handler is dropped.
void MainTutorialSystem::PlayerReachedCheckpoint(Ref<Transform> checkpoint) {
    if (_reviveSystem) _reviveSystem->SetCheckpoint(std::move(checkpoint));
}

void MainTutorialSystem::ShowHoverboardHint() {
    if (_data) EventProvider::Tutorial_ShowHint.DispatchEvent(_data->HoverboardRunHint);
}

// The view id is given only if the set asks for a menu; having no set and having a set without a
// menu look the same to the caller.
std::optional<std::string> MainTutorialSystem::GetCurrentTutorialMainMenu() const {
    if (!CurrentSet() || !CurrentSet()->Data().ShowMainMenu) return std::nullopt;
    return CurrentSet()->Data().MainMenuViewConfigId;
}

// The arrow is made on first use and then reused for each direction. If the data, the prefab or
// the camera is missing, nothing is shown and the next call tries again.
void MainTutorialSystem::ShowArrow(TutorialArrowDirection direction, bool isLoop) {
    // While the runner is carried back it cannot follow a prompt, so arrows asked for in that time
    // are dropped, not shown later.
    if (_reviveSystem && _reviveSystem->IsReviving()) return;
    if (!_arrow) {
        const Ref<SharedSceneContext> shared = SharedSceneContext::Current();
        const Ref<CameraController> camera = shared ? shared->MainCamera() : nullptr;
        if (!_data || !_data->ArrowPrefab || !camera) return;
        _arrow = Instantiate(_data->ArrowPrefab, camera->ArrowRoot());
    }
    _arrow->ShowArrow(RotationOf(direction), isLoop);
}

void MainTutorialSystem::StopArrowLoop() {
    if (_arrow) _arrow->StopLoop();
}

}  // namespace Brantel::Vovezur
