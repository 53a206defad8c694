#pragma once

#include <vector>

#include "platform/canvas/layout/layout_component.h"

namespace Brantel {

/// Places the active children that have a rectangle and do not ignore layout. It leaves their anchors alone.
class LayoutGroup : public LayoutComponent, public ILayoutContent {
public:
    /// Left, bottom, right, top.
    Vector4 Padding() const { return _padding; }
    void SetPadding(Vector4 padding) { Assign(_padding, padding); }
    /// Where the children go when they do not take all the room.
    Alignment Align() const { return _align; }
    void SetAlign(Alignment alignment) { Assign(_align, alignment); }

    /// For `Layout`.
    virtual void Arrange(RectAxis axis) = 0;

protected:
    explicit LayoutGroup(Alignment alignment) : _align(alignment) {}

    /// Valid until the hierarchy changes.
    const std::vector<RectTransform*>& Members();
    float PaddingAlong(RectAxis axis) const { return _padding[axis] + _padding[axis + 2]; }
    /// The room inside the padding.
    float Room(RectAxis axis) const;
    /// The distance from the left or top of the room at which something of this size is aligned.
    float AlignedOffset(RectAxis axis, float size) const;
    /// `offset` runs from the left or the top of the room.
    void Place(RectTransform& member, RectAxis axis, float offset, float size) const;

    void OnChildrenChanged() override { MarkLayoutDirty(); }

private:
    DESCRIBED(LayoutGroup);

    Vector4 _padding{0};
    Alignment _align;
    std::vector<RectTransform*> _members;
};

}  // namespace Brantel
