/*
 * Ties a tutorial set to a game mode's run. Initialisation names the set to the tutorial system,
 * preparation then writes that set's section into the scene's info and preloads its section and
 * views, and enabling waits for the state machine to be announced before adding to it. The system
 * holds the active set between these calls, so preparation finds something only if initialisation
 * came first. One shared extension opens the set's view from several states.
 */
#include "runner/session/tutorial/tutorial_mutator.h"

#include "app/scenes/scene_context.h"
#include "app/scenes/scene_infos.h"
#include "core/events/event_provider.h"
#include "core/systems/system_provider.h"
#include "json/json_dom.h"
#include "platform/base/diagnostics.h"
#include "platform/base/type.h"
#include "runner/powers/mutators/mutator_factory.h"
#include "runner/session/states/runner_state_machine.h"
#include "runner/session/tutorial/tutorial_system.h"
#include "runner/track/sections/section_config.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config.h"

namespace Brantel::Vovezur {

const MutatorClass<TutorialMutator> kTutorialMutator(MutatorKind::Tutorial);
namespace {

constexpr RunnerStates kStatesWithUI[] = {RunnerStates::EnterRun, RunnerStates::Revive, RunnerStates::ReviveCountdown};

}  // namespace

void TutorialShowUIStateExtension::PostEnterState() {
    const Ref<ITutorialSystem> tutorials = GetSystem<ITutorialSystem>();
    if (!tutorials) return;
    // The view is asked for at each entry, so it belongs to whichever set is current at that
    // moment. A set with no view, or an empty name for it, opens nothing.
    if (const std::optional<std::string> view = tutorials->GetCurrentTutorialUI(); view && !view->empty()) {
        NavigationManager::Instance().QueueNavigation(*view);
    }
}

TutorialMutator::TutorialMutator() : Mutator(MutatorKind::Tutorial), _tutorialSystem(GetSystem<ITutorialSystem>()) {}

void TutorialMutator::OnInitialize(const JsonDict& settings) {
    if (!_tutorialSystem) return;
    const std::string setId = settings.GetString(TutorialSetIDKey);
    // Clearing comes before parsing, so an ID that does not parse leaves no set running instead of
    // the previous one.
    _tutorialSystem->ClearCurrentTutorialSet();
    if (const std::optional<TutorialSet> set = ParseEnum<TutorialSet>(setId))
        _tutorialSystem->SetActiveTutorialSet(*set);
}

void TutorialMutator::Prepare(SceneContext& scene) {
    const Shared<BaseRunnerSceneInfo> info = BaseRunnerSceneInfo::GetOrCreateFromScene(scene);
    if (!_tutorialSystem || !_tutorialSystem->IsTutorialActive()) {
        // The info may already exist in the scene and carry a section's ID, which would outlast
        // its tutorial if it were not emptied here.
        info->TutorialSectionId.clear();
        return;
    }
    if (const std::optional<std::string> section = _tutorialSystem->GetCurrentTutorialSectionID();
        section && !section->empty()) {
        info->TutorialSectionId = *section;
        scene.AddPreloadedAsset<SectionConfig>(*section, /*required=*/true);
    }
    for (const std::optional<std::string>& view :
         {_tutorialSystem->GetCurrentTutorialUI(), _tutorialSystem->GetCurrentTutorialMainMenu()}) {
        if (view && !view->empty()) scene.AddPreloadedAsset<ViewConfig>(*view, /*required=*/true);
    }
}

void TutorialMutator::Enable() {
    // Removing first keeps a single listener when this runs twice without a Disable between; two
    // would add the extension and the connections twice.
    EventProvider::OnStateMachineInitialized.RemoveListeners(this);
    EventProvider::OnStateMachineInitialized.AddListener(this, &TutorialMutator::OnStateMachineInitialized);
}

void TutorialMutator::OnStateMachineInitialized(const Ref<IStateMachine>& machine) {
    const Ref<BaseRunnerStateMachine> runner = machine.template As<BaseRunnerStateMachine>();
    if (!runner) {
        Diagnostics::Error("Runner state machine cannot be null.");
        return;
    }
    _stateMachine = runner;
    _extension = MakeShared<TutorialShowUIStateExtension>();
    for (const RunnerStates state : kStatesWithUI) {
        runner->AddStateExtension(state, _extension);
    }
    if (!_tutorialSystem) return;
    // The set must be active by now: without a revive system neither connection is made, and this
    // run's machine gets no way through BeingMoved from here.
    if (const Shared<ITutorialRevive> revive = _tutorialSystem->ReviveSystem()) {
        runner->AddConnection(EventId::State_PlayerMovedStart, RunnerStates::Playing, RunnerStates::BeingMoved);
        runner->AddConnection(EventId::State_PlayerMovedEnd, RunnerStates::BeingMoved, revive->GetStateAfterRevive());
    }
}

void TutorialMutator::Disable() {
    // Both stay null until a machine has been announced, so disabling before that has no state to
    // clean up.
    if (_stateMachine && _extension) {
        for (const RunnerStates state : kStatesWithUI) {
            _stateMachine->RemoveStateExtension(state, _extension, /*destroy=*/true);
        }
    }
    _stateMachine = nullptr;
    _extension.Reset();
    EventProvider::OnStateMachineInitialized.RemoveListeners(this);
}

}  // namespace Brantel::Vovezur
