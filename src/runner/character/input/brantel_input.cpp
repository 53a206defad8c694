/*
 * Follows one touch from its beginning until it becomes a swipe or ends as a tap, and raises the
 * matching events. OnUpdate keeps the touch in _currentSwipe and has it measured as it moves.
 * Swipes and taps both pass CheckInput, so an exclusive gesture silences the others.
 */
#include "runner/character/input/brantel_input.h"

#include <cmath>

#include "core/time/vovezur_time.h"
#include "platform/base/describe.h"
#include "platform/canvas/input/pointers.h"
#include "platform/device/input.h"
#include "platform/render/camera.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(GestureInputType, None, Up, Down, Left, Right, SingleTap, DelayedSingleTap, DoubleTap);

DESCRIBE(BrantelInput::InputInfo) {
    FIELD(distanceMin);
    FIELD(doubleTapDuration);
}

DESCRIBE(BrantelInput) {
    FIELD(InputEnabled);
    FIELD(_swipeInfo);
}

// The event is raised even when the value stays the same.
void BrantelInput::SetExclusiveInput(std::optional<GestureInputType> input) {
    _exclusiveInput = input;
    OnExclusiveInputChanged();
}

void BrantelInput::OnUpdate() {
    if (!InputEnabled || Input::Touches().empty()) return;
    const Touch touch = Input::Touches().front();
    const float now = VovezurTime::realtimeSinceStartup;
    if (touch.phase == TouchPhase::Began) {
        _currentSwipe = Swipe{.start = {touch.position, 0.0f}, .startTime = now};
        _isTouchOverUI = Pointers::IsOverUi(touch.fingerId);
        return;
    }
    // Empty once the touch has become a swipe, so the rest of that touch raises nothing.
    if (!_currentSwipe || touch.phase == TouchPhase::Stationary) return;

    _currentSwipe->end = {touch.position, 0.0f};
    _currentSwipe->endTime = now;
    // Measured before the phase is looked at, so a flick that ends in this frame is still a swipe
    // and not a tap.
    const GestureInputType direction = AnalyzeSwipe(*_currentSwipe);
    if (direction != GestureInputType::None) {
        _currentSwipe.reset();
        CheckSwipeDir(direction);
    } else if (touch.phase == TouchPhase::Moved) {
        _isTouchOverUI = Pointers::IsOverUi(touch.fingerId);
    } else if (touch.phase == TouchPhase::Ended) {
        _currentSwipe.reset();
        if (!_isTouchOverUI) HandleTap();
        _isTouchOverUI = false;
    }
}

GestureInputType BrantelInput::AnalyzeSwipe(const Swipe& swipe) const {
    using enum GestureInputType;
    constexpr float kDepth = 2.0f;
    if (!_camera) return None;
    const Vector3 travel = _camera->ScreenToWorldPoint({Vector2(swipe.end), kDepth}) -
                           _camera->ScreenToWorldPoint({Vector2(swipe.start), kDepth});
    if (glm::dot(travel, travel) < _swipeInfo.distanceMin * _swipeInfo.distanceMin) return None;

    const Vector2 drag = Vector2(swipe.end - swipe.start);
    // A tie counts as vertical: a drag of (30, -30) pixels is Down.
    if (std::abs(drag.y) >= std::abs(drag.x)) return drag.y >= 0 ? Up : Down;
    return drag.x < 0 ? Left : Right;
}

void BrantelInput::CheckSwipeDir(GestureInputType direction) {
    if (CheckInput(direction)) OnGestureInput(direction);
}

void BrantelInput::HandleTap() {
    const float now = VovezurTime::realtimeSinceStartup;
    const bool isQuick = now < _lastTapTime + _swipeInfo.doubleTapDuration;
    _lastTapTime = now;
    // Taps at 0, 0.2 and 0.4 s with a limit of 0.3 s raise single and delayed, then single and
    // double, then single alone. A third quick tap thus cannot pair with the second again.
    _wasDoubleTapped = isQuick && !_wasDoubleTapped;

    RaiseTap(GestureInputType::SingleTap, OnSingleTap);
    if (_wasDoubleTapped) RaiseTap(GestureInputType::DoubleTap, OnDoubleTap);
    if (!isQuick) RaiseTap(GestureInputType::DelayedSingleTap, OnDelayedSingleTap);
}

void BrantelInput::RaiseTap(GestureInputType tap, const Event<>& event) {
    if (!CheckInput(tap)) return;
    event();
    OnGestureInput(tap);
}

}  // namespace Brantel::Vovezur
