#pragma once

#include <map>
#include <vector>

#include "meta/photo_mode/input_config.h"
#include "platform/base/described.h"
#include "platform/base/maths.h"
#include "platform/base/shared.h"
#include "platform/device/input.h"
#include "platform/scene/component.h"

namespace Brantel {
class Camera;
}  // namespace Brantel

namespace Brantel::Vovezur {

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
    InputStrategy(const InputConfig& config, Transform& target, Ref<Camera> camera)
        : _target(target), _camera(camera), _config(config) {}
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
    /// Photo mode was out of AR when the strategy was entered.
    bool _isNonArMode = true;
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

}  // namespace Brantel::Vovezur
