#pragma once

#include <memory>
#include <string>
#include <vector>

#include "meta/photo_mode/input_config.h"
#include "meta/photo_mode/input_strategy.h"
#include "platform/base/described.h"
#include "platform/base/maths.h"
#include "platform/base/shared.h"
#include "platform/device/input.h"
#include "platform/scene/component.h"

namespace Brantel {
class Camera;
}  // namespace Brantel

namespace Brantel::Vovezur {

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
    /// The last values handed to the strategy: the screen point of a drag (z always 0), a twist and a pinch.
    Vector3 _translateDelta{0};
    float _twistDegrees = 0;
    float _pinchScale = 1;
};

}  // namespace Brantel::Vovezur
