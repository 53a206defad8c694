#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/described.h"
#include "platform/base/maths.h"
#include "platform/base/shared.h"
#include "platform/device/input.h"
#include "platform/scene/component.h"

namespace Brantel {
class Camera;
class Canvas;
class RectTransform;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// How the courier moves under the player's finger: on a plane upright before the camera (in front of a flat
/// picture) or on the ground (in AR and before a three-dimensional set).
enum class InputType { TwoDimentions = 0, ThreeDimentions = 1 };

/// The limits of the courier's moves in front of one background. World units.
class InputConfig final {
public:
    InputType Type = InputType::ThreeDimentions;
    /// The courier's uniform scale stays within these; equal, it cannot be pinched.
    float MinScale = 1;
    float MaxScale = 1;
    /// Degrees of turn for each degree of a two-finger twist, in the other sense.
    float TwistSensitivity = 2;
    /// Along the world's forward axis from the camera, to the plane behind which the courier cannot go.
    float MaxDistanceFromCamera = 0;
    /// A drag that would bring the courier this near the camera, or nearer, is refused.
    float MinDistanceFromCamera = 0;

private:
    DESCRIBED(InputConfig);
};

/// The fingers of this frame that did not go down over the interface. Fingers that went up this frame count too.
class FingerFilter {
public:
    std::vector<Touch> Update();

private:
    /// Each finger down, and whether it went down over the interface.
    std::map<int, bool> _startedOverUi;
};

/// The twist in degrees (anticlockwise positive) and the spread's ratio of two fingers since the last frame.
struct TwoFingerGesture {
    float twistDegrees = 0;
    float pinchScale = 1;

    static TwoFingerGesture Between(const Touch& first, const Touch& second);
};

/// One way of moving the courier: what a drag, a twist and a pinch do.
class InputStrategy {
public:
    InputStrategy(const InputConfig& config, Transform& target, Ref<Camera> camera, bool arMode)
        : _target(target), _camera(camera), _config(config), _arMode(arMode) {}
    virtual ~InputStrategy() = default;

    virtual void OnEnter() {}
    virtual void OnExit() {}
    /// A point of the screen in pixels, where the courier should stand.
    virtual void OnTranslate(Vector2 /*screenPos*/) {}
    /// Turns the courier about the world's vertical axis through itself.
    virtual void OnRotate(float degrees);
    /// Scales the courier uniformly, within the limits.
    virtual void OnScale(float scale);

protected:
    Transform& _target;
    Ref<Camera> _camera;
    InputConfig _config;
    bool _arMode = false;
};

/// Moves the courier on the ground, never behind the back plane (without AR) nor too near the camera.
class DefaultInputStrategy final : public InputStrategy {
public:
    using InputStrategy::InputStrategy;

    void OnEnter() override;
    void OnTranslate(Vector2 screenPos) override;

private:
    float _minDistanceFromCameraSqr = 0;
    Plane _plane;
    Plane _backPlane;
};

/// Moves the courier on a plane upright in front of the camera, never off the screen.
class TwoDimentionsInputStrategy final : public InputStrategy {
public:
    using InputStrategy::InputStrategy;

    void OnEnter() override;
    void OnTranslate(Vector2 screenPos) override;

private:
    Plane _plane;
};

/// Ignores every finger while one of the listed views is on top.
class GestureInputHandler : public Component {
public:
    bool IsInputAllowed() const { return _isInputAllowed; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    DESCRIBED(GestureInputHandler);

    void UpdateAllowed();

    /// View ids.
    std::vector<std::string> _disallowedViewConfigs;
    bool _isInputAllowed = true;
};

/// The courier's touch input: one finger drags it, two twist and pinch it, as the strategy of its configuration
/// says. It keeps the offset between the finger and the courier, so the courier never jumps to the finger.
class InputStrategyHandler final : public GestureInputHandler {
public:
    InputStrategyHandler();
    ~InputStrategyHandler() override;

    /// Builds the strategy of the configuration's type and enters it.
    void SetStrategy(const InputConfig& config);
    std::unique_ptr<InputStrategy> GetStrategy(InputType type) const;
    const InputConfig& Config() const { return _config; }
    Ref<Brantel::Camera> Camera() const { return _camera; }
    void SetCamera(Ref<Brantel::Camera> camera) { _camera = camera; }

private:
    DESCRIBED(InputStrategyHandler);

    void OnEnabled() override;
    void OnUpdate() override;

    Shared<InputConfig> _defaultConfig;
    Ref<Brantel::Camera> _camera;
    std::unique_ptr<InputStrategy> _currentStrategy;
    InputConfig _config;
    bool _hasConfig = false;
    FingerFilter _fingers;
    Vector2 _fingerDownPos{0};
    bool _processedFingerDown = false;
};

/// Moves, scales (from a third to three times) and turns the background picture with the fingers, while enabled.
class ImageInputHandler final : public Component {
public:
    static constexpr float MinScale = 0.33f;
    static constexpr float MaxScale = 3.0f;

private:
    DESCRIBED(ImageInputHandler);

    void OnUpdate() override;

    Ref<RectTransform> _rectTransform;
    Ref<Canvas> _canvas;
    FingerFilter _fingers;
};

}  // namespace Brantel::Vovezur
