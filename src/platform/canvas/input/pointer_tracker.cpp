/*
 * Turns the positions of one finger into calls on the handlers beneath it. `Press` fixes the
 * press, tap and drag targets; later steps locate the finger anew, update the hovered chain and
 * send to those fixed targets. `Press` comes first, then moves, then one `Release` or `Cancel`,
 * both of which end in `Finish`.
 */
#include "platform/canvas/input/pointer_tracker.h"

#include <algorithm>
#include <utility>

#include "platform/canvas/input/handlers.h"
#include "platform/canvas/input/pointers.h"

namespace Brantel {
namespace {

/// A button inside a tappable card takes the press, so the card gets no tap.
SceneObject* TapTargetOf(SceneObject* hit) {
    SceneObject* target = FindHandlerAbove<ITapHandler>(hit);
    SceneObject* pressed = FindHandlerAbove<IPressHandler>(hit);
    // An object that handles both press and tap is its own press target, and so keeps its tap.
    const bool pressedInside =
        pressed != nullptr && pressed != target && target != nullptr && pressed->IsDescendantOf(target);
    return pressedInside ? nullptr : target;
}

bool Holds(const std::vector<Ref<SceneObject>>& objects, const Ref<SceneObject>& object) {
    return std::ranges::find(objects, object) != objects.end();
}

}  // namespace

void PointerTracker::Press(Vector2 position) {
    // Setting the position before `Locate` makes the delta of a press zero.
    _event.Position = _event.PressPosition = position;
    Locate(position);
    _event.PressCamera = _event.EnterCamera;
    SceneObject* hit = _event.Hit.Get();
    _pressTarget = FindHandlerAbove<IPressHandler>(hit);
    _tapTarget = TapTargetOf(hit);
    _dragTarget = FindHandlerAbove<IDragHandler>(hit);

    Diagnostics::Guard([&] { Pointers::Pressed().Invoke(_event); });
    Hover(hit);
    SendToHandlers(_pressTarget, &IPressHandler::OnPointerDown, _event);
    for (const Ref<SceneObject>& object : _hovered) {
        SendToHandlers(object, &IDragHandler::OnDragPossible, _event);
    }
}

void PointerTracker::Move(Vector2 position) {
    Locate(position);
    Hover(_event.Hit.Get());
    if (_dragTarget && _event.Delta != Vector2(0)) Drag();
}

void PointerTracker::Release(Vector2 position) {
    // The last movement counts first: it refreshes the hit, and may still start a drag that takes
    // the tap away.
    Move(position);
    // Two null targets also compare equal, but sending to a null object does nothing.
    Finish(_tapTarget == TapTargetOf(_event.Hit.Get()));
}

void PointerTracker::Cancel() {
    // Whoever makes clicks of presses takes an exit before the release to mean that there was none.
    Hover(nullptr);
    Finish(false);
}

void PointerTracker::Locate(Vector2 position) {
    const PointerHit hit = Pointers::HitTest(position);
    // Must precede the next line, which overwrites the old position.
    _event.Delta = position - _event.Position;
    _event.Position = position;
    _event.Hit = hit.Target;
    _event.EnterCamera = hit.EventCamera;
    _overUi = static_cast<bool>(hit.Target);
}

void PointerTracker::Hover(SceneObject* target) {
    // The same innermost object is taken to mean the same chain, so nothing is sent.
    if (target != nullptr && !_hovered.empty() && _hovered.front() == target) return;
    const std::vector<Ref<SceneObject>> before = std::exchange(_hovered, {});
    for (SceneObject* object = target; object != nullptr; object = object->ParentPointer()) {
        _hovered.emplace_back(object);
    }
    // Exits go out before enters. Moving between two siblings exits one and enters the other,
    // while their shared parent, being in both chains, hears nothing.
    for (const Ref<SceneObject>& object : before) {
        if (!Holds(_hovered, object)) SendToHandlers(object, &IHoverHandler::OnPointerExit, _event);
    }
    for (const Ref<SceneObject>& object : _hovered) {
        if (!Holds(before, object)) SendToHandlers(object, &IHoverHandler::OnPointerEnter, _event);
    }
}

void PointerTracker::Drag() {
    if (!_dragging) {
        // Measured from the press, not from the last frame: two moves of 6 pixels the same way
        // give 6, which waits, and then 12, which begins the drag.
        if (glm::distance(_event.Position, _event.PressPosition) < Pointers::kDragThreshold) return;
        _dragging = true;
        // A drag of the tap target itself leaves its tap possible.
        if (_tapTarget != _dragTarget) _tapTarget = nullptr;
        SendToHandlers(_dragTarget, &IDragHandler::OnBeginDrag, _event);
    }
    SendToHandlers(_dragTarget, &IDragHandler::OnDrag, _event);
}

void PointerTracker::Finish(bool tapped) {
    // Set before the handlers run, so `Pointers::IsDown` is already false when they ask about this
    // finger.
    _finished = true;
    SendToHandlers(_pressTarget, &IPressHandler::OnPointerUp, _event);
    if (tapped) SendToHandlers(_tapTarget, &ITapHandler::OnPointerTap, _event);
    if (_dragging) SendToHandlers(_dragTarget, &IDragHandler::OnEndDrag, _event);
    Hover(nullptr);
}

}  // namespace Brantel
