#include "ui/cameras/camera_occluder.h"

#include "platform/base/describe.h"
#include "platform/render/camera.h"
#include "ui/navigation/navigation_manager.h"

namespace Brantel::Vovezur {

DESCRIBE(CameraOccluder) {
    FIELD(_camera);
}

void CameraOccluder::OnEnabled() {
    NavigationManager::Instance().OnOcclusionUpdate.Add(this, &CameraOccluder::UpdateCamera);
    // TODO(SceneLoading): also update when a scene change starts and finishes.
    UpdateCamera();
}

void CameraOccluder::OnDisabled() {
    if (const auto navigation = NavigationManager::TryGetInstance()) navigation->OnOcclusionUpdate.RemoveAll(this);
}

void CameraOccluder::UpdateCamera() {
    _camera->SetEnabled(!NavigationManager::Instance().HasAnyFullScreenInView());
}

}  // namespace Brantel::Vovezur
