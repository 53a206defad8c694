#include "ui/cameras/camera_occluder.h"

#include "app/scenes/scene_loading.h"
#include "app/screens/native_splash_screen.h"
#include "platform/base/describe.h"
#include "platform/render/camera.h"
#include "ui/navigation/navigation_manager.h"

namespace Brantel::Vovezur {

DESCRIBE(CameraOccluder) {
    FIELD(_camera);
}

void CameraOccluder::OnEnabled() {
    NavigationManager::Instance().OnOcclusionUpdate.Add(this, &CameraOccluder::UpdateCamera);
    SceneLoading::Instance().OnLoadingStarted.Add(this, &CameraOccluder::UpdateCamera);
    SceneLoading::Instance().OnLoadingFinished.Add(this, &CameraOccluder::UpdateCamera);
    NativeSplashScreen::OnHidden.Add(this, &CameraOccluder::UpdateCamera);
    UpdateCamera();
}

void CameraOccluder::OnDisabled() {
    if (const auto navigation = NavigationManager::TryGetInstance()) navigation->OnOcclusionUpdate.RemoveAll(this);
    SceneLoading::Instance().OnLoadingStarted.RemoveAll(this);
    SceneLoading::Instance().OnLoadingFinished.RemoveAll(this);
    NativeSplashScreen::OnHidden.RemoveAll(this);
}

void CameraOccluder::UpdateCamera() {
    _camera->SetEnabled(!NativeSplashScreen::CoversScreen() && !SceneLoading::Instance().Loading() &&
                        !NavigationManager::Instance().HasAnyFullScreenInView());
}

}  // namespace Brantel::Vovezur
