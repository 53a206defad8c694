#pragma once

#include <array>
#include <optional>

#include "platform/base/event.h"
#include "platform/base/shared.h"
#include "platform/canvas/alignment.h"
#include "platform/scene/transform.h"

namespace Brantel {

class Camera;
struct RectPlacement;

/// The transform of an interface element: a rectangle that hangs in its parent's by two anchors, y up. A new one fills
/// its parent. The anchored and the local position are kept in step; rectangles read true at once, also when inactive.
class RectTransform final : public Transform {
public:
    /// The object's transform if it is a rectangle, else null.
    static RectTransform* Of(const SceneObject& object);

    /// Fractions of the parent's rectangle. Setting one keeps the anchored position and the size delta.
    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMin(Vector2 anchor) { Assign(_anchorMin, anchor); }
    void SetAnchorMax(Vector2 anchor) { Assign(_anchorMax, anchor); }
    void SetAnchors(Vector2 min, Vector2 max);
    bool Stretches(RectAxis axis) const { return _anchorMin[axis] != _anchorMax[axis]; }

    /// The local origin, as a fraction of the rectangle.
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot) { Assign(_pivot, pivot); }

    /// The pivot's offset from the matching point between the anchors.
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 position) { Assign(_anchoredPosition, position); }

    /// How much larger the rectangle is than the space between its anchors.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 delta) { Assign(_sizeDelta, delta); }

    /// From each anchor to the matching corner.
    Vector2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);
    void FillParent();

    /// The true size, whatever the anchors.
    Vector2 Size() const { return LocalRect().Size(); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vector2 size);
    void SetSize(RectAxis axis, float size);
    /// Puts the low edge at `start`, in the parent's local space, and leaves the anchors alone.
    void SetSpan(RectAxis axis, float start, float size);

    /// In the rectangle's own space.
    Rect LocalRect() const;
    /// That of the nearest ancestor that has a rectangle; empty when none does.
    Rect ParentRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    /// The smallest rectangle around this one in the local space of `space`.
    Rect RectIn(const Transform& space) const;

    /// `camera` is the one that draws the canvas (`Canvas::EventCamera`): null for an overlay. There is no local point
    /// where the rectangle's plane is not in view.
    std::optional<Vector2> ScreenToLocal(Vector2 screen, const Camera* camera) const;
    bool ContainsScreenPoint(Vector2 screen, const Camera* camera) const;
    /// The smallest rectangle around this one, in screen pixels.
    Rect ScreenRect(const Camera* camera) const;

    /// Mirrors anchors, pivot and position within the parent; with `descendants`, theirs too.
    void Mirror(RectAxis axis, bool descendants);

    /// Raised when the size or the pivot of an active rectangle has changed. See also `UiComponent::OnRectResized`.
    Event<> Resized;

protected:
    int ExecutionOrder() const override;
    void OnCreated() override { Refresh(); }
    void OnEnabled() override { Refresh(); }
    void OnParentChanged() override { Refresh(); }
    void OnLocalPositionSet() override;

private:
    DESCRIBED(RectTransform);
    friend class Layout;

    static void RefreshChildren(const SceneObject& parent);
    void Assign(Vector2& field, Vector2 value);
    Vector2 AnchorPoint(const Rect& parent) const;
    Rect LocalRectWithin(const Rect& parent) const;
    void Refresh();
    void AnnounceResize();
    void ApplyPlacement();

    Vector2 _anchorMin{0};
    Vector2 _anchorMax{1};
    Vector2 _pivot{0.5f};
    Vector2 _anchoredPosition{0};
    Vector2 _sizeDelta{0};
    /// What the template's shorthands asked for; gone once loaded.
    Shared<RectPlacement> _placement;
    Rect _knownRect;
    bool _resizeUnannounced = false;
    bool _layoutQueued = false;
};

}  // namespace Brantel
