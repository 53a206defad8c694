#pragma once

#include "core/events/event_id.h"
#include "core/events/ui_click_button_type.h"
#include "platform/scene/callback_list.h"
#include "ui/widgets/buttons/clickable.h"

namespace Brantel::Vovezur {

/// What `SimpleButton` and `BrantelButton` share: the events, the disabled state, the sound and the tracking of clicks.
class ButtonBase : public Clickable {
public:
    /// A disabled button ignores clicks.
    bool IsDisabled() const { return _isDisabled; }
    virtual void SetIsDisabled(bool disabled) = 0;
    virtual void PlaySound();

    CallbackList<> OnClick;
    /// The end may be reported more than once for one press.
    CallbackList<> OnPressedStarted;
    CallbackList<> OnPressedEnded;
    EventId ClickSoundId = EventId::Audio_GuiTab;

protected:
    void Clicked() override;
    void SetPressed(bool pressed) override;

    bool _isDisabled = false;

private:
    DESCRIBED(ButtonBase);

    UiClickButtonType _clickEventType = UiClickButtonType::None;
};

}  // namespace Brantel::Vovezur
