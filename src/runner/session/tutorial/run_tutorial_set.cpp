/*
 * Builds the steps of the first run's tutorial and switches the simplified rules of that run on
 * and off. Simplify changes app-wide managers rather than state of the set, so a call with true
 * needs a later call with false, or the disabled multiplier and the enforced run count would stay
 * in force. The forced set differs only in the state it chooses for the time after a revive.
 */
#include "runner/session/tutorial/run_tutorial_set.h"

#include "app/app_managers.h"
#include "core/systems/scene_systems.h"
#include "meta/progress/score_multiplier_manager.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/powers/power_system.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/states/runner_states.h"
#include "runner/session/tutorial/run_tutorial_force_input.h"
#include "runner/session/tutorial/run_tutorial_hoverboard.h"
#include "runner/session/tutorial/run_tutorial_steps.h"
#include "runner/session/tutorial/tutorial_system.h"

namespace Brantel::Vovezur {

void RunTutorialSet::Simplify(bool simplified) {
    SimplifiedRunTutorialSet::Simplify(simplified);
    AppManagers::ScoreMultiplier().SetDisabledMultiplier(simplified);
    if (simplified) {
        // Fixes the count at 1 whatever the player's real number of runs; the other branch lifts
        // the override instead of writing a number back.
        AppManagers::CoreRunner().EnforceRunCount(1);
    } else {
        AppManagers::CoreRunner().ClearEnforcedRunCount();
    }
}

// Makes a new step object on each call, so no state carries over from an earlier play. A step
// listed in the set's data needs a case here: PhotoModeCharacters, for example, belongs to another
// tutorial and ends in ThrowUnsupported.
Shared<BaseTutorialStep> RunTutorialSet::CreateTutorialStep(TutorialSteps step) {
    switch (step) {
        case TutorialSteps::RunTutorialStart:
            return MakeShared<RunTutorialStart>();
        case TutorialSteps::RunTutorialAllowHoverboard:
            return MakeShared<RunTutorialStepAllowHoverboard>();
        case TutorialSteps::RunTutorialComplete:
            return MakeShared<RunTutorialComplete>();
        case TutorialSteps::RunTutorialForceJump:
            return MakeShared<RunTutorialForceJump>();
        case TutorialSteps::RunTutorialForceSlide:
            return MakeShared<RunTutorialForceSlide>();
        case TutorialSteps::RunTutorialForceHoverboard:
            return MakeShared<RunTutorialStepForceHoverboard>();
        case TutorialSteps::RunTutorialDodged:
            return MakeShared<RunTutorialStepDodged>();
        default:
            ThrowUnsupported(step);
    }
}

void RunTutorialForceSet::StartTutorial() {
    RunTutorialSet::StartTutorial();
    const Ref<ITutorialSystem> tutorials = GetSystem<ITutorialSystem>();
    // Without a tutorial system or a revive system the tutorial still starts, and the state after
    // a revive is left as it was.
    if (const Shared<ITutorialRevive> revive = tutorials ? tutorials->ReviveSystem() : nullptr) {
        revive->SetStateAfterRevive(RunnerStates::DefaultPauseCountdown);
    }
}

}  // namespace Brantel::Vovezur
