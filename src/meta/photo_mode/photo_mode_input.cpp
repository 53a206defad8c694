/*
 * Turns touches into movement, rotation and scaling, for a scene model and for a flat image. Both
 * handlers first drop fingers that went down on UI, then drag with one finger and twist and pinch
 * with two. The image handler changes its rectangle directly, while the model handler passes
 * gestures to a strategy that projects the finger onto planes in the scene. Those planes are
 * measured in OnEnter, so a strategy must be entered before it is given drags.
 */
#include "meta/photo_mode/photo_mode_input.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/systems/system_provider.h"
#include "meta/photo_mode/photo_mode_system.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/input/pointers.h"
#include "platform/canvas/rect_transform.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"
#include "ui/navigation/navigation_manager.h"

namespace Brantel::Vovezur {
namespace {

// Normal of the upright planes placed in front of the camera. It is a world axis, so turning the
// camera doesn't tilt them.
constexpr Vector3 kWorldBack{0.0f, 0.0f, -1.0f};

bool IsARMode() {
    const Ref<IPhotomodeSystem> system = GetSystem<IPhotomodeSystem>();
    return system && system->IsAR();
}

}  // namespace

DESCRIBE_ENUM(InputType, TwoDimentions, ThreeDimentions);

DESCRIBE(InputConfig) {
    FIELD(Type);
    FIELD(MinScale);
    FIELD(MaxScale);
    FIELD(TwistSensitivity);
    FIELD(MaxDistanceFromCamera);
    FIELD(MinDistanceFromCamera);
}

DESCRIBE(GestureInputHandler) {
    FIELD(_disallowedViewConfigs);
}

DESCRIBE(InputStrategyHandler) {
    FIELD(_defaultConfig);
    // Without a camera, planes are measured from the origin and drags do nothing; twisting and
    // pinching still work.
    FIELD(_camera, OptionalReference());
}

DESCRIBE(ImageInputHandler) {
    FIELD(_rectTransform);
    FIELD(_canvas, OptionalReference());
}

// A finger is judged where it goes down and keeps that verdict until lifted, so sliding off a
// button never starts a drag. The verdict is read before it is erased, which hides the lifting
// frame too. Erasing matters because finger ids can be reused.
std::vector<Touch> FingerFilter::Update() {
    std::vector<Touch> fingers;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) _startedOverUi[touch.fingerId] = Pointers::IsOverUi(touch.fingerId);
        const auto found = _startedOverUi.find(touch.fingerId);
        const bool overUi = found != _startedOverUi.end() && found->second;
        if (touch.IsLifted()) _startedOverUi.erase(touch.fingerId);
        if (!overUi) fingers.push_back(touch);
    }
    return fingers;
}

TwoFingerGesture TwoFingerGesture::Between(const Touch& first, const Touch& second) {
    const Vector2 now = second.position - first.position;
    // Taking each finger's delta off its position gives the previous frame's spread. From (100, 0)
    // to (0, 200), the pinch is 2 and the twist 90 degrees. If either spread is zero, the gesture
    // keeps its initial values, which avoids dividing by zero.
    const Vector2 before = (second.position - second.delta) - (first.position - first.delta);
    TwoFingerGesture gesture;
    const float spreadBefore = glm::length(before);
    if (spreadBefore > 0.0f && glm::length(now) > 0.0f) {
        gesture.pinchScale = glm::length(now) / spreadBefore;
        gesture.twistDegrees = glm::degrees(std::atan2(before.x * now.y - before.y * now.x, glm::dot(before, now)));
    }
    return gesture;
}

void InputStrategy::OnRotate(float degrees) {
    // With a sensitivity of 2, a 10 degree twist turns the target by -20 degrees. Multiplying from
    // the left turns it about the fixed up axis, even if the target itself is tilted.
    const Quaternion turn = glm::angleAxis(glm::radians(-_config.TwistSensitivity * degrees), Math::kUp);
    _target.SetRotation(turn * _target.Rotation());
}

void InputStrategy::OnScale(float scale) {
    // The x scale stands for all three axes, so the result is uniform. MinScale must not exceed
    // MaxScale, or std::clamp is undefined.
    const float size = std::clamp(_target.LocalScale().x * scale, _config.MinScale, _config.MaxScale);
    _target.SetLocalScale(Vector3(size));
}

// Fixes the floor at the target's height on entry. The minimum distance is kept squared so that
// drags can compare it without a square root.
void DefaultInputStrategy::OnEnter() {
    _plane = Plane::Through(_target.Position(), Math::kUp);
    const Vector3 camera = _camera ? _camera->GetTransform().Position() : Vector3(0);
    _backPlane = Plane::Through(camera + _config.MaxDistanceFromCamera * Math::kForward, kWorldBack);
    _minDistanceFromCameraSqr = _config.MinDistanceFromCamera * _config.MinDistanceFromCamera;
}

void DefaultInputStrategy::OnTranslate(Vector2 screenPos) {
    if (!_camera) return;
    const Ray ray = _camera->ScreenPointToRay(screenPos);
    const std::optional<float> floor = _plane.Intersect(ray);
    float distance = 0;
    if (_arMode) {
        if (!floor) return;
        distance = *floor;
    } else {
        const std::optional<float> back = _backPlane.Intersect(ray);
        if (!floor && !back) return;
        // The nearer hit wins: floor at 12 and back plane at 8 gives 8. A ray that misses the
        // floor, as when pointing above the horizon, gets the largest float and so yields to the
        // back plane.
        distance = floor.value_or(std::numeric_limits<float>::max());
        if (back && *back < distance) distance = *back;
    }
    Vector3 point = ray.PointAt(distance);
    // A back plane hit can lie above the ground, so outside AR the point is dropped to height 0.
    if (!_arMode) point.y = 0;
    const Vector3 offset = point - _camera->GetTransform().Position();
    // A point too close to the camera is ignored, and the target stays where it last was.
    if (glm::dot(offset, offset) > _minDistanceFromCameraSqr) _target.SetPosition(point);
}

void TwoDimentionsInputStrategy::OnEnter() {
    const Vector3 camera = _camera ? _camera->GetTransform().Position() : Vector3(0);
    _plane = Plane::Through(camera + _config.MaxDistanceFromCamera * Math::kForward, kWorldBack);
}

// Moves the target across one upright plane, so its depth stays constant. Points projecting onto
// or beyond the screen edge are refused, which keeps the target's position in view.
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

void GestureInputHandler::OnCreated() {
    const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance();
    if (!navigation) return;
    // Sets the flag for the view already open, since the subscription reports only later
    // navigation.
    UpdateAllowed();
    navigation->OnNavigationDone.Add(this, [this] { UpdateAllowed(); });
}

void GestureInputHandler::OnDestroyed() {
    if (const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance()) {
        // The callback holds this object's pointer, so it must be removed before the object goes
        // away.
        navigation->OnNavigationDone.RemoveAll(this);
    }
}

void GestureInputHandler::UpdateAllowed() {
    const std::string current = NavigationManager::Instance().CurrentViewId();
    _isInputAllowed = std::ranges::find(_disallowedViewConfigs, current) == _disallowedViewConfigs.end();
}

InputStrategyHandler::InputStrategyHandler() = default;
InputStrategyHandler::~InputStrategyHandler() = default;

std::unique_ptr<InputStrategy> InputStrategyHandler::GetStrategy(InputType type) const {
    // The AR state is read when a strategy is made, so a change of mode takes effect with the next
    // SetStrategy.
    const bool ar = IsARMode();
    switch (type) {
        case InputType::ThreeDimentions:
            return std::make_unique<DefaultInputStrategy>(_config, GetTransform(), _camera, ar);
        case InputType::TwoDimentions:
            return std::make_unique<TwoDimentionsInputStrategy>(_config, GetTransform(), _camera, ar);
    }
    throw ArgumentOutOfRangeException("type");
}

void InputStrategyHandler::SetStrategy(const InputConfig& config) {
    if (_currentStrategy) _currentStrategy->OnExit();
    // Stored before GetStrategy, which builds the strategy from this member.
    _config = config;
    _hasConfig = true;
    _currentStrategy = GetStrategy(_config.Type);
    _currentStrategy->OnEnter();
}

void InputStrategyHandler::OnEnabled() {
    // Enabling again re-enters the last configuration and measures its planes afresh. The default
    // serves only while no configuration has been set.
    if (_hasConfig) {
        SetStrategy(_config);
    } else {
        SetStrategy(_defaultConfig ? *_defaultConfig : InputConfig());
    }
}

void InputStrategyHandler::OnUpdate() {
    if (!IsInputAllowed() || !_currentStrategy) return;
    const std::vector<Touch> fingers = _fingers.Update();
    if (fingers.size() == 1) {
        const Touch& finger = fingers.front();
        if (finger.phase == TouchPhase::Began) {
            const Vector3 screen = _camera ? _camera->WorldToScreenPoint(GetTransform().Position()) : Vector3(0);
            // Remembers how far from the target's screen position the finger landed, so the target
            // doesn't jump to it. Landing at (320, 400) with the target at (300, 350) stores (20,
            // 50); moving to (330, 400) then asks for (310, 350).
            _fingerDownPos = finger.position - Vector2(screen);
            _processedFingerDown = true;
        } else if (!finger.IsLifted() && _processedFingerDown) {
            _currentStrategy->OnTranslate(finger.position - _fingerDownPos);
        } else if (finger.IsLifted()) {
            _processedFingerDown = false;
        }
    } else if (fingers.size() >= 2) {
        // A finger left on the screen after a pinch drags only once it has been lifted and pressed again.
        _processedFingerDown = false;
        const TwoFingerGesture gesture = TwoFingerGesture::Between(fingers[0], fingers[1]);
        _currentStrategy->OnRotate(gesture.twistDegrees);
        _currentStrategy->OnScale(gesture.pinchScale);
    }
}

void ImageInputHandler::OnUpdate() {
    // Runs before the early return, so touches stay tracked even while there is no rectangle.
    const std::vector<Touch> fingers = _fingers.Update();
    if (!_rectTransform || fingers.empty()) return;
    if (fingers.size() == 1) {
        const float scale = _canvas ? _canvas->ScaleFactor() : 1.0f;
        // Converts pixels to canvas units: 30 pixels at a scale factor of 1.5 move the image by
        // 20. A factor of zero or less counts as 1.
        const Vector2 move = fingers.front().delta / (scale > 0 ? scale : 1.0f);
        Vector3 position = _rectTransform->LocalPosition();
        position.x += move.x;
        position.y += move.y;
        _rectTransform->SetLocalPosition(position);
        return;
    }
    // Fingers beyond the first two are ignored.
    const TwoFingerGesture gesture = TwoFingerGesture::Between(fingers[0], fingers[1]);
    Vector3 size = _rectTransform->LocalScale() * gesture.pinchScale;
    for (int axis = 0; axis < 3; ++axis)
        size[axis] = std::clamp(size[axis], MinScale, MaxScale);
    _rectTransform->SetLocalScale(size);
    // The image turns in its own plane by the full twist, with no sensitivity factor or change of
    // sign.
    const Quaternion twist = glm::angleAxis(glm::radians(gesture.twistDegrees), Math::kForward);
    _rectTransform->SetLocalRotation(twist * _rectTransform->LocalRotation());
}

}  // namespace Brantel::Vovezur
