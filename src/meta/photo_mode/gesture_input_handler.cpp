/*
 * Turns finger input into drags, twists and pinches of the courier, and hands them to a
 * replaceable strategy. GestureInputHandler decides after each navigation whether input is
 * allowed, and InputStrategyHandler checks that on every update before it reads the fingers.
 * SetStrategy must have run before gestures have an effect, which OnEnabled sees to.
 */
#include "meta/photo_mode/gesture_input_handler.h"

#include <algorithm>

#include "meta/photo_mode/input_config.h"
#include "meta/photo_mode/input_strategy.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"
#include "ui/navigation/navigation_manager.h"

namespace Brantel::Vovezur {

DESCRIBE(GestureInputHandler) {
    FIELD(_disallowedViewConfigs);
}

DESCRIBE(InputStrategyHandler) {
    FIELD(_defaultConfig);
    FIELD(_camera, OptionalReference());
}

void GestureInputHandler::OnCreated() {
    // Without a navigation manager nothing is subscribed and input stays allowed, its initial
    // value.
    const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance();
    if (!navigation) return;
    // The event reports only later navigations, so the view already on top is checked once here.
    UpdateAllowed();
    navigation->OnNavigationDone.Add(this, [this] { UpdateAllowed(); });
}

void GestureInputHandler::OnDestroyed() {
    if (const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance()) {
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
    switch (type) {
        case InputType::ThreeDimentions:
            return std::make_unique<DefaultInputStrategy>(_config, GetTransform(), _camera);
        case InputType::TwoDimentions:
            return std::make_unique<TwoDimentionsInputStrategy>(_config, GetTransform(), _camera);
    }
    throw ArgumentOutOfRangeException("type");
}

void InputStrategyHandler::SetStrategy(const InputConfig& config) {
    // The old strategy exits before the configuration changes, and the new one is built from
    // _config, so the assignment has to come before GetStrategy.
    if (_currentStrategy) _currentStrategy->OnExit();
    _config = config;
    _hasConfig = true;
    _currentStrategy = GetStrategy(_config.Type);
    _currentStrategy->OnEnter();
}

// A configuration set earlier, even before enabling, wins over the default. Enabling again
// therefore restores the last one with a freshly built strategy.
void InputStrategyHandler::OnEnabled() {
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
            // Stores how far the finger is from the courier on screen. Pressing at (300, 500) with
            // the courier at (280, 450) stores (20, 50), and moving to (310, 520) then gives the
            // target (290, 470). With no camera the courier counts as (0, 0), so the same move
            // gives (10, 20), the distance from the press.
            _fingerDownPos = finger.position - Vector2(screen);
            _processedFingerDown = true;
        } else if (!finger.IsLifted() && _processedFingerDown) {
            const Vector2 target = finger.position - _fingerDownPos;
            _translateDelta = Vector3(target, 0);
            _currentStrategy->OnTranslate(target);
        } else if (finger.IsLifted()) {
            _processedFingerDown = false;
        }
    } else if (fingers.size() >= 2) {
        // A finger left on the screen after a pinch drags only once it has been lifted and pressed again.
        _processedFingerDown = false;
        // Only the first two fingers count; further ones are ignored.
        const TwoFingerGesture gesture = TwoFingerGesture::Between(fingers[0], fingers[1]);
        _twistDegrees = gesture.twistDegrees;
        _pinchScale = gesture.pinchScale;
        _currentStrategy->OnRotate(_twistDegrees);
        _currentStrategy->OnScale(_pinchScale);
    }
}

}  // namespace Brantel::Vovezur
