#include "runner/track/pads/pads.h"

#include <string>
#include <utility>

#include <fmt/core.h>

#include "core/events/event_provider.h"
#include "core/time/vovezur_time.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/scene/transform.h"
#include "runner/character/input/brantel_input.h"
#include "runner/character/motor/character_motor.h"
#include "runner/track/pads/character_trigger.h"

namespace Brantel::Vovezur {

DESCRIBE(TriggeredPad) {
    FIELD(_trigger);
}

DESCRIBE(JumpPad) {
    FIELD(_targetSpeed);
    FIELD(_endOffsetY);
    FIELD(_height);
}

DESCRIBE(TapLaunchPad) {
    FIELD(_minDuration);
    FIELD(_characterPlacement);
    FIELD(_targetSpeed);
    FIELD(_endOffsetY);
    FIELD(_height);
}

DESCRIBE(SpeedPadDefault) {
    FIELD(CurrentLevel);
}

DESCRIBE(SpeedTrigger) {
    FIELD(_additiveAmount);
    FIELD(_multiplerAmount);
}

DESCRIBE(TreadmillPad) {
    FIELD(_exitSpeed);
    FIELD(_treadmillCenter);
}

void TriggeredPad::OnCreated() {
    _trigger->OnCharacterEnter.Add(this, &TriggeredPad::OnCharacterEnter);
}

void JumpPad::OnCharacterEnter(Ref<CharacterMotor> motor) {
    const Vector3 position = GetTransform().Position();
    motor->ForceJumpTo(position.z + WorldConstants::HalfCellDepth, position.y, _height, _targetSpeed);
}

void TapLaunchPad::OnEnabled() {
    if (const Ref<BrantelInput> input = BrantelInput::Instance())
        input->OnSingleTap.Add(this, &TapLaunchPad::OnSingleTap);
}

void TapLaunchPad::OnDisabled() {
    if (const Ref<BrantelInput> input = BrantelInput::Instance())
        input->OnSingleTap.Remove(this, &TapLaunchPad::OnSingleTap);
    // A pad switched off with the runner held (its chunk despawned, a revive clearing it) would otherwise leave the
    // runner unable to move forward for the rest of the run.
    LetGo();
}

void TapLaunchPad::OnCharacterEnter(Ref<CharacterMotor> motor) {
    _motor = motor;
    motor->Velocity.z = 0;
    motor->SetCanAccelerateForward(false);
    _timer = 0;
    SetEnabled(true);
}

// Late, so that it undoes whatever step the motor has taken in this frame; and on after the draw is done, since the
// motor still falls and changes lanes while it is held, which would carry the runner off the launch point.
void TapLaunchPad::OnLateUpdate() {
    if (!_motor) return;
    _timer += VovezurTime::deltaTime;
    const float weight = _timer < _minDuration ? _timer / _minDuration : 1.0f;
    _motor->Teleport(
        Math::Lerp(_motor->WorldPlacerPosition(), GetTransform().Position() + _characterPlacement, weight));
}

void TapLaunchPad::OnSingleTap() {
    const Vector3 position = GetTransform().Position();
    if (const Ref<CharacterMotor> motor = LetGo()) motor->ForceJumpTo(position.z, position.y, _height, _targetSpeed);
}

Ref<CharacterMotor> TapLaunchPad::LetGo() {
    if (_motor) _motor->SetCanAccelerateForward(true);
    return std::exchange(_motor, nullptr);
}

void SpeedPadDefault::OnCharacterEnter(Ref<CharacterMotor> /*motor*/) {
    EventProvider::Powerup_ActivateSpeedBoost.DispatchEvent(CurrentLevel);
}

void SpeedTrigger::OnCharacterEnter(Ref<CharacterMotor> motor) {
    motor->AddSpeedBoost(_additiveAmount, _multiplerAmount);
}

void TreadmillPad::OnCharacterEnter(Ref<CharacterMotor> /*motor*/) {
    const std::string center = fmt::format("({}, {}, {})", _treadmillCenter.x, _treadmillCenter.y, _treadmillCenter.z);
    Diagnostics::Info(fmt::format("Character entered treadmill. Center {0}, exit speed {1}", center, _exitSpeed));
}

}  // namespace Brantel::Vovezur
