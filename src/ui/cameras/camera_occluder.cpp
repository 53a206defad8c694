#include "ui/cameras/camera_occluder.h"

#include "core/systems/provided.h"
#include "platform/base/describe.h"
#include "platform/render/camera.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/screen_covers.h"

namespace Brantel::Vovezur {

DESCRIBE(CameraOccluder) {
    FIELD(_camera);
}

void CameraOccluder::OnEnabled() {
    NavigationManager::Instance().OnOcclusionUpdate.Add(this, &CameraOccluder::UpdateCamera);
    SceneChanges& scenes = Provided<SceneChanges>::Current();
    scenes.OnLoadingStarted.Add(this, &CameraOccluder::UpdateCamera);
    scenes.OnLoadingFinished.Add(this, &CameraOccluder::UpdateCamera);
    SplashCover::OnHidden.Add(this, &CameraOccluder::UpdateCamera);
    UpdateCamera();
}

void CameraOccluder::OnDisabled() {
    if (const auto navigation = NavigationManager::TryGetInstance()) navigation->OnOcclusionUpdate.RemoveAll(this);
    SceneChanges& scenes = Provided<SceneChanges>::Current();
    scenes.OnLoadingStarted.RemoveAll(this);
    scenes.OnLoadingFinished.RemoveAll(this);
    SplashCover::OnHidden.RemoveAll(this);
}

void CameraOccluder::UpdateCamera() {
    _camera->SetEnabled(!SplashCover::CoversScreen() && !Provided<SceneChanges>::Current().Loading() &&
                        !NavigationManager::Instance().HasAnyFullScreenInView());
}

}  // namespace Brantel::Vovezur
