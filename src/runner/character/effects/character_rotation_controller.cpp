/*
 * Yaws the runner's model towards the new lane and back during a lane change, and straightens it
 * when the run ends. Both event handlers share one tween, so a new lane change or the end of the
 * run stops the turn in progress. A second component shortens a capsule for a roll.
 */
#include "runner/character/effects/character_rotation_controller.h"

#include "core/events/event_provider.h"
#include "platform/animation/tweens.h"
#include "platform/base/describe.h"
#include "platform/scene/transform.h"
#include "presentation/character/character_graphics.h"
#include "presentation/character/character_graphics_controller.h"
#include "runner/character/abilities/character_motor_abilities.h"
#include "runner/character/character_info.h"
#include "runner/character/motor/character_motor.h"

namespace Brantel::Vovezur {

DESCRIBE(CharacterRotationController) {
    FIELD(_motor);
    FIELD(_abilities);
    FIELD(_ease);
}

DESCRIBE(CharacterCapsuleAnimations) {
    METHOD(Event_StartRoll);
    METHOD(Event_FinishRoll);
}

void CharacterRotationController::OnCreated() {
    EventProvider::Motor_LaneChangeStarted.AddListener(this, &CharacterRotationController::OnLaneChangeStarted);
    EventProvider::State_GameEndedRun.AddListener(this, &CharacterRotationController::HandleRunEnded);
}

// A missing link in this chain gives null and leaves the field empty, so the next call looks
// again.
Ref<Transform> CharacterRotationController::CharacterRoot() {
    if (_characterRoot) return _characterRoot;
    const Ref<CharacterInfo> character = GetComponent<CharacterInfo>();
    const Ref<CharacterGraphicsController> graphics = character ? character->Graphics() : nullptr;
    const Ref<CharacterGraphics> model = graphics ? graphics->ModelGraphics() : nullptr;
    if (model) _characterRoot = &model->GetTransform();
    return _characterRoot;
}

// Without its own abilities the controller starts from 0.23 s and asks the motor's abilities just
// for MinSpeed. At twice that speed the turn lasts 0.115 s.
float CharacterRotationController::LaneChangeSeconds() const {
    const Ref<CharacterMotorAbilities> abilities = _abilities ? _abilities : _motor->Abilities();
    const float duration = _abilities ? _abilities->LaneChangeDuration() : DefaultLaneChangeDuration;
    // Scaled as the motor scales its own lane change. At no forward speed, from a start or a revive until the runner
    // first lands, that change lasts its base time, where dividing by the speed would make a turn that never ends.
    const float speed = _motor->Velocity.z;
    return speed > 0 ? duration / (speed / abilities->MinSpeed()) : duration;
}

void CharacterRotationController::OnLaneChangeStarted(int laneOffset) {
    const float seconds = LaneChangeSeconds();
    const Ref<Transform> root = CharacterRoot();
    if (seconds <= 0 || !root) return;

    ResetTweener();
    const Quaternion turned = Math::FromEuler(0.0f, static_cast<float>(laneOffset) * RotationAngle, 0.0f);
    // Two yoyo loops of half the time each lead out and back. An offset of -1 turns to -45
    // degrees.
    _tweener = Tweens::RotateLocal(root, turned, seconds / 2)
                   .SetEase(_ease)
                   .SetLoops(2, TweenLoop::Yoyo)
                   .SetOwner(this)
                   .OnComplete([root] {
                       // The way back ends at the rotation the tween started from, which is
                       // slanted if it cut another turn short.
                       if (root) root->SetLocalRotation(Math::kNoRotation);
                   });
}

void CharacterRotationController::HandleRunEnded() {
    ResetTweener();
    if (const Ref<Transform> root = CharacterRoot()) root->SetLocalRotation(Math::kNoRotation);
}

// A mesh from -1 to 1 in local height now reaches from -1 to 0, so its foot stays put.
void CharacterCapsuleAnimations::Event_StartRoll() {
    GetTransform().SetLocalPosition({0.0f, -0.5f, 0.0f});
    GetTransform().SetLocalScale({1.0f, 0.5f, 1.0f});
}

void CharacterCapsuleAnimations::Event_FinishRoll() {
    GetTransform().SetLocalPosition(Math::kZero);
    GetTransform().SetLocalScale(Math::kOne);
}

}  // namespace Brantel::Vovezur
