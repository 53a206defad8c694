/*
 * Feeds the press state kept by the base classes into an animation controller, and switches two
 * roots for a button with a condition. Creation checks the controller once, and every later write
 * depends on that result: if one of the three needed parameters is missing, none is written and an
 * error is logged instead.
 */
#include "ui/widgets/buttons/brantel_button.h"

#include "core/audio/audio_clip_info.h"
#include "platform/animation/animator.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "ui/widgets/buttons/click_feedback.h"
#include "ui/widgets/buttons/control_parameters.h"

namespace Brantel::Vovezur {

DESCRIBE(BrantelButton) {
    FIELD(_animator, OptionalReference());
    FIELD(ClickSoundInfo);
}

DESCRIBE(ConditionalHighlightButton) {
    FIELD(_defaultStateRoot);
    FIELD(_highlightStateRoot);
}

void BrantelButton::PlaySound() {
    ClickFeedback::PlaySound(ClickSoundId, ClickSoundInfo);
}

void BrantelButton::SetIsDisabled(bool disabled) {
    _isDisabled = disabled;
    // Without the parameter there is nothing to redraw; the stored flag still makes the base class
    // ignore clicks.
    if (_hasDisabledVisuals) UpdateVisuals();
}

void BrantelButton::OnCreated() {
    if (_animator) {
        _hasMappedStringsToHashes =
            ControlParameters::HasAll(*_animator, "BrantelButton",
                                      {{AnimatorParameterIsPointerOnTop, AnimatorParameterIsPointerOnTop},
                                       {AnimatorParameterIsPressed, AnimatorParameterIsPressed},
                                       {AnimatorParameterInteractionChanged, "IsInteractionChanged"}});
        // Looked up apart from the others, so that its absence logs no error and blocks no other
        // parameter.
        _hasDisabledVisuals = _animator->FindParameter(AnimatorParameterIsDisabled) != nullptr;
    }
    // Runs after both flags are set, so a subclass may already update the visuals from here.
    OnAwake();
}

void BrantelButton::OnEnabled() {
    // An animator forgets its parameters while it is inactive.
    if (_hasMappedStringsToHashes) UpdateVisuals();
}

void BrantelButton::UpdateVisuals() {
    if (!_animator) return;
    if (!_hasMappedStringsToHashes) return ControlParameters::ReportUnmapped("BrantelButton");
    if (!GetObject().IsActiveSelf()) return;
    _animator->SetBool(AnimatorParameterIsPointerOnTop, _isPointerOnTop);
    _animator->SetBool(AnimatorParameterIsPressed, _isPressed);
    _animator->SetBool(AnimatorParameterInteractionChanged, _interactionChanged);
    if (_hasDisabledVisuals) _animator->SetBool(AnimatorParameterIsDisabled, _isDisabled);
}

// The condition is asked only here, so whoever changes what it depends on must call this again.
void ConditionalHighlightButton::Refresh() {
    _isHighlighted = IsHighlightCondition();
    _defaultStateRoot->SetActive(!_isHighlighted);
    _highlightStateRoot->SetActive(_isHighlighted);
}

}  // namespace Brantel::Vovezur
