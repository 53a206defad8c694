/*
 * Runs the introductions of hurdle runs and plant invasions as sets of steps. A set starts its
 * base first and then selects its start step; `CreateTutorialStep` turns a step's id into the
 * object that does the work. Steps that wait for global events subscribe when they start and
 * unsubscribe when they complete.
 */
#include "runner/modes/mode_tutorials.h"

#include "core/events/event_provider.h"
#include "core/systems/system_provider.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/powers/power_system.h"

namespace Brantel::Vovezur {

void ModeTutorialStartStep::OnStartStep() {
    // Registered under `this`, which is what lets `OnStepComplete` remove the lambda without
    // keeping a handle to it.
    EventProvider::State_PlayerStartedRun.AddListener(this, [this] { CompleteStep(false); });
}

void ModeTutorialStartStep::OnStepComplete() {
    EventProvider::State_PlayerStartedRun.RemoveListeners(this);
}

// Acceleration is requested once, here; without a main character at this moment the request is
// skipped, but the step still listens for rewinds.
void MysteryHurdleStepSpeed::OnStartStep() {
    if (const Ref<CharacterMotor> motor = MainCharacterMotor()) motor->SetAccelerate(true);
    EventProvider::Tutorial_ReviveStarted.AddListener(this, &MysteryHurdleStepSpeed::OnReviveStarted);
}

void MysteryHurdleStepSpeed::OnReviveStarted() {
    if (const Ref<PowerSystem> powers = GetSystem<PowerSystem>()) powers->DeactivateAndRemoveAllPowers();
}

// Ends only the removal of powers on a rewind; the runner's acceleration stays on.
void MysteryHurdleStepSpeed::OnStepComplete() {
    EventProvider::Tutorial_ReviveStarted.RemoveListeners(this);
}

// The base set must be started before the first step is selected, so that the step begins on a set
// that is already running.
void MysteryHurdleTutorialSet::StartTutorial() {
    SimplifiedRunTutorialSet::StartTutorial();
    SetCurrentStep(TutorialSteps::MysteryHurdleStart);
}

Shared<BaseTutorialStep> MysteryHurdleTutorialSet::CreateTutorialStep(TutorialSteps step) {
    switch (step) {
        case TutorialSteps::MysteryHurdleStart:
            return MakeShared<MysteryHurdleStepStart>();
        case TutorialSteps::MysteryHurdleSpeed:
            return MakeShared<MysteryHurdleStepSpeed>();
        case TutorialSteps::MysteryHurdleCompleted:
            return MakeShared<MysteryHurdleStepCompleted>();
        // A step id without a case throws, so a new step of this mode needs a case here before
        // anything selects it.
        default:
            ThrowUnsupported(step);
    }
}

void PlantInvasionTutorialSet::StartTutorial() {
    BaseTutorialSet::StartTutorial();
    SetCurrentStep(TutorialSteps::PlantInvasionStart);
}

Shared<BaseTutorialStep> PlantInvasionTutorialSet::CreateTutorialStep(TutorialSteps step) {
    switch (step) {
        case TutorialSteps::PlantInvasionStart:
            return MakeShared<PlantInvasionStepStart>();
        case TutorialSteps::PlantInvasionCompleted:
            return MakeShared<PlantInvasionStepCompleted>();
        default:
            ThrowUnsupported(step);
    }
}

}  // namespace Brantel::Vovezur
