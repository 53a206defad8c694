/*
 * Components that tie tooltips to scene objects. A TooltipBehavior is registered with the tooltip
 * manager under its location while it exists, so that a hint finds its anchor there, and a click
 * on its linked button marks the hints at that location as seen. The others sit on a tooltip or on
 * its container: they list the views that a container holds, copy an anchor's position, or turn
 * clicks into calls on the TooltipView beside them.
 */
#include "ui/tooltips/tooltip_behaviours.h"

#include <utility>

#include "core/systems/provided.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/scene/transform.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/tooltips/tooltip_view.h"
#include "ui/widgets/buttons/button_base.h"
#include "ui/widgets/input/detect_click_widget.h"

namespace Brantel::Vovezur {

DESCRIBE(TooltipBehavior) {
    FIELD(_tooltipLocation);
    FIELD(_tooltipContainer, OptionalReference());
    FIELD(_linkedButton);
}

DESCRIBE(TooltipParentContainerBehaviour) {}
DESCRIBE(MoveableTooltipBehaviour) {}
DESCRIBE(DismissableTooltipBehaviour) {}

DESCRIBE(ClickableTooltipBehaviour) {
    FIELD(_button);
}

void TooltipBehavior::OnCreated() {
    Provided<TooltipManager>::Current().RegisterMe(this);
    if (_linkedButton) _linkedButton->OnClick.Add(this, &TooltipBehavior::OnButtonClicked);
}

void TooltipBehavior::OnDestroyed() {
    if (Provided<TooltipManager>::Exists()) Provided<TooltipManager>::Current().UnregisterMe(this);
}

void TooltipBehavior::OnButtonClicked() {
    Provided<TooltipManager>::Current().MarkAsSeen(_tooltipLocation, true);
}

void TooltipParentContainerBehaviour::AddTooltip(Ref<TooltipView> view) {
    // Views destroyed by other means leave null entries, which are dropped here so that the list
    // does not grow with them.
    std::erase(_tooltips, nullptr);
    _tooltips.push_back(view);
}

void TooltipParentContainerBehaviour::RemoveTooltip(const TooltipView& view) {
    std::erase_if(_tooltips, [&](const Ref<TooltipView>& each) { return each.Get() == &view; });
}

void TooltipParentContainerBehaviour::OnDestroyed() {
    // HideMe calls RemoveTooltip on this component, which would erase from the list under the
    // loop. The list is moved out first, so that call finds an empty one.
    const std::vector<Ref<TooltipView>> tooltips = std::exchange(_tooltips, {});
    if (!Provided<TooltipManager>::Exists()) return;  // The game is being taken down, and the manager with it.
    for (const Ref<TooltipView>& view : tooltips) {
        if (view) view->HideMe();
    }
}

void MoveableTooltipBehaviour::StartFollowing(Ref<Transform> target) {
    _target = target;
    _active = true;
    _transform = &GetTransform();
    // The names are copied now because a destroyed object can no longer be asked for its own when
    // the update logs it.
    _transformName = _transform ? _transform->ObjectName() : "Unknown Transform";
    _targetName = target ? target->ObjectName() : "Unknown Target";
}

void MoveableTooltipBehaviour::OnLateUpdate() {
    if (!_active) return;
    // Each frame until the view stops it: the tooltip stays where it was.
    if (!_transform) return Diagnostics::Info("Null Transform: " + _transformName);
    if (!_target) return Diagnostics::Info("Null Target: " + _targetName);
    // Position alone is copied; rotation and scale stay the tooltip's own.
    _transform->SetPosition(_target->Position());
}

void DismissableTooltipBehaviour::OnCreated() {
    GetComponent<DetectClickWidget>()->AddClickListener({GetComponent<TooltipView>().Get(), &TooltipView::HideMe});
}

void ClickableTooltipBehaviour::OnCreated() {
    _button->OnClick.Add(GetComponent<TooltipView>().Get(), &TooltipView::OnTooltipClicked);
}

}  // namespace Brantel::Vovezur
