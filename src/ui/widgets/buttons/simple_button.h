#pragma once

#include <string>

#include "ui/widgets/buttons/button_base.h"

namespace Brantel {
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class SimpleButtonAnimator;

enum class SimpleButtonType {
    Unknown = 0,
    Generic = 1,
    Positive = 20,
    Negative = 21,
    Green = 40,
    Red = 41,
    Currency = 60,
};

/// The usual button, as in `kit/button`: it has a label, and tweens give it its looks.
class SimpleButton : public ButtonBase {
public:
    SimpleButtonType Type() const { return _buttonType; }
    const std::string& Label() const { return _labelText; }
    /// Shows a finished text. To follow the language, use the label's `RichTextLocalized`.
    void SetLabel(std::string text);
    void SetIsDisabled(bool disabled) override;

    /// Ends a press with neither a click nor `OnPressedEnded`.
    void CancelClick();
    /// Of `OnClick`, and only those that code added.
    void RemoveAllListeners() { OnClick.Clear(); }

protected:
    void OnCreated() override;
    /// A look that `UpdateVisuals` kept back while a parent hid the button, as a pending activation, is shown as the
    /// button comes back; it would otherwise keep its disabled face until its next press.
    void OnEnabled() override { UpdateVisuals(); }
    void UpdateVisuals() override;

    Ref<SimpleButtonAnimator> _simpleAnimator;

private:
    DESCRIBED(SimpleButton);

    Ref<TextLabel> _label;
    SimpleButtonType _buttonType = SimpleButtonType::Unknown;
    std::string _labelText;
    /// It has left the disabled state, and the animator is yet to hear of it.
    bool _isActivated = false;
};

/// A button that a dialog asks for.
struct ButtonInfo {
    SimpleButtonType Type = SimpleButtonType::Unknown;
    std::string Label;
    Listener<> OnClick;
};

/// The template that buttons of one type are made from.
struct ButtonType {
    SimpleButtonType Type = SimpleButtonType::Unknown;
    Ref<SimpleButton> Template;
};

}  // namespace Brantel::Vovezur
