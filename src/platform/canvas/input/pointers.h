#pragma once

#include "platform/base/event.h"
#include "platform/canvas/input/pointer_event.h"

namespace Brantel {

/// What lies under a screen point.
struct PointerHit {
    Ref<SceneObject> Target;
    Ref<Camera> EventCamera;
};

/// Turns each frame's touches and wheel turns into the events of pointer_event.h, before any update.
namespace Pointers {

/// How far a pointer must move, in pixels, before it drags.
inline constexpr float kDragThreshold = 10;

/// The front object of the front canvas that takes a hit there.
PointerHit HitTest(Vector2 screen);
bool IsDown(int fingerId);
/// Whether that finger is over the interface in this frame; also in the frame in which it is lifted.
bool IsOverUi(int fingerId);
/// Raised for each press, on the interface or not, before any handler hears of it.
Event<const PointerEvent&>& Pressed();

}  // namespace Pointers

}  // namespace Brantel
