/*
 * Picks the children a group places and converts between the group's offsets, which run from the
 * left or top, and rectangle space, where Y runs upwards.
 */
#include "platform/canvas/layout/layout_group.h"

#include "platform/base/describe.h"
#include "platform/canvas/layout/layout_element.h"

namespace Brantel {

DESCRIBE(LayoutGroup) {
    FIELD(_padding);
    FIELD(_align);
}

const std::vector<RectTransform*>& LayoutGroup::Members() {
    // The list is refilled by each call, so do not call this again while walking an earlier
    // result.
    _members.clear();
    for (const SceneObject* child : GetObject().ChildSpan()) {
        // A child that is about to be destroyed must not push aside those that replace it.
        if (!child->IsActiveSelf() || child->IsDestroyPending()) continue;
        RectTransform* rect = RectTransform::Of(*child);
        const auto* element = FindEnabled<LayoutElement>(*child);
        if (rect != nullptr && (element == nullptr || !element->IgnoresLayout())) _members.push_back(rect);
    }
    return _members;
}

float LayoutGroup::Room(RectAxis axis) const {
    return GetRectTransform().Size()[axis] - PaddingAlong(axis);
}

float LayoutGroup::AlignedOffset(RectAxis axis, float size) const {
    const Vector2 point = AlignmentPoint(_align);
    // Content larger than the room gives a negative offset: 300 centred in 200 starts at -50.
    return (Room(axis) - size) * (axis == kAxisX ? point.x : 1 - point.y);
}

void LayoutGroup::Place(RectTransform& member, RectAxis axis, float offset, float size) const {
    const Rect room = Inset(GetRectTransform().LocalRect(), _padding);
    // `SetSpan` wants the lower edge: with the room's top at 50, offset 10 and size 20 give 20.
    member.SetSpan(axis, axis == kAxisX ? room.x + offset : room.Max().y - offset - size, size);
}

}  // namespace Brantel
