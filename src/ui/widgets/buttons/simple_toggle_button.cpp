#include "ui/widgets/buttons/simple_toggle_button.h"

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "ui/widgets/animation/simple_button_animator.h"
#include "ui/widgets/buttons/notification_badge.h"

namespace Brantel::Vovezur {

DESCRIBE(SimpleToggleButton) {
    FIELD(_fillImage);
    FIELD(_ingameNotificationNode, OptionalReference());
    FIELD(OnToggle);
    METHOD(Toggle);
}

void SimpleToggleButton::SetToggleState(bool state) {
    if (!AssignIfDifferent(_toggleState, state)) return;
    OnToggle(state);
    if (_toggleState) PlaySound();
    SilentToggle(_toggleState);
}

void SimpleToggleButton::SilentToggle(bool state) {
    _toggleState = state;
    _fillImage->SetEnabled(!state);
    UpdateVisuals();
}

void SimpleToggleButton::UpdateVisuals() {
    // Shown at all, as for the plain button: a state set while a parent hides it would be lost, since the animator
    // returns to its released state when it is enabled again.
    if (!_simpleAnimator || !GetObject().IsActiveInHierarchy()) return;
    _simpleAnimator->IsToggled = _toggleState;
    _simpleAnimator->IsPressed = _isPressed;
    _simpleAnimator->IsPointerOnTop = _isPointerOnTop;
    _simpleAnimator->UpdateState();
}

}  // namespace Brantel::Vovezur
