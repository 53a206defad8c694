#pragma once

#include "ui/widgets/buttons/simple_button.h"

namespace Brantel {
class Image;
}  // namespace Brantel

namespace Brantel::Vovezur {

class NotificationBadge;

/// A two-state button with tweened looks. A click only ever switches it on.
class SimpleToggleButton : public SimpleButton {
public:
    bool ToggleState() const { return _toggleState; }
    void SetToggleState(bool state);
    void Toggle() { SetToggleState(!_toggleState); }
    /// With no event and no sound.
    void SilentToggle(bool state);

    CallbackList<bool> OnToggle;
    /// A badge that a screen may attach to the toggle, null without one; the toggle itself never reads it.
    const Ref<NotificationBadge>& IngameNotificationNode() const { return _ingameNotificationNode; }

protected:
    void Clicked() override { SetToggleState(true); }
    void UpdateVisuals() override;

private:
    DESCRIBED(SimpleToggleButton);

    /// Shown while the toggle is off.
    Ref<Image> _fillImage;
    Ref<NotificationBadge> _ingameNotificationNode;
    bool _toggleState = false;
};

}  // namespace Brantel::Vovezur
