#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/events/event_id.h"
#include "core/events/ui_click_button_type.h"
#include "platform/scene/callback_list.h"
#include "ui/widgets/buttons/clickable.h"

namespace Brantel {
class Animator;
}  // namespace Brantel

namespace Brantel::Vovezur {

class AudioClipInfo;
class NotificationBadge;

class RadioGroup;
class RichTextLocalized;

/// A two-state button whose looks come from an animation controller, as in `kit/toggle` and `kit/tab`. In a radio group
/// a click only switches it on.
class ToggleButton : public Clickable {
public:
    static constexpr std::string_view AnimatorParameterIsPointerOnTop = "IsPointerOnTop";
    static constexpr std::string_view AnimatorParameterIsPressed = "IsPressed";
    static constexpr std::string_view AnimatorParameterToggleState = "ToggleState";

    /// Only the first call counts, unless forced. Until then the toggle has no looks: what asks for them before is
    /// applied here, and the controller is left alone if nothing did. The group may be null.
    void Initialize(Ref<RadioGroup> radioGroup, bool force);

    bool ToggleState() const { return _toggleState; }
    void SetToggleState(bool state);
    /// Also tracks the click.
    void Toggle();
    /// With no event and no sound.
    void SilentToggle(bool state);
    void PlayAudio();
    /// The function runs again whenever the language changes. Without a label, nothing shows it.
    void SetLabel(std::function<std::string()> text);

    CallbackList<bool> OnToggle;
    CallbackList<> OnToggledOn;
    CallbackList<> OnToggledOff;
    EventId ClickSoundId = EventId::Audio_GuiTab;
    /// When set, it plays in place of the sound event.
    Shared<AudioClipInfo> ClickSoundInfo;
    /// The tab's badge, if it has one; a tabbed slice hands it to the tab's panel.
    const Ref<NotificationBadge>& IngameNotificationNode() const { return _ingameNotificationNode; }

protected:
    void OnCreated() override;
    void OnEnabled() override { UpdateVisuals(); }
    void Clicked() override;
    void UpdateVisuals() override;

private:
    DESCRIBED(ToggleButton);

    Ref<Animator> _animator;
    Ref<RichTextLocalized> _label;
    bool _initializeOnAwake = false;
    bool _playAudioWhenToggledOff = false;
    UiClickButtonType _toggledOnEventType = UiClickButtonType::None;
    UiClickButtonType _toggledOffEventType = UiClickButtonType::None;

    Ref<RadioGroup> _radioGroup;
    Ref<NotificationBadge> _ingameNotificationNode;
    bool _isInitialized = false;
    /// Its looks were asked for before it was initialised.
    bool _updateVisualsOnInitialize = false;
    bool _toggleState = false;
    bool _hasMappedStringsToHashes = false;
};

}  // namespace Brantel::Vovezur
