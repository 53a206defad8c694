#pragma once

#include <optional>

#include "platform/canvas/input/pointer_event.h"
#include "platform/canvas/ui_component.h"
#include "platform/scene/callback_list.h"

namespace Brantel {

/// Moves its content behind a viewport by drag and wheel, with inertia and a spring at the ends, on unscaled time. It
/// does not clip; a `RectMask` does. Content that is smaller than the viewport rests where its pivot says. A drag
/// across its direction goes to the scroll view around it. Controls that take drags themselves may forward them here.
class ScrollView final : public UiComponent, public IDragHandler, public IWheelHandler {
public:
    Ref<RectTransform> Content() const { return _content; }
    void SetContent(Ref<RectTransform> content) { _content = content; }
    /// Its own rectangle unless another was set.
    Ref<RectTransform> Viewport() const;
    void SetViewport(Ref<RectTransform> viewport) { _viewport = viewport; }

    bool Scrolls(RectAxis axis) const { return axis == kAxisX ? _horizontal : _vertical; }
    void SetScrolls(RectAxis axis, bool scrolls) { (axis == kAxisX ? _horizontal : _vertical) = scrolls; }

    /// (0, 0) shows the content's bottom left and (1, 1) its top right; beyond that while it is pulled past an end.
    /// Both bring the layout up to date first. Setting it stops the movement on that axis.
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    void SetNormalizedPosition(RectAxis axis, float position);
    float VerticalPosition() { return NormalizedPosition().y; }
    void SetVerticalPosition(float position) { SetNormalizedPosition(kAxisY, position); }
    float HorizontalPosition() { return NormalizedPosition().x; }
    void SetHorizontalPosition(float position) { SetNormalizedPosition(kAxisX, position); }

    /// Of the content, in canvas units a second.
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = _wheelTravel = Vector2(0); }
    bool IsDragging() const { return _dragFinger.has_value(); }

    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vector2 notches) override;

    /// With the normalised position, in the late update after the content or the viewport moved or was resized, by
    /// whatever means. Other components' late updates come after it.
    CallbackList<Vector2> ValueChanged;
    CallbackList<> DragBegan;
    CallbackList<> DragEnded;

protected:
    int ExecutionOrder() const override { return -1; }
    void OnDisabled() override;

private:
    DESCRIBED(ScrollView);

    /// The viewport and the content, both in the viewport's space.
    struct Extents {
        /// How far the content must move to cover the view again after moving by `shift`.
        Vector2 Correction(Vector2 shift = {}) const;
        Vector2 Range() const { return content.Size() - view.Size(); }

        Rect view;
        Rect content;

        bool operator==(const Extents&) const = default;
    };

    void OnLateUpdate() override;

    Extents Measure() const;
    Vector2 AxisMask() const;
    Ref<ScrollView> Outer() const;
    void MoveContent(Vector2 shift);
    void EndDrag();
    void Glide(float seconds);
    float GlideAlong(RectAxis axis, float correction, float seconds);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    /// When off, the content stops dead at its ends.
    bool _elastic = true;
    bool _inertia = true;
    /// The share of its speed that the content keeps after a second.
    float _speedKept = 0.12f;
    float _wheelStep = 220;

    Vector2 _velocity{0};
    /// What is left to scroll of the wheel's turns.
    Vector2 _wheelTravel{0};
    std::optional<int> _dragFinger;
    Ref<ScrollView> _dragOwner;
    Vector2 _dragStartPoint{0};
    Vector2 _dragStartContent{0};
    Vector2 _draggedThisFrame{0};
    Extents _reported;
};

}  // namespace Brantel
