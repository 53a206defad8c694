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
    // A reset still pending from the menu would otherwise swing the rig straight back once the start swing ended.
    _animator->ResetTrigger(AnimationConstants::Reset);
    _animator->SetTrigger(AnimationConstants::Start);
}

void CameraRigController::OnGameStartedRun() {
    // The rig's swing carries no event that tells the camera that it rests in the run's view: without this, a run that
    // starts before the swing is over would keep the camera's gameplay switch off, and the camera would never follow.
    // Cutting the swing short at the run's start is what makes that switch true.
    _animator->ResetTrigger(AnimationConstants::Reset);
    _animator->ResetTrigger(AnimationConstants::Start);
    _animator->Play("Run");
    GetTransform().ResetLocalPose();
    VariableProvider::SetBool(BoolVariableId::CameraGameplay, true);
}

void CameraRigController::OnReset() {
    // Off in the menu, so that the run's camera does not pull the menu's view after the runner; a start still pending
    // would swing it back out.
    VariableProvider::SetBool(BoolVariableId::CameraGameplay, false);
    _animator->ResetTrigger(AnimationConstants::Start);
    _animator->SetTrigger(AnimationConstants::Reset);
}

}  // namespace Brantel::Vovezur
