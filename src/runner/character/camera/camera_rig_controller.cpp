#include "runner/character/camera/camera_rig_controller.h"

#include "core/animation/animation_constants.h"
#include "core/events/event_provider.h"
#include "core/variables/variable_provider.h"
#include "platform/animation/animator.h"
#include "platform/base/describe.h"
#include "platform/scene/transform.h"

namespace Brantel::Vovezur {

DESCRIBE(CameraRigController) {
    FIELD(_animator);
}

void CameraRigController::OnCreated() {
    EventProvider::State_GameStartedRun.AddListener(this, &CameraRigController::OnGameStartedRun);
}

void CameraRigController::OnRunStart() {
    _animator->ResetTrigger(AnimationConstants::Reset);
    _animator->SetTrigger(AnimationConstants::Start);
}

void CameraRigController::OnGameStartedRun() {
    _animator->ResetTrigger(AnimationConstants::Reset);
    _animator->ResetTrigger(AnimationConstants::Start);
    _animator->Play("Run");
    GetTransform().ResetLocalPose();
    VariableProvider::SetBool(BoolVariableId::CameraGameplay, true);
}

void CameraRigController::OnReset() {
    VariableProvider::SetBool(BoolVariableId::CameraGameplay, false);
    _animator->ResetTrigger(AnimationConstants::Start);
    _animator->SetTrigger(AnimationConstants::Reset);
}

}  // namespace Brantel::Vovezur
