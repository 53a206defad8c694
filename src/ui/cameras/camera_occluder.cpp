#include "ui/cameras/camera_occluder.h"

#include "core/systems/provided.h"
#include "platform/base/describe.h"
#include "platform/render/camera.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/screen_covers.h"

namespace Brantel::Vovezur {

DESCRIBE(CameraOccluder) {}

void CameraOccluder::OnCreated() {
    _camera = GetComponent<Camera>();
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
    // Beside a scene load and a full-screen view, the boot's splash: it hides the whole screen, so the world drawn
    // beneath it was never seen, and with the views held 12 to 16 MB of the rasteriser's memory at the boot's peak,
    // past the 190 MB that the boot may take (docs/performance.md).
    _camera->SetEnabled(!SplashCover::CoversScreen() && !Provided<SceneChanges>::Current().Loading() &&
                        !NavigationManager::Instance().HasAnyFullScreenInView());
}

}  // namespace Brantel::Vovezur
