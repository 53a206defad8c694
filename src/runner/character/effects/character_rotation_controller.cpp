#include "runner/character/effects/character_rotation_controller.h"

#include "core/events/event_provider.h"
#include "platform/animation/tweens.h"
#include "platform/base/describe.h"
#include "platform/scene/transform.h"
#include "runner/character/motor/character_motor.h"

namespace Brantel::Vovezur {

DESCRIBE(CharacterRotationController) {
    FIELD(_motor);
    FIELD(_characterRoot);
    FIELD(_ease);
}

DESCRIBE(CharacterCapsuleAnimations) {
    METHOD(Event_StartRoll);
    METHOD(Event_FinishRoll);
}

void CharacterRotationController::OnCreated() {
    EventProvider::Motor_LaneChangeStarted.AddListener(this, &CharacterRotationController::OnLaneChangeStarted);
    EventProvider::State_GameEndedRun.AddListener(this, &CharacterRotationController::FaceForward);
}

void CharacterRotationController::OnLaneChangeStarted(int laneOffset) {
    constexpr float kRotationAngle = 45.0f;
    const float seconds = _motor->LaneChangeSeconds();
    if (seconds <= 0) return;

    ResetTweener();
    const Quaternion turned = Math::FromEuler(0.0f, static_cast<float>(laneOffset) * kRotationAngle, 0.0f);
    _tweener = Tweens::RotateLocal(_characterRoot, turned, seconds / 2)
                   .SetEase(_ease)
                   .SetLoops(2, TweenLoop::Yoyo)
                   .SetOwner(this)
                   .OnComplete([this] { FaceForward(); });
}

void CharacterRotationController::FaceForward() {
    ResetTweener();
    _characterRoot->SetLocalRotation(Math::kNoRotation);
}

void CharacterCapsuleAnimations::Event_StartRoll() {
    GetTransform().SetLocalPosition({0.0f, -0.5f, 0.0f});
    GetTransform().SetLocalScale({1.0f, 0.5f, 1.0f});
}

void CharacterCapsuleAnimations::Event_FinishRoll() {
    GetTransform().SetLocalPosition(Math::kZero);
    GetTransform().SetLocalScale(Math::kOne);
}

}  // namespace Brantel::Vovezur
