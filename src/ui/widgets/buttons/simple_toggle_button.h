#pragma once

#include "ui/widgets/buttons/simple_button.h"

namespace Brantel {
class Image;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// A two-state button with tweened looks. A click only ever switches it on.
class SimpleToggleButton : public SimpleButton {
public:
    bool ToggleState() const { return _toggleState; }
    void SetToggleState(bool state);
    void Toggle() { SetToggleState(!_toggleState); }
    /// With no event and no sound.
    void SilentToggle(bool state);

    CallbackList<bool> OnToggle;
    // TODO(BreadcrumbNotificationNode): the optional reference IngameNotificationNode, a badge that screens attach.

protected:
    void Clicked() override { SetToggleState(true); }
    void UpdateVisuals() override;

private:
    DESCRIBED(SimpleToggleButton);

    /// Shown while the toggle is off.
    Ref<Image> _fillImage;
    bool _toggleState = false;
};

}  // namespace Brantel::Vovezur
