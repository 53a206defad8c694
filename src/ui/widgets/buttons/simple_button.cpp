#include "ui/widgets/buttons/simple_button.h"

#include <utility>

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "ui/widgets/animation/simple_button_animator.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(SimpleButtonType, Unknown, Generic, Positive, Negative, Green, Red, Currency);

DESCRIBE(SimpleButton) {
    FIELD(_label, OptionalReference());
    FIELD(_simpleAnimator, OptionalReference());
    FIELD(_buttonType);
}

DESCRIBE(ButtonType) {
    FIELD(Type);
    FIELD(Template);
}

void SimpleButton::SetLabel(std::string text) {
    _labelText = std::move(text);
    if (_label) _label->SetText(_labelText);
}

void SimpleButton::SetIsDisabled(bool disabled) {
    // An activation that a hidden button has not shown yet stays pending until it is disabled again: the animator
    // leaves its disabled face only through that activation, so enabling the button a second time while hidden
    // (a screen that refreshes its buttons) would otherwise bring it back enabled with the disabled face.
    _isActivated = !disabled && (_isDisabled || _isActivated);
    _isDisabled = disabled;
    UpdateVisuals();
}

void SimpleButton::CancelClick() {
    if (!_isPressed) return;
    _isDragging = _isPointerOnTop = _isPressed = false;
    UpdateVisuals();
}

void SimpleButton::OnCreated() {
    if (_simpleAnimator) _simpleAnimator->Initialize();
}

void SimpleButton::UpdateVisuals() {
    // Shown at all, not only switched on itself: under a hidden parent the animator is disabled, and when it is
    // enabled again it returns to its released state, so an activation played while hidden would be lost and the
    // button would come back with its disabled face. It stays pending until the button can be seen.
    if (!_simpleAnimator || !GetObject().IsActiveInHierarchy()) return;
    if (std::exchange(_isActivated, false)) _simpleAnimator->IsActivated = true;
    _simpleAnimator->IsDisabled = _isDisabled;
    _simpleAnimator->IsPressed = _isPressed;
    _simpleAnimator->IsPointerOnTop = _isPointerOnTop;
    _simpleAnimator->UpdateState();
}

}  // namespace Brantel::Vovezur
