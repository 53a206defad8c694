/*
 * Slides the top or bottom edge of a rectangle between two offsets while turning an arrow. The
 * button, Expand and Collapse all lead to one tween, whose targets follow from `_isExpanded`; the
 * start event is raised before the flag flips and the end event when the tween completes.
 * ForceSetState takes the same targets without a tween, and serves for the initial state and for
 * collapsing on disable.
 */
#include "ui/components/expandable_rect_controller.h"

#include "platform/animation/tweens.h"
#include "platform/base/describe.h"
#include "platform/canvas/rect_transform.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(ExpandBorder, Top, Bottom);

DESCRIBE(ExpandableRectController) {
    FIELD(_viewport);
    FIELD(_expandButton);
    FIELD(_arrowRef);
    FIELD(_expandedOffset);
    FIELD(_collapseOffset);
    FIELD(_expandedArrowZ);
    FIELD(_collapsedArrowZ);
    FIELD(_expandBorder);
    FIELD(_isExpanded);
    FIELD(_expandDuration);
    FIELD(_collapseOnDisabled);
    FIELD(_ease);
    METHOD(Expand);
    METHOD(Collapse);
}

void ExpandableRectController::Expand() {
    if (!_isExpanded) ToggleExpandable();
}

void ExpandableRectController::Collapse() {
    if (_isExpanded) ToggleExpandable();
}

void ExpandableRectController::ToggleExpandable() {
    StartExpandableTween();
}

void ExpandableRectController::StartExpandableTween() {
    using Self = ExpandableRectController;
    StopTween();
    (_isExpanded ? CollapseStart : ExpandStart)();
    // Flipped after the start event, whose listeners run under the old state, and before the tween
    // is built, because TargetY and TargetRotation read the flag.
    _isExpanded = !_isExpanded;
    // A toggle in mid-course turns back from the present offset: with offsets 0 and 120, stopped
    // at 60 while opening, it goes from 60 to 0 over the full duration. The killed tween raises no
    // end event, so ExpandStart can be followed by CollapseStart without Expanded.
    _currentTweenSequence =
        TweenSequence::Start(this)
            .Append(Tweens::Property(Ref(this), &Self::GetCurrentY, &Self::SetOffsetY, TargetY(), _expandDuration))
            .Join(Tweens::RotateLocal(_arrowRef, TargetRotation(), _expandDuration))
            .SetEase(_ease)
            .SetUnscaled()
            .OnComplete([this] { (_isExpanded ? Expanded : Collapsed)(); });
}

void ExpandableRectController::ForceSetState(bool expand) {
    // A transition left running would move the edge away from the state just set and raise its end event after it.
    StopTween();
    _isExpanded = expand;
    SetOffsetY(TargetY());
    _arrowRef->SetLocalRotation(TargetRotation());
}

void ExpandableRectController::CancelClickExpandButton() {
    _expandButton->CancelClick();
}

float ExpandableRectController::GetCurrentY() const {
    return (_expandBorder == ExpandBorder::Top ? _viewport->OffsetMax() : _viewport->OffsetMin()).y;
}

void ExpandableRectController::SetOffsetY(float y) {
    if (_expandBorder == ExpandBorder::Top) {
        // The offset is set as a pair, so the present x is written back to leave the horizontal
        // edge alone.
        _viewport->SetOffsetMax({_viewport->OffsetMax().x, y});
    } else {
        _viewport->SetOffsetMin({_viewport->OffsetMin().x, y});
    }
}

void ExpandableRectController::OnStart() {
    // Snaps the edge and the arrow to the described state, so that the first toggle starts from a
    // matching position.
    ForceSetState(_isExpanded);
    _expandButton->OnClick.Add(this, &ExpandableRectController::ToggleExpandable);
}

void ExpandableRectController::OnDisabled() {
    StopTween();
    // Disabled as its view is torn down, the rectangle or the arrow may be gone first; following them would throw.
    if (_collapseOnDisabled && _viewport && _arrowRef) ForceSetState(false);
}

}  // namespace Brantel::Vovezur
