#include "runner/character/input/character_input_controller.h"

#include "core/events/event_provider.h"
#include "core/time/vovezur_time.h"
#include "platform/base/describe.h"
#include "runner/character/input/brantel_input.h"
#include "runner/character/motor/character_motor.h"

namespace Brantel::Vovezur {

DESCRIBE(CharacterInputController) {
    FIELD(_motor);
    FIELD(_moveCounter);
}

void CharacterInputController::OnEnabled() {
    if (const auto input = BrantelInput::Instance())
        input->OnGestureInput.Add(this, &CharacterInputController::OnGesture);
}

void CharacterInputController::OnDisabled() {
    if (const auto input = BrantelInput::Instance()) input->OnGestureInput.RemoveAll(this);
}

void CharacterInputController::OnGesture(GestureInputType gesture) {
    if (!_isAllowInput || VariableProvider::GetBool(BoolVariableId::RunPaused)->Value()) return;
    _queuedInput = gesture;
    _queuedInputTimer = 0.0f;
}

void CharacterInputController::OnUpdate() {
    const Shared<MotorState> state = _motor->CurrentState();
    if (!state || _queuedInput == GestureInputType::None) return;

    // A gesture is offered at least once, however long the frame that brought it: a swipe made during a hitch longer
    // than the queue's life would otherwise be dropped unoffered, and the player's move lost.
    if (_queuedInputTimer > 0 && _queuedInputTimer + VovezurTime::deltaTime > kMaximumInputQueueDuration) {
        return ClearQueuedInput();
    }
    _queuedInputTimer += VovezurTime::deltaTime;

    if (state->ProcessInput(_queuedInput)) {
        _moveCounter.SetValue(_moveCounter.Value() + 1);
        ClearQueuedInput();
    } else if (_queuedInput == GestureInputType::DoubleTap) {
        ClearQueuedInput();
        EventProvider::Powerup_InputDoubleTab.DispatchEvent();
    }
}

}  // namespace Brantel::Vovezur
