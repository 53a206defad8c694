/*
 * Works out the camera's wished position, aim and field of view in steps, which read the runner's
 * motor and the config that ApplyModifiers has just set. The steps build on one context: the
 * grounded and jump steps change only the height, so another must have set x and z before them,
 * while the offset, fly and pogo steps replace the whole position. Initialize has to run first,
 * because Motor goes through the system it stores.
 */
#include "runner/character/camera/camera_modifiers.h"

#include <algorithm>

#include "core/time/vovezur_time.h"
#include "platform/base/describe.h"
#include "platform/scene/transform.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/motor/flying_state.h"
#include "runner/character/motor/scripted_jump_states.h"
#include "runner/character/scene/main_character_system.h"

namespace Brantel::Vovezur {

namespace {

// How far the camera may be from its usual height above the runner.
constexpr float kFrameCapYMin = -25.0f;
constexpr float kFrameCapYMax = 0.0f;

// List order decides when several abilities are in effect. The result points into the caller's
// vector, so it holds only while that vector is unchanged.
template <class Wrapper>
const Wrapper* FirstInEffect(const std::vector<Wrapper>& wrappers, const CharacterMotor& motor) {
    const auto isInEffect = [&](const Wrapper& wrapper) { return motor.Abilities()->IsInEffect(wrapper.Ability); };
    const auto found = std::ranges::find_if(wrappers, isInEffect);
    return found != wrappers.end() ? &*found : nullptr;
}

}  // namespace

DESCRIBE(CameraModifier) {}
DESCRIBE(CameraOffsetModifier) {}
DESCRIBE(CameraGroundedModifier) {}

DESCRIBE(CameraJumpModifier::AbilityWrapper) {
    FIELD(Ability);
    FIELD(OffsetFactor);
}

DESCRIBE(CameraJumpModifier) {
    FIELD(_abilitySettings);
}

DESCRIBE(CameraFlyModifier) {
    FIELD(_yPositionOffset);
    FIELD(_zPositionOffset);
    FIELD(_yFocusOffset);
}

DESCRIBE(CameraPogoModifier) {
    FIELD(_yPositionOffset);
    FIELD(_yFocusOffset);
}

DESCRIBE(CameraFieldOfViewModifier::AbilityWrapper) {
    FIELD(Ability);
    FIELD(FieldOfViewOffset);
}

DESCRIBE(CameraFieldOfViewModifier) {
    FIELD(_smoothSpeed);
    FIELD(_abilitySettings);
}

const CameraFieldOfViewModifier::AbilityWrapper CameraFieldOfViewModifier::AbilityWrapper::Empty{};

void CameraModifier::Initialize() {
    _mainCharacterSystem = GetSystem<MainCharacterSystem>();
}

const CharacterMotor& CameraModifier::Motor() const {
    return *_mainCharacterSystem->MainCharacter()->Motor();
}

Vector3 CameraModifier::BasePosition(const CameraContext& context) const {
    return AddBias(context.Anchor->Position() + Config->Offset, Config->OffsetBias);
}

Vector3 CameraModifier::ClampPosition(Vector3 position, const CameraContext& context) const {
    // The runner's own height is not scaled by the bias here. With the runner at 2, an offset of 5
    // and a bias of 1, the usual height is 7 and the allowed range -18 to 7.
    const float usual = context.Anchor->Position().y + Config->Offset.y * Config->OffsetBias.y;
    position.y = Math::Clamp(position.y, usual + kFrameCapYMin, usual + kFrameCapYMax);
    return position;
}

bool CameraOffsetModifier::Apply(CameraContext& context) {
    context.FocusOffset = Math::kZero;
    context.Position = BasePosition(context);
    return false;
}

bool CameraGroundedModifier::Apply(CameraContext& context) {
    const CharacterMotor& motor = Motor();
    // Below the last ground, as in a drop, the height from the earlier steps stands.
    if (motor.WorldBodyCenterPosition().y < motor.LastGroundedY()) return false;
    context.Position.y = motor.LastGroundedY() + Config->Offset.y;
    return true;
}

bool CameraJumpModifier::Apply(CameraContext& context) {
    const CharacterMotor& motor = Motor();
    // The choice is kept through the jump even if the ability runs out midway; a new jump count or
    // a dangerous surface makes it anew.
    if (motor.JumpCount() != _lastJump || motor.TouchedDangerousSurface()) {
        _activeSettings = motor.Grounded() ? nullptr : FirstInEffect(_abilitySettings, motor);
        _lastJump = motor.JumpCount();
    }
    if (_activeSettings == nullptr || motor.Grounded()) return false;

    // From ground at 0, a body at 4 with a factor of 0.5 gives a rise of 2, so an offset of 5 puts
    // the camera at 7 before the clamp.
    const float rise = (motor.WorldBodyCenterPosition().y - motor.LastGroundedY()) * _activeSettings->OffsetFactor;
    context.Position.y = motor.LastGroundedY() + Config->Offset.y + rise;
    context.Position = ClampPosition(context.Position, context);
    return true;
}

bool CameraFlyModifier::Apply(CameraContext& context) {
    context.Position = BasePosition(context);
    context.FocusOffset = Math::kZero;
    if (const auto flight = Motor().CurrentState().As<FlyingState>()) {
        const float climb = flight->HeightDelta();
        context.Position += Vector3(0.0f, _yPositionOffset.Evaluate(climb), _zPositionOffset.Evaluate(climb));
        context.FocusOffset.y = _yFocusOffset.Evaluate(climb);
    }
    return false;
}

bool CameraPogoModifier::Apply(CameraContext& context) {
    Vector3 position = BasePosition(context);
    const auto jump = Motor().CurrentState().As<CustomJumpingState>();
    // A new jump state marks a take-off, and the base position of that moment is kept as the start
    // for the height curve.
    if (jump && jump != _jumpState) {
        _jumpState = jump;
        _originalPosition = position;
    }

    context.FocusOffset = Math::kZero;
    if (_jumpState) {
        const float progress = _jumpState->JumpT();
        position.y = Math::Lerp(_originalPosition.y, position.y, _yPositionOffset.Evaluate(progress));
        position = ClampPosition(position, context);
        context.FocusOffset.y = _yFocusOffset.Evaluate(progress);
    }
    context.Position = position;
    return false;
}

bool CameraFieldOfViewModifier::Apply(CameraContext& context) {
    const AbilityWrapper* found = FirstInEffect(_abilitySettings, Motor());
    const AbilityWrapper& settings = found != nullptr ? *found : AbilityWrapper::Empty;
    const float target = Config->FieldOfView + static_cast<float>(settings.FieldOfViewOffset);
    // The context still holds last frame's value, so this closes in step by step: at a speed of
    // 0.5 and 0.02 seconds, 68 moves to 68.1 on the way to 78.
    context.FieldOfView = Math::Lerp(context.FieldOfView, target, VovezurTime::deltaTime * _smoothSpeed);
    return true;
}

}  // namespace Brantel::Vovezur
