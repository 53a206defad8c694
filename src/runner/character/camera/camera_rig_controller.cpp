#include "runner/character/camera/camera_rig_controller.h"

#include "core/animation/animation_constants.h"
#include "platform/animation/animator.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(CameraRigController) {
    FIELD(_animator);
}

void CameraRigController::OnRunStart() {
    _animator->ResetTrigger(AnimationConstants::Reset);
    _animator->SetTrigger(AnimationConstants::Start);
}

void CameraRigController::OnReset() {
    _animator->ResetTrigger(AnimationConstants::Start);
    _animator->SetTrigger(AnimationConstants::Reset);
}

}  // namespace Brantel::Vovezur
