/*
 * Moves a content rectangle within a viewport by finger, wheel or code. Input handlers shift the
 * content at once or leave a speed or a wheel travel behind, which `OnLateUpdate` turns into
 * motion. These paths measure content against view with `Measure`, and `Extents::Correction` tells
 * how far a shift overshoots an end. A gesture along an axis that this view does not scroll can
 * pass to the next view above.
 */
#include "platform/canvas/input/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/input/pointers.h"
#include "platform/canvas/layout/layout.h"
#include "platform/scene/frame_time.h"

namespace Brantel {
namespace {

constexpr float kSpringSeconds = 0.09f;
/// The most that content can be pulled past an end, as a share of the view.
constexpr float kMostOverpull = 0.4f;
// Content comes to rest when it is below both limits; a slow but distant one still has to spring
// back.
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.5f;
/// Below this, a length is rounding noise.
constexpr float kNegligible = 0.02f;
// Rates per second.
constexpr float kSpeedFollowRate = 20;
constexpr float kWheelRate = 18;

// The share of a gap to close in this time, the same however the time is cut into frames. Rate 20
// over 0.05 s closes 63%, and so do two steps of 0.025 s.
float Approach(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

/// Gives way less and less the further it is pulled.
Vector2 Resist(Vector2 pull, Vector2 viewSize) {
    // The floor of 1 keeps the division below from being 0 by 0 in a view without size.
    const Vector2 limit = glm::max(viewSize * kMostOverpull, 1.0f);
    // For a view of 500 the limit is 200: a pull of 100 gives 40, one of 400 gives 100, and no
    // pull reaches 200.
    return pull * limit / (glm::abs(pull) + 2.0f * limit);
}

}  // namespace

DESCRIBE(ScrollView) {
    FIELD(_content);
    FIELD(_viewport, OptionalReference());
    FIELD(_horizontal);
    FIELD(_vertical);
    FIELD(_elastic);
    FIELD(_inertia);
    FIELD(_speedKept);
    FIELD(_wheelStep);
    FIELD(ValueChanged, "valueChanged");
    FIELD(DragBegan, "dragBegan");
    FIELD(DragEnded, "dragEnded");
    METHOD(SetVerticalPosition);
    METHOD(SetHorizontalPosition);
    METHOD(StopMovement);
}

// What to add to `shift` so that no gap opens at either end. With content from 0 to 300 in a view
// from 0 to 100, a shift of 20 leaves a gap of 20 below, and the result is -20.
Vector2 ScrollView::Extents::Correction(Vector2 shift) const {
    const Vector2 gapBelow = glm::max(content.Min() + shift - view.Min(), 0.0f);
    const Vector2 gapAbove = glm::max(view.Max() - content.Max() - shift, 0.0f);
    const Vector2 correction = gapAbove - gapBelow;
    return correction * glm::step(kNegligible, glm::abs(correction));
}

Ref<RectTransform> ScrollView::Viewport() const {
    return _viewport ? _viewport : &GetRectTransform();
}

Vector2 ScrollView::NormalizedPosition() {
    Layout::RebuildDirty();
    const Extents extents = Measure();
    // The pivot stands in on an axis with no range, where the division would have no meaning.
    Vector2 position = _content->Pivot();
    for (const RectAxis axis : {kAxisX, kAxisY}) {
        const float range = extents.Range()[axis];
        if (range > kNegligible) position[axis] = (extents.view.Min() - extents.content.Min())[axis] / range;
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(kAxisX, position.x);
    SetNormalizedPosition(kAxisY, position.y);
}

void ScrollView::SetNormalizedPosition(RectAxis axis, float position) {
    if (!std::isfinite(position)) return;
    Layout::RebuildDirty();
    const Extents extents = Measure();
    Vector2 shift(0);
    // The inverse of `NormalizedPosition`: with a range of 200, position 0.25 puts the content's
    // low edge 50 below the view's.
    shift[axis] = (extents.view.Min() - extents.Range() * position - extents.content.Min())[axis];
    if (std::abs(shift[axis]) > kNegligible) MoveContent(shift);
    _velocity[axis] = _wheelTravel[axis] = 0;
}

void ScrollView::OnDragPossible(const PointerEvent& /*event*/) {
    // A finger put down catches gliding content, even if no drag follows.
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (event.Button != PointerButton::Primary || !IsActiveAndEnabled()) return;
    const Vector2 travel = glm::abs(event.Position - event.PressPosition);
    const RectAxis direction = travel.x > travel.y ? kAxisX : kAxisY;
    const Ref<ScrollView> outer = Outer();
    // Decided once per drag and kept until its end. In a sideways strip inside a vertical page, a
    // start of 3 across and 12 up goes to the page.
    _dragOwner = !Scrolls(direction) && outer && outer->Scrolls(direction) ? outer : nullptr;
    if (_dragOwner) return _dragOwner->OnBeginDrag(event);

    const std::optional<Vector2> point =
        Viewport()->ScreenToLocal(event.Position - event.Delta, event.PressCamera.Get());
    if (!point) return;
    _dragFinger = event.FingerId;
    _dragStartPoint = *point;
    _dragStartContent = _content->AnchoredPosition();
    StopMovement();
    DragBegan();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (_dragOwner) return _dragOwner->OnDrag(event);
    const std::optional<Vector2> point = Viewport()->ScreenToLocal(event.Position, event.PressCamera.Get());
    if (_dragFinger != event.FingerId || !point) return;

    const Extents extents = Measure();
    // Worked out from the start of the drag, so errors do not add up. Content begun at 100, with
    // the finger gone from 50 to 80, belongs at 130; if it is at 120, the shift is 10.
    Vector2 shift = _dragStartContent + *point - _dragStartPoint - _content->AnchoredPosition();
    const Vector2 correction = extents.Correction(shift);
    shift += correction;
    // The correction alone would stop at the edge; this gives part of the pull back. In a view of
    // 500, content pulled 100 past its end comes to lie 40 past it.
    if (_elastic) shift -= Resist(correction, extents.view.Size());
    shift *= AxisMask();
    MoveContent(shift);
    // Summed for `OnLateUpdate`, which derives the speed of the drag from it.
    _draggedThisFrame += shift;
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (const Ref<ScrollView> owner = std::exchange(_dragOwner, nullptr)) return owner->OnEndDrag(event);
    if (_dragFinger == event.FingerId) EndDrag();
}

void ScrollView::EndDrag() {
    _dragFinger.reset();
    // With inertia the speed stays, and `Glide` carries it on.
    if (!_inertia) StopMovement();
    DragEnded();
}

void ScrollView::OnWheel(Vector2 notches) {
    if (!_vertical && notches.x == 0) {
        // A plain wheel works the page if there is one, and else this strip.
        if (const Ref<ScrollView> outer = Outer()) return outer->OnWheel(notches);
        notches = {-notches.y, 0};
    }
    if (IsDragging()) return;
    _velocity = Vector2(0);
    // Notches add up here, and `Glide` pays the travel out over the next frames.
    _wheelTravel -= notches * _wheelStep * AxisMask();
    // To listeners, a turn of the wheel is a short drag.
    DragBegan();
    DragEnded();
}

void ScrollView::OnDisabled() {
    _dragFinger.reset();
    _dragOwner = nullptr;
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    if (!_content) return;
    Layout::RebuildDirty();
    // Unscaled time keeps scrolling alive while the game's time stands still, and the cap keeps
    // one long frame from throwing the content far.
    const float seconds = std::min(FrameTime::UnscaledDelta(), FrameTime::kMaximumDelta);
    const Vector2 dragged = std::exchange(_draggedThisFrame, Vector2(0));
    // The control that forwarded the drag may be gone, and with it the end of the drag.
    if (_dragFinger && !Pointers::IsDown(*_dragFinger)) EndDrag();

    if (seconds > 0 && IsDragging()) {
        // A finger held still adds drags of 0, so the speed fades before the release and the
        // content is not flung.
        _velocity = Math::Lerp(_velocity, dragged / seconds, Approach(kSpeedFollowRate, seconds));
    } else if (seconds > 0) {
        Glide(seconds);
    }
    // Comparing extents rather than positions also reports a change in the size of the content or
    // the view.
    if (AssignIfDifferent(_reported, Measure())) ValueChanged(NormalizedPosition());
}

ScrollView::Extents ScrollView::Measure() const {
    Extents extents{Viewport()->LocalRect(), _content->RectIn(*Viewport())};
    // Content smaller than the view is treated as if it filled it, padded about its pivot. At 300
    // in a view of 500 with pivot 1, the 200 missing are added below, which holds the content at
    // the top.
    const Vector2 shortfall = glm::max(-extents.Range(), 0.0f);
    const Vector2 low = extents.content.Min() - shortfall * _content->Pivot();
    extents.content = Rect::FromMinMax(low, low + extents.content.Size() + shortfall);
    return extents;
}

Vector2 ScrollView::AxisMask() const {
    return {_horizontal ? 1 : 0, _vertical ? 1 : 0};
}

Ref<ScrollView> ScrollView::Outer() const {
    // The search starts at the parent, as it could otherwise find this view itself.
    const Ref<SceneObject> parent = GetObject().Parent();
    return parent ? parent->GetComponentInParent<ScrollView>() : nullptr;
}

void ScrollView::MoveContent(Vector2 shift) {
    _content->SetAnchoredPosition(_content->AnchoredPosition() + shift);
}

void ScrollView::Glide(float seconds) {
    const Extents extents = Measure();
    const Vector2 correction = extents.Correction();
    Vector2 shift(GlideAlong(kAxisX, correction.x, seconds), GlideAlong(kAxisY, correction.y, seconds));
    if (_wheelTravel != Vector2(0)) {
        // Cuts the travel off at the ends, so the wheel does not overpull even an elastic view.
        _wheelTravel += extents.Correction(_wheelTravel) * AxisMask();
        // The last half unit is taken in one step, since a share of the rest would never quite
        // arrive.
        shift = _wheelTravel * (glm::length(_wheelTravel) > kRestDistance ? Approach(kWheelRate, seconds) : 1);
        _wheelTravel -= shift;
        _velocity = Vector2(0);
    } else if (!_elastic) {
        const Vector2 stop = extents.Correction(shift);
        shift += stop;
        // Stops the speed just on the axis that met its end; the other glides on.
        _velocity *= Vector2(glm::equal(stop, Vector2(0)));
    }
    MoveContent(shift * AxisMask());
}

// Returns this frame's shift along one axis and updates its speed. On an axis that does not scroll
// it may return a correction, which the mask in `Glide` drops.
float ScrollView::GlideAlong(RectAxis axis, float correction, float seconds) {
    float& speed = _velocity[axis];
    if (!Scrolls(axis) || (std::abs(speed) < kRestSpeed && std::abs(correction) < kRestDistance)) {
        speed = 0;
        return correction;
    }
    // Springs from 0 towards the correction, so the result is itself the shift, and `speed`
    // carries over to the next frame.
    if (correction != 0 && _elastic) return Math::SmoothDamp(0, correction, speed, kSpringSeconds, seconds);
    // `_speedKept` is the share left after one second: with 0.25, half a second leaves 0.5.
    speed *= _inertia ? std::pow(_speedKept, seconds) : 0;
    return speed * seconds;
}

}  // namespace Brantel
