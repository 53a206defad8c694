/*
 * Keeps an on/off state and mirrors it, with hover and press, into an animator's bool parameters.
 * A click goes through Toggle or, in a radio group, straight to SetToggleState, which raises
 * events, plays the sound and refreshes the looks. Until Initialize has run, UpdateVisuals only
 * notes that it was asked.
 */
#include "ui/widgets/buttons/toggle_button.h"

#include <utility>

#include "core/audio/audio_clip_info.h"
#include "core/localization/localized_texts.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/animation/animator.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/scene/object_recipe.h"
#include "ui/widgets/buttons/click_feedback.h"
#include "ui/widgets/buttons/control_parameters.h"
#include "ui/widgets/buttons/notification_badge.h"

namespace Brantel::Vovezur {
namespace {

const TemplateShorthand kOnToggle("onToggle", "ToggleButton", "onToggle");

}  // namespace

DESCRIBE(ToggleButton) {
    FIELD(OnToggle);
    FIELD(OnToggledOn);
    FIELD(OnToggledOff);
    FIELD(ClickSoundId);
    FIELD(ClickSoundInfo);
    FIELD(_animator);
    FIELD(_label, OptionalReference());
    FIELD(_initializeOnAwake);
    FIELD(_playAudioWhenToggledOff);
    FIELD(_toggledOnEventType);
    FIELD(_toggledOffEventType);
    METHOD(Toggle);
    METHOD(SetToggleState);
    METHOD(SilentToggle);
    FIELD(_ingameNotificationNode, OptionalReference());
}

void ToggleButton::Initialize(Ref<RadioGroup> radioGroup, bool force) {
    if (_isInitialized && !force) return;
    // A forced repeat replaces the group as well, even with null.
    _radioGroup = radioGroup;
    _hasMappedStringsToHashes = ControlParameters::HasAll(
        *_animator, "ToggleButton",
        {AnimatorParameterIsPointerOnTop, AnimatorParameterIsPressed, AnimatorParameterToggleState});
    // Must be set before UpdateVisuals, which would otherwise only note the request again.
    _isInitialized = true;
    if (std::exchange(_updateVisualsOnInitialize, false)) UpdateVisuals();
}

void ToggleButton::SetToggleState(bool state) {
    // The state is stored before the events, so listeners read the new value, and setting the same
    // value from a listener stops here.
    if (!AssignIfDifferent(_toggleState, state)) return;
    OnToggle(state);
    (state ? OnToggledOn : OnToggledOff)();
    if (state || _playAudioWhenToggledOff) PlayAudio();
    // Reads the stored state, so a change made by a listener is what shows.
    UpdateVisuals();
}

void ToggleButton::Toggle() {
    SetToggleState(!_toggleState);
    // Read after the change: a toggle going from off to on tracks the on type.
    ClickFeedback::Track(_toggleState ? _toggledOnEventType : _toggledOffEventType);
}

void ToggleButton::SilentToggle(bool state) {
    // A radio group listens to OnToggle, so it does not learn of this change and leaves its other
    // toggles alone.
    _toggleState = state;
    UpdateVisuals();
}

void ToggleButton::PlayAudio() {
    ClickFeedback::PlaySound(ClickSoundId, ClickSoundInfo);
}

void ToggleButton::OnCreated() {
    if (_initializeOnAwake) Initialize(nullptr, false);
}

void ToggleButton::Clicked() {
    if (!_radioGroup) return Toggle();
    // A click on the chosen toggle changes nothing, and the tracking in Toggle is bypassed.
    SetToggleState(true);
}

void ToggleButton::UpdateVisuals() {
    if (!_isInitialized) {
        _updateVisualsOnInitialize = true;
        return;
    }
    if (!_animator) {
        return AppLegacyLoggers::Instance().UI.Error(
            "ToggleButton was unable to update bool conditions in animator because animator is null - this should not "
            "happen.");
    }
    if (!_hasMappedStringsToHashes) return ControlParameters::ReportUnmapped("ToggleButton");
    _animator->SetBool(AnimatorParameterIsPointerOnTop, _isPointerOnTop);
    _animator->SetBool(AnimatorParameterIsPressed, _isPressed);
    _animator->SetBool(AnimatorParameterToggleState, _toggleState);
}

void ToggleButton::SetLabel(std::function<std::string()> text) {
    if (_label) _label->SetText(std::move(text));
}

}  // namespace Brantel::Vovezur
