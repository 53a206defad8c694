#pragma once

#include <optional>

#include "platform/base/event.h"
#include "platform/base/maths.h"
#include "platform/scene/component.h"
#include "runner/character/input/gesture_input_type.h"

namespace Brantel {
class Camera;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// Turns the first finger's touches into swipes and taps. A swipe is raised as soon as the finger has gone far enough,
/// once for each touch. Every tap is a `SingleTap` first, and then a `DoubleTap` or a `DelayedSingleTap`.
class BrantelInput : public Component {
public:
    /// The thresholds of the gestures.
    struct InputInfo {
        /// The shortest swipe, in world units two units in front of the camera.
        float distanceMin = 0.1f;
        /// The longest pause between the two taps of a double tap, in seconds.
        float doubleTapDuration = 0.3f;
    };

    /// A touch that has not been a gesture yet: screen pixels, and the real time in seconds.
    struct Swipe {
        Vector3 start = Math::kZero;
        Vector3 end = Math::kZero;
        float startTime = 0.0f;
        float endTime = 0.0f;
    };

    /// The one created last, or null.
    static Ref<BrantelInput> Instance() { return _instance; }

    /// Swipes are measured through the camera; there are none without one.
    void InitializeCamera(Ref<Camera> camera) { _camera = camera; }

    /// While set, no other gesture is raised.
    std::optional<GestureInputType> ExclusiveInput() const { return _exclusiveInput; }
    void SetExclusiveInput(std::optional<GestureInputType> input);
    bool CheckInput(GestureInputType input) const { return !_exclusiveInput || input == *_exclusiveInput; }

    bool InputEnabled = true;

    Event<GestureInputType> OnGestureInput;
    Event<> OnExclusiveInputChanged;
    Event<> OnSingleTap;
    Event<> OnDelayedSingleTap;
    Event<> OnDoubleTap;

private:
    DESCRIBED(BrantelInput);

    void OnCreated() override { _instance = this; }
    /// Ahead of those who act on the gestures, so that they do it in the same frame.
    int ExecutionOrder() const override { return -100; }
    void OnUpdate() override;
    GestureInputType AnalyzeSwipe(const Swipe& swipe) const;
    void CheckSwipeDir(GestureInputType direction);
    void HandleTap();
    void RaiseTap(GestureInputType tap, const Event<>& event);

    static inline Ref<BrantelInput> _instance;

    InputInfo _swipeInfo;
    std::optional<GestureInputType> _exclusiveInput;
    Ref<Camera> _camera;
    std::optional<Swipe> _currentSwipe;
    float _lastTapTime = -Math::kInfinity;
    bool _wasDoubleTapped = false;
    bool _isTouchOverUI = false;
};

}  // namespace Brantel::Vovezur
