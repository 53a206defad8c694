#include "runner/character/input/brantel_input.h"

#include <cmath>

#include "core/time/vovezur_time.h"
#include "platform/base/describe.h"
#include "platform/canvas/input/pointers.h"
#include "platform/device/input.h"
#include "platform/render/camera.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(GestureInputType, None, Up, Down, Left, Right, SingleTap, DelayedSingleTap, DoubleTap);

DESCRIBE(BrantelInput) {
    FIELD(InputEnabled);
    FIELD(_distanceMin);
    FIELD(_doubleTapDuration);
}

void BrantelInput::SetExclusiveInput(std::optional<GestureInputType> input) {
    _exclusiveInput = input;
    OnExclusiveInputChanged();
}

void BrantelInput::OnUpdate() {
    if (!InputEnabled || Input::Touches().empty()) return;
    const Touch touch = Input::Touches().front();
    if (touch.phase == TouchPhase::Began) {
        _swipeStart = touch.position;
        _isTouchOverUI = Pointers::IsOverUi(touch.fingerId);
        return;
    }
    if (!_swipeStart || touch.phase == TouchPhase::Stationary) return;

    const GestureInputType direction = AnalyzeSwipe(*_swipeStart, touch.position);
    if (direction != GestureInputType::None) {
        _swipeStart.reset();
        CheckSwipeDir(direction);
    } else if (touch.phase == TouchPhase::Moved) {
        _isTouchOverUI = Pointers::IsOverUi(touch.fingerId);
    } else if (touch.phase == TouchPhase::Ended) {
        _swipeStart.reset();
        if (!_isTouchOverUI) HandleTap();
    }
}

GestureInputType BrantelInput::AnalyzeSwipe(Vector2 start, Vector2 end) const {
    using enum GestureInputType;
    constexpr float kDepth = 2.0f;
    if (!_camera) return None;
    const Vector3 travel = _camera->ScreenToWorldPoint({end, kDepth}) - _camera->ScreenToWorldPoint({start, kDepth});
    if (glm::length(travel) < _distanceMin) return None;

    const Vector2 drag = end - start;
    if (std::abs(drag.y) >= std::abs(drag.x)) return drag.y >= 0 ? Up : Down;
    return drag.x < 0 ? Left : Right;
}

void BrantelInput::CheckSwipeDir(GestureInputType direction) {
    if (CheckInput(direction)) OnGestureInput(direction);
}

void BrantelInput::HandleTap() {
    const float now = VovezurTime::realtimeSinceStartup;
    const bool isQuick = now < _lastTapTime + _doubleTapDuration;
    _lastTapTime = now;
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
