/*
 * Moves the runner by hand between a crash and the continued run. StartRevive takes control from
 * the motor and stores where the runner fell, Update sinks it and then carries it to the target on
 * one running clock, and ReviveDone gives control back. What the start changes (collider, camera
 * configuration, the moved state) is undone at the end, so each start needs its ReviveDone.
 */
#include "runner/session/tutorial/rewind_tutorial_revive.h"

#include "app/scenes/shared_scene_context.h"
#include "core/events/event_provider.h"
#include "core/time/vovezur_time.h"
#include "platform/scene/transform.h"
#include "presentation/character/character_graphics_controller.h"
#include "runner/character/camera/camera_config.h"
#include "runner/character/camera/camera_controller.h"
#include "runner/character/character_info.h"
#include "runner/character/motor/basic_states.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/character/stumble/character_stumble.h"
#include "runner/character/stumble/death_cause.h"

namespace Brantel::Vovezur {
namespace {

Ref<CameraController> MainCamera() {
    const Ref<SharedSceneContext> shared = SharedSceneContext::Current();
    return shared ? shared->MainCamera() : nullptr;
}

}  // namespace

// Sets the rewinding flag before the first event, so that listeners already see a revive in
// progress.
void RewindTutorialRevive::StartRevive(Shared<DeathCause> cause, bool immediately) {
    _rewinding = true;
    EventProvider::State_PlayerMovedStart.DispatchEvent();
    const Ref<CharacterMotor> motor = MainCharacterMotor();
    if (motor) {
        motor->ResetMotor(/*soft=*/true);
        // Off until ReviveDone, so that the runner does not collide while it is moved through the
        // track.
        motor->SetColliderEnable(false);
        _stumblePos = motor->GetTransform().Position();
    }
    // Only the height changes: a fall at (2, 5, 40) with a height target of -1 sinks towards (2,
    // -1, 40).
    _stumbleGroundPos = {_stumblePos.x, _setting.FallHeightTarget, _stumblePos.z};
    // Kept from the last rewind, the smoothing would start this sink at the speed the last one had, throwing the
    // runner past the ground.
    _fallVelocity = {};
    // An immediate start sets the clock to the end of the delay, which skips the sink; the next
    // update already carries the runner.
    _time = immediately ? _setting.FakeReviveDelay : 0;
    if (const Ref<CharacterMotor> body = motor) {
        if (const Ref<CharacterStumble> stumble = body->GetComponent<CharacterStumble>()) stumble->ResetStumbleState();
    }
    const Ref<CharacterInfo> character = motor ? motor->GetComponent<CharacterInfo>() : nullptr;
    const Ref<CharacterGraphicsController> graphics = character ? character->Graphics() : nullptr;
    if (cause && graphics) graphics->ShowFakeTutorialDeath(cause, _setting.FakeReviveDelay);
    if (const Ref<CameraController> camera = MainCamera(); camera && _setting.RewindCameraConfig) {
        camera->SetCameraConfig(_setting.RewindCameraConfig);
    }
    EventProvider::Tutorial_ReviveStarted.DispatchEvent();
}

// The checkpoint's position is read on each call and not stored, so a checkpoint that moves during
// the rewind is followed.
Vector3 RewindTutorialRevive::Target() const {
    // Without a checkpoint the runner rises where it fell, rather than being carried to nowhere.
    return _lastCheckpoint ? _lastCheckpoint->Position() : _stumblePos;
}

void RewindTutorialRevive::Update() {
    if (!_rewinding) return;
    _time += VovezurTime::deltaTime;
    const Ref<CharacterMotor> motor = MainCharacterMotor();
    Transform* body = motor ? &motor->GetTransform() : nullptr;
    if (_time < _setting.FakeReviveDelay) {
        // If the fall time is shorter than the delay, the runner rests for the remainder before it
        // is carried.
        if (_time < _setting.FakeFallTime && body) {
            body->SetPosition(Math::SmoothDamp(body->Position(), _stumbleGroundPos, _fallVelocity,
                                               _setting.FakeFallTime, VovezurTime::deltaTime));
        }
    } else if (_time >= _setting.FakeReviveDelay + _setting.RewindTime) {
        ReviveDone();
    } else {
        // With a delay of 1 and a rewind time of 2, a clock of 1.5 gives x = 0.25 and s = 0.15625,
        // and a clock of 2 gives 0.5 for both: a slow start and a slow end. A rewind time of zero
        // is caught by the branch above, so it is never divided by.
        const float x = Math::Clamp01((_time - _setting.FakeReviveDelay) / _setting.RewindTime);
        const float s = Math::Clamp01(x * x * (3 - 2 * x));
        if (body) body->SetPosition(_stumbleGroundPos + (Target() - _stumbleGroundPos) * s);
    }
}

// Clears the flag first, so that listeners of the closing events no longer see a revive and arrows
// can be shown again. The checkpoint is kept for the next crash.
void RewindTutorialRevive::ReviveDone() {
    _rewinding = false;
    if (const Ref<CharacterMotor> motor = MainCharacterMotor()) {
        motor->SwitchState<RunningState>();
        motor->NotifyLanding();
        motor->SetCanAccelerateForward(true);
        motor->SetColliderEnable(true);
    }
    if (const Ref<CameraController> camera = MainCamera()) camera->ResetCameraConfig();
    EventProvider::State_PlayerMovedEnd.DispatchEvent();
    EventProvider::Tutorial_ReviveCompleted.DispatchEvent();
}

}  // namespace Brantel::Vovezur
