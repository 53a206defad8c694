#pragma once

#include "core/variables/variable_provider.h"
#include "platform/scene/component.h"
#include "runner/character/input/gesture_input_type.h"

namespace Brantel::Vovezur {

class CharacterMotor;

/// Offers the latest gesture to the motor's state in every frame until it is taken or too old. A double tap that the
/// state refuses becomes `Powerup_InputDoubleTab`.
class CharacterInputController : public Component {
public:
    static constexpr float kMaximumInputQueueDuration = 0.5f;

    void ClearQueuedInput() { _queuedInput = GestureInputType::None; }
    void SetAllowInput(bool allow) { _isAllowInput = allow; }
    bool IsAllowInput() const { return _isAllowInput; }

private:
    DESCRIBED(CharacterInputController);

    void OnEnabled() override;
    void OnDisabled() override;
    /// Between the touches and the run's states.
    int ExecutionOrder() const override { return -50; }
    void OnUpdate() override;
    void OnGesture(GestureInputType gesture);

    Ref<CharacterMotor> _motor;
    /// Counts the gestures that were taken.
    IntReference _moveCounter;
    GestureInputType _queuedInput = GestureInputType::None;
    float _queuedInputTimer = 0.0f;
    bool _isAllowInput = true;
};

}  // namespace Brantel::Vovezur
