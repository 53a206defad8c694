/*
 * Turns raw touches into moves, turns and scales of a target transform. The filter drops fingers
 * that began over the interface, two touches give a twist angle and a spread ratio, and a strategy
 * applies such values to the target. OnEnter builds the planes that OnTranslate casts the screen
 * ray against, so it has to run first; the planes stay put if the camera moves later.
 */
#include "meta/photo_mode/input_strategy.h"

#include <algorithm>
#include <limits>

#include "core/systems/system_provider.h"
#include "meta/photo_mode/photo_mode_system.h"
#include "platform/base/errors.h"
#include "platform/canvas/input/pointers.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"

namespace Brantel::Vovezur {

namespace {

// The normal of the upright planes. It is fixed in the world, so a tilted camera does not tilt
// them.
constexpr Vector3 kWorldBack{0.0f, 0.0f, -1.0f};

}  // namespace

std::vector<Touch> FingerFilter::Update() {
    std::vector<Touch> fingers;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) _startedOverUi[touch.fingerId] = Pointers::IsOverUi(touch.fingerId);
        // A finger whose start was never seen has no entry and counts as not over the interface.
        const auto found = _startedOverUi.find(touch.fingerId);
        const bool overUi = found != _startedOverUi.end() && found->second;
        // Erased only after the lookup, so a lifted finger is still judged by its start in its
        // last frame.
        if (touch.IsLifted()) _startedOverUi.erase(touch.fingerId);
        if (!overUi) fingers.push_back(touch);
    }
    return fingers;
}

TwoFingerGesture TwoFingerGesture::Between(const Touch& first, const Touch& second) {
    const Vector2 now = second.position - first.position;
    const Vector2 before = (second.position - second.delta) - (first.position - first.delta);
    TwoFingerGesture gesture;
    const float spreadBefore = glm::length(before);
    // Two fingers on one spot have no direction or spread; the gesture then keeps 0 degrees and
    // ratio 1, and nothing is divided by zero.
    if (spreadBefore > 0.0f && glm::length(now) > 0.0f) {
        gesture.pinchScale = glm::length(now) / spreadBefore;
        // Cross and dot product give the signed angle: from (1, 0) to (0, 1) they are 1 and 0,
        // which makes 90 degrees.
        gesture.twistDegrees = glm::degrees(std::atan2(before.x * now.y - before.y * now.x, glm::dot(before, now)));
    }
    return gesture;
}

void InputStrategy::OnRotate(float degrees) {
    // At a sensitivity of 2, a twist of 10 degrees turns the target by -20.
    const Quaternion turn = glm::angleAxis(glm::radians(-_config.TwistSensitivity * degrees), Math::kUp);
    _target.SetRotation(turn * _target.Rotation());
}

void InputStrategy::OnScale(float scale) {
    // Only x is read, so an uneven scale becomes uniform. The clamp needs MinScale to be no
    // greater than MaxScale.
    const float size = std::clamp(_target.LocalScale().x * scale, _config.MinScale, _config.MaxScale);
    _target.SetLocalScale(Vector3(size));
}

void DefaultInputStrategy::OnEnter() {
    _plane = Plane::Through(_target.Position(), Math::kUp);
    const Vector3 camera = _camera ? _camera->GetTransform().Position() : Vector3(0);
    _backPlane = Plane::Through(camera + _config.MaxDistanceFromCamera * Math::kForward, kWorldBack);
    _minDistanceFromCameraSqr = _config.MinDistanceFromCamera * _config.MinDistanceFromCamera;
    const Ref<IPhotomodeSystem> system = GetSystem<IPhotomodeSystem>();
    // A missing system counts as being out of AR.
    _isNonArMode = !system || !system->IsAR();
}

void DefaultInputStrategy::OnTranslate(Vector2 screenPos) {
    if (!_camera) return;
    const Ray ray = _camera->ScreenPointToRay(screenPos);
    const std::optional<float> floor = _plane.Intersect(ray);
    float distance = 0;
    if (!_isNonArMode) {
        if (!floor) return;
        distance = *floor;
    } else {
        const std::optional<float> back = _backPlane.Intersect(ray);
        if (!floor && !back) return;
        // A ray that misses the floor gets the largest float, so the back plane wins. With the
        // floor at 8 and the back plane at 5, the target stops at 5.
        distance = floor.value_or(std::numeric_limits<float>::max());
        if (back && *back < distance) distance = *back;
    }
    Vector3 point = ray.PointAt(distance);
    // A hit on the back plane may lie above the ground, so the height is dropped to zero.
    if (_isNonArMode) point.y = 0;
    const Vector3 offset = point - _camera->GetTransform().Position();
    if (glm::dot(offset, offset) > _minDistanceFromCameraSqr) _target.SetPosition(point);
}

void TwoDimentionsInputStrategy::OnEnter() {
    const Vector3 camera = _camera ? _camera->GetTransform().Position() : Vector3(0);
    _plane = Plane::Through(camera + _config.MaxDistanceFromCamera * Math::kForward, kWorldBack);
}

void TwoDimentionsInputStrategy::OnTranslate(Vector2 screenPos) {
    if (!_camera) return;
    const Ray ray = _camera->ScreenPointToRay(screenPos);
    const std::optional<float> distance = _plane.Intersect(ray);
    if (!distance) return;
    const Vector3 point = ray.PointAt(*distance);
    const Vector3 onScreen = _camera->WorldToScreenPoint(point);
    const Vector2 size = _camera->PixelSize();
    if (onScreen.x > 0 && onScreen.y > 0 && onScreen.x < size.x && onScreen.y < size.y) _target.SetPosition(point);
}

}  // namespace Brantel::Vovezur
