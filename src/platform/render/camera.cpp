/*
 * Converts between world, viewport and pixel space for one view, and keeps the shared list of
 * enabled cameras in RenderWorld. The view's size comes from HalfExtentAt() for perspective and
 * orthographic views alike, so the projection matrix, the point conversions and the rays agree
 * with each other. Screen points are viewport points scaled by PixelSize(). Enabling puts the
 * camera on the list that Main() and All() read; disabling or destroying takes it off. The drawing
 * itself is left to FrameRenderer.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "platform/base/describe.h"
#include "platform/render/backend/draw_context.h"
#include "platform/render/backend/frame_renderer.h"
#include "platform/render/backend/render_world.h"
#include "platform/render/command_list.h"
#include "platform/render/graphics.h"
#include "platform/render/render_texture.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Brantel {

DESCRIBE_ENUM(ClearMode, Sky, SolidColor, Depth, Nothing);

DESCRIBE(Camera) {
    FIELD(_orthographic);
    FIELD(_orthographicSize);
    FIELD(_fieldOfView);
    FIELD(_nearClip);
    FIELD(_farClip);
    FIELD(_depth);
    FIELD(_clear);
    FIELD(_backgroundColor);
    FIELD(_cullingMask);
    FIELD(_atmosphere);
    FIELD(_target);
}

Camera::~Camera() {
    // Finds nothing if OnDisabled() has already run; otherwise the list would keep a dangling
    // pointer.
    std::erase(RenderWorld::Get().cameras, this);
}

Ref<Camera> Camera::Main() {
    for (Camera* camera : All()) {
        if (camera->GetObject().Tag() == "MainCamera") return camera;
    }
    return nullptr;
}

std::span<Camera* const> Camera::All() {
    return RenderWorld::Get().cameras;
}

void Camera::SetTarget(Shared<RenderTexture> target) {
    _target = std::move(target);
}

Vector2 Camera::PixelSize() const {
    return _target ? _target->Size() : Graphics::ScreenSize();
}

float Camera::Aspect() const {
    const Vector2 size = PixelSize();
    return size.x / size.y;
}

Matrix4 Camera::ViewMatrix() const {
    // Composed with unit scale, so that a scaled object does not stretch the picture.
    // WorldToViewportPoint() ignores scale as well.
    return glm::inverse(Math::Compose(GetTransform().Position(), GetTransform().Rotation(), Math::kOne));
}

Matrix4 Camera::ProjectionMatrix() const {
    // A frustum is described by its extents on the near plane. For an orthographic view the
    // distance makes no difference.
    const Vector2 half = HalfExtentAt(_nearClip);
    return _orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _nearClip, _farClip)
                         : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, _nearClip, _farClip);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = glm::conjugate(GetTransform().Rotation()) * (world - GetTransform().Position());
    // In perspective, x and y are mirrored for a point behind the camera, and not finite at
    // distance 0, so look at z before using them.
    return {Vector2(local) / HalfExtentAt(local.z) * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector3 local((Vector2(viewport) * 2.0f - 1.0f) * HalfExtentAt(viewport.z), viewport.z);
    return GetTransform().Position() + GetTransform().Rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return WorldToViewportPoint(world) * Vector3(PixelSize(), 1);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(screen / Vector3(PixelSize(), 1));
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    // The offset from the centre at distance 1 is the ray's sideways slope. With a 60 degree view
    // the top edge gives tan 30 = 0.577, and the middle of the screen gives 0.
    const Vector2 slope = _orthographic ? Vector2(0) : (screen / PixelSize() * 2.0f - 1.0f) * HalfExtentAt(1);
    return {ScreenToWorldPoint({screen, _nearClip}), GetTransform().Rotation() * Vector3(slope, 1)};
}

void Camera::Render() {
    if (DrawContext* context = DrawContext::Current()) FrameRenderer::Get().RenderCamera(*context, *this);
}

void Camera::AddCommandList(Shared<CommandList> list) {
    // Nulls stay out, so a list that RemoveCommandList() finds can be dereferenced.
    if (list) _commandLists.push_back(std::move(list));
}

void Camera::RemoveCommandList(const Shared<CommandList>& list) {
    const auto found = std::ranges::find(_commandLists, list);
    if (found == _commandLists.end()) return;
    // Frames may have gone by undrawn, as in a minimised window. The list's owner still expects its picture.
    if (!list->HasRun() && IsActiveAndEnabled()) list->Execute(*this);
    // Takes out one entry only; a list added twice still runs once per draw.
    _commandLists.erase(found);
}

void Camera::OnEnabled() {
    RenderWorld::Get().cameras.push_back(this);
}

void Camera::OnDisabled() {
    std::erase(RenderWorld::Get().cameras, this);
}

Vector2 Camera::HalfExtentAt(float distance) const {
    // With 60 degrees at distance 10 the half height is 10 * tan 30 = 5.77, and on a 540 x 960
    // screen the half width is 5.77 * 0.5625 = 3.25.
    const float height = _orthographic ? _orthographicSize : distance * std::tan(glm::radians(_fieldOfView) / 2);
    return {height * Aspect(), height};
}

}  // namespace Brantel
