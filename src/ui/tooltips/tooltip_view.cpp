/*
 * Moves a new tooltip from its anchor into a container and takes it down again. ReParentTo notes
 * the anchor for following and enters the view in the container's list at once, then a routine
 * changes the parent at the end of the frame.
 */
#include "ui/tooltips/tooltip_view.h"

#include "core/systems/provided.h"
#include "platform/base/describe.h"
#include "platform/scene/transform.h"
#include "ui/tooltips/tooltip_behaviours.h"
#include "ui/tooltips/tooltip_manager.h"

namespace Brantel::Vovezur {

DESCRIBE(TooltipView) {
    METHOD(HideMe);
    METHOD(OnTooltipClicked);
}

void TooltipView::HideMe() {
    Provided<TooltipManager>::Current().HideMe(this);
    if (_parentBehavior) _parentBehavior->RemoveTooltip(*this);
}

void TooltipView::ReParentTo(Ref<SceneObject> container) {
    _moveableBehaviour = GetComponent<MoveableTooltipBehaviour>();
    // Must run while the anchor is still the parent; after MoveInto the parent is the container.
    if (_moveableBehaviour) _moveableBehaviour->StartFollowing(GetTransform().Parent());
    if (container) {
        _parentBehavior = container->GetComponent<TooltipParentContainerBehaviour>();
        if (!_parentBehavior) _parentBehavior = container->AddComponent<TooltipParentContainerBehaviour>();
        // Listed before the move, so a container destroyed within this frame still hides the view.
        _parentBehavior->AddTooltip(this);
    }
    _delayedParent = container;
    // An earlier move still waiting would otherwise also run and set its own container.
    _reParenting.Stop();
    _reParenting = StartRoutine(MoveInto(container));
}

void TooltipView::OnDisabled() {
    if (_moveableBehaviour) _moveableBehaviour->StopFollowing();
}

Routine TooltipView::MoveInto(Ref<SceneObject> container) {
    co_await Wait::EndOfFrame();
    // Moved under no container, the view would leave every canvas: drawn by nothing, and kept in the active list, so
    // that its context's hints would never show again.
    if (!container) co_return HideMe();
    Transform& transform = GetTransform();
    transform.SetParent(container, Keep::WorldPose);
    // Keeping the world pose can leave a depth offset: (120, -40, 7) becomes (120, -40, 0).
    transform.SetLocalPosition({transform.LocalPosition().x, transform.LocalPosition().y, 0});
    transform.SetLocalScale(Math::kOne);
}

}  // namespace Brantel::Vovezur
