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
    GestureInputType AnalyzeSwipe(Vector2 start, Vector2 end) const;
    void CheckSwipeDir(GestureInputType direction);
    void HandleTap();
    void RaiseTap(GestureInputType tap, const Event<>& event);

    static inline Ref<BrantelInput> _instance;

    /// The shortest swipe, in world units two units in front of the camera.
    float _distanceMin = 0.1f;
    float _doubleTapDuration = 0.3f;
    std::optional<GestureInputType> _exclusiveInput;
    Ref<Camera> _camera;
    /// Where the touch began that has not been a gesture yet.
    std::optional<Vector2> _swipeStart;
    float _lastTapTime = -Math::kInfinity;
    bool _wasDoubleTapped = false;
    bool _isTouchOverUI = false;
};

}  // namespace Brantel::Vovezur
