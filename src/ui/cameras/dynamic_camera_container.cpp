#include "ui/cameras/dynamic_camera_container.h"

#include <cmath>

#include "platform/scene/transform.h"
#include "ui/navigation/screen_covers.h"

namespace Brantel::Vovezur {

namespace {

constexpr float kClipTolerance = 1;
/// Keeps the scenes of perspective cameras apart.
constexpr float kPerspectiveSpacing = 25;

}  // namespace

DynamicCameraContainer::DynamicCameraContainer(Ref<Camera> camera, ClearMode defaultClearFlag, int cameraIndex)
    : _camera(camera),
      _defaultClearFlag(defaultClearFlag),
      _cameraIndex(cameraIndex),
      _startDepth(cameraIndex * BaseDepth),
      _startPosition(camera->GetTransform().Position()) {}

void DynamicCameraContainer::Reset() {
    _registrations = 0;
    _camera->SetEnabled(false);
    _camera->SetCullingMask({});
    _camera->GetTransform().SetPosition(_startPosition);
}

bool DynamicCameraContainer::IsEquals(const Camera& other) const {
    const Camera& own = *_camera;
    if (own.IsOrthographic() != other.IsOrthographic() || own.CullingMask() != other.CullingMask()) return false;
    if (std::abs(own.FarClip() - other.FarClip()) > kClipTolerance) return false;
    if (std::abs(own.NearClip() - other.NearClip()) > kClipTolerance) return false;
    return own.IsOrthographic() ? own.OrthographicSize() == other.OrthographicSize()
                                : own.FieldOfView() == other.FieldOfView();
}

void DynamicCameraContainer::CopyFrom(const Camera& other) {
    Camera& own = *_camera;
    own.SetOrthographic(other.IsOrthographic());
    own.SetCullingMask(other.CullingMask());
    own.SetFarClip(other.FarClip());
    own.SetNearClip(other.NearClip());
    own.SetFieldOfView(other.FieldOfView());
    own.SetOrthographicSize(other.OrthographicSize());
    own.SetClearing(other.IsOrthographic() ? _defaultClearFlag : ClearMode::Depth);
    const float drop = other.IsOrthographic() ? 0 : kPerspectiveSpacing * static_cast<float>(_cameraIndex);
    own.GetTransform().SetPosition(_startPosition - Math::kUp * drop);
}

void DynamicCameraContainer::MarkInUse() {
    ++_registrations;
    // Not under the boot's splash, which covers the whole screen: the menu's views drawn beneath it were never seen,
    // and held the rasteriser's copies of their textures and programs beside the splash's, 12 to 16 MB of the boot's
    // peak, past the 190 MB that it may take (docs/performance.md). The views' cameras are solved again when it goes.
    _camera->SetEnabled(!SplashCover::CoversScreen());
}

}  // namespace Brantel::Vovezur
