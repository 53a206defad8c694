/*
 * Holds the run still until the player makes one particular gesture, then makes the character's
 * move for them. OnStartStep stops time, loops an arrow, blocks character input and subscribes to
 * gestures; OnGesture filters what arrives, and OnStepComplete reverses all four. The jump and
 * slide steps send their move straight to the motor, which does not go through the blocked input
 * controller.
 */
#include "runner/session/tutorial/run_tutorial_force_input.h"

#include "core/gamedata/game_data_manager.h"
#include "core/time/time_scale_controller.h"
#include "runner/character/character_info.h"
#include "runner/character/input/brantel_input.h"
#include "runner/character/input/character_input_controller.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/session/tutorial/tutorial_system.h"

namespace Brantel::Vovezur {

namespace {

constexpr float kStopSeconds = 0.5f;

// Null when the system, the main character or its controller is not there, so callers test the
// result before use.
Ref<CharacterInputController> InputController() {
    const Ref<MainCharacterSystem> characters = GetSystem<MainCharacterSystem>();
    const Ref<CharacterInfo> character = characters ? characters->MainCharacter() : nullptr;
    return character ? character->InputController() : nullptr;
}

}  // namespace

void BaseRunTutorialForceInput::OnStartStep() {
    // A target of 0 with 0.5 seconds, against 1 and no duration in OnStepComplete. Both calls must
    // name the same key, or the stop would outlast the step.
    TimeScaleController::ChangeTimeScale(TimeScaleKey::Tutorial, 0, kStopSeconds);
    if (const Ref<ITutorialSystem> tutorials = GetSystem<ITutorialSystem>()) {
        tutorials->ShowArrow(GuideArrowDirection(), /*isLoop=*/true);
    }
    if (const Ref<CharacterInputController> input = InputController()) input->SetAllowInput(false);
    if (const Ref<BrantelInput> gestures = BrantelInput::Instance()) {
        gestures->OnGestureInput.Add(this, &BaseRunTutorialForceInput::OnGesture);
    }
}

void BaseRunTutorialForceInput::OnGesture(GestureInputType gesture) {
    // Any other gesture leaves the step waiting: a Down during the jump step is ignored, and the
    // subscription stays for the next try.
    if (gesture != ForceGesture()) return;
    OnForceGestureCompleted();
    CompleteStep(false);
}

void BaseRunTutorialForceInput::OnStepComplete() {
    TimeScaleController::ChangeTimeScale(TimeScaleKey::Tutorial, 1);
    if (const Ref<CharacterInputController> input = InputController()) input->SetAllowInput(true);
    if (const Ref<ITutorialSystem> tutorials = GetSystem<ITutorialSystem>()) tutorials->StopArrowLoop();
    if (const Ref<BrantelInput> gestures = BrantelInput::Instance()) gestures->OnGestureInput.RemoveAll(this);
}

void RunTutorialForceJump::OnForceGestureCompleted() {
    if (const Ref<CharacterMotor> motor = MainCharacterMotor()) motor->Jump();
}

void RunTutorialForceSlide::OnForceGestureCompleted() {
    if (const Ref<CharacterMotor> motor = MainCharacterMotor()) motor->Dive();
}

}  // namespace Brantel::Vovezur
