/*
 * Runs a tutorial set as a map of steps, of which at most one is current. Moving to a step
 * completes the present one, whose event leads back into the set to save it and, once the required
 * steps are on record, to complete the set. All of this happens inside the one call, so a set can
 * be over by the time a step's completion returns; the exit flag tells.
 */
#include "runner/session/tutorial/tutorial_set.h"

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/events/event_provider.h"
#include "core/systems/system_provider.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/errors.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/powers/power_system.h"
#include "runner/session/tutorial/tutorial_model.h"

namespace Brantel::Vovezur {

void BaseTutorialStep::ShowUI() {
    EventProvider::Tutorial_ShowStepUI.DispatchEvent(StepID());
}

void BaseTutorialStep::HideUI() {
    EventProvider::Tutorial_HideStepUI.DispatchEvent(StepID());
}

void BaseTutorialStep::StartStep() {
    _running = true;
    OnStartStep();
}

void BaseTutorialStep::CompleteStep(bool skip) {
    // A set that completes inside its last step clears itself, which would complete that step a second time.
    if (!_running) return;
    _running = false;
    OnStepComplete();
    TutorialStepCompleted(skip);
}

TutorialModel& BaseTutorialSet::Model() {
    return *AppManagers::Profiles().Current()->Tutorial;
}

void BaseTutorialSet::ThrowUnsupported(TutorialSteps step) {
    throw InvalidOperationException("Current tutorial instance not support chosen tutorial step : " + EnumName(step));
}

void BaseTutorialSet::StartTutorial() {
    for (const TutorialSteps step : _data.Steps) {
        // Steps already made are kept, so a step listed twice or a second start makes no second
        // object.
        if (!_steps.Find(step)) _steps.Add(step, CreateTutorialStep(step));
    }
}

void BaseTutorialSet::SetCurrentStep(TutorialSteps step) {
    const Shared<BaseTutorialStep>* next = _steps.Find(step);
    if (next == nullptr) {
        Diagnostics::Error("Invalid tutorial step for current tutorial set : " + EnumName(step));
        return;
    }
    // The argument is turned round: an auto-completed step passes false and is saved, while one
    // that still waited for the player passes true and is not.
    if (_currentStep) _currentStep->CompleteStep(!_currentStep->AutoCompleted());
    // The step may have ended the set.
    if (_exited) return;
    _currentStep = *next;
    // Listening begins before the step starts, so a step that completes within its own start is
    // still heard.
    _currentStep->TutorialStepCompleted.Add(this, &BaseTutorialSet::OnStepCompleted);
    _currentStep->StartStep();
}

void BaseTutorialSet::OnStepCompleted(bool skip) {
    const Shared<BaseTutorialStep> step = _currentStep;
    if (!step) return;
    // SetCurrentStep adds a listener at each visit, so without this a step played again would
    // report twice.
    step->TutorialStepCompleted.RemoveAll(this);
    TutorialModel& model = Model();
    if (!skip) model.MarkCompletedStep(ID, step->StepID(), AppCore::Time().UTCTime());

    const TutorialCompleteData& record = model.GetTutorialCompleteData(ID);
    // The saved record decides, so steps saved before this start count too. With A and B required
    // and A saved earlier, saving B completes the set; skipping B leaves it open.
    const bool allDone = std::ranges::all_of(_steps, [&](const auto& entry) {
        return !entry.second->IsRequired() || record.CompletedSteps.Find(entry.first) != nullptr;
    });
    if (_currentStep == step) _currentStep.Reset();
    if (allDone) CompleteTutorial(AppCore::Time().UTCTime());
}

void BaseTutorialSet::CompleteTutorial(DateTime time) {
    // Set before the hook and the event, so that a Clear called from either does not run the exit
    // hook again.
    _exited = true;
    OnTutorialExit();
    Model().MarkCompletedTutorial(ID, time);
    TutorialSetCompleted();
}

void BaseTutorialSet::ForceComplete() {
    if (_currentStep) _currentStep->CompleteStep(false);
    CompleteTutorial(AppCore::Time().UTCTime());
}

void BaseTutorialSet::Clear() {
    if (_currentStep) _currentStep->CompleteStep(true);
    // Ending the step may have completed the set, whose exit hook has then already run.
    if (_exited) return;
    _exited = true;
    OnTutorialExit();
}

void SimplifiedRunTutorialSet::StartTutorial() {
    BaseTutorialSet::StartTutorial();
    Simplify(true);
}

void SimplifiedRunTutorialSet::OnTutorialExit() {
    Simplify(false);
}

void SimplifiedRunTutorialSet::Simplify(bool simplified) {
    if (const Ref<PowerSystem> powers = GetSystem<PowerSystem>()) powers->SetDisabledDoubleTap(simplified);
    if (const Ref<CharacterMotor> motor = MainCharacterMotor()) motor->SetAccelerate(!simplified);
}

}  // namespace Brantel::Vovezur
