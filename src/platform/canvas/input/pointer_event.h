#pragma once

#include "platform/base/maths.h"
#include "platform/base/ref.h"

// A component receives pointer events by implementing these interfaces. An event goes to the nearest object at or
// above the one that was hit that has an enabled handler of that kind, and there to all of them; hover events go to
// every such object. An enabled press, tap or drag handler makes its own rectangle take hits.
//
// One touch gives: enter, down, (begin drag, drags, with exits and enters as it moves), up, tap, end drag, exit.

namespace Brantel {

class Camera;
class SceneObject;

enum class PointerButton { Primary, Secondary, Middle };

/// Positions are screen pixels from the bottom-left corner. The cameras are null for an overlay.
struct PointerEvent {
    int FingerId = 0;
    PointerButton Button = PointerButton::Primary;
    Vector2 Position{0};
    /// The movement since the last frame.
    Vector2 Delta{0};
    Vector2 PressPosition{0};
    /// The object under the pointer now, and the cameras of the canvases that were hit at the press and now.
    Ref<SceneObject> Hit;
    Ref<Camera> PressCamera;
    Ref<Camera> EnterCamera;
};

class IHoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent& event) = 0;

protected:
    ~IHoverHandler() = default;
};

class IPressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    /// Goes to the pressed object wherever the pointer is now. A cancelled touch exits first.
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~IPressHandler() = default;
};

class ITapHandler {
public:
    /// Pressed and released over this object, with no drag of another object between.
    virtual void OnPointerTap(const PointerEvent& event) = 0;

protected:
    ~ITapHandler() = default;
};

class IDragHandler {
public:
    /// At the press, for every drag handler at or above the object that was hit.
    virtual void OnDragPossible(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    /// Positive y is away from the player.
    virtual void OnWheel(Vector2 notches) = 0;

protected:
    ~IWheelHandler() = default;
};

}  // namespace Brantel
