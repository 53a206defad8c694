#pragma once

#include <string_view>

#include "ui/widgets/buttons/button_base.h"

namespace Brantel {
class Animator;
}  // namespace Brantel

namespace Brantel::Vovezur {

class AudioClipInfo;

/// A button whose looks come from an animation controller with these bool parameters, as in `kit/animated_button`.
class BrantelButton : public ButtonBase {
public:
    static constexpr std::string_view AnimatorParameterIsPointerOnTop = "IsPointerOnTop";
    static constexpr std::string_view AnimatorParameterIsPressed = "IsPressed";
    static constexpr std::string_view AnimatorParameterInteractionChanged = "InteractionChanged";
    /// The controller may do without this one.
    static constexpr std::string_view AnimatorParameterIsDisabled = "IsDisabled";

    void SetIsDisabled(bool disabled) override;
    void PlaySound() override;

    /// When set, it plays in place of the sound event.
    Shared<AudioClipInfo> ClickSoundInfo;

protected:
    /// For subclasses: the button has been created.
    virtual void OnAwake() {}

    void OnCreated() override;
    void OnEnabled() override;
    void UpdateVisuals() override;

private:
    DESCRIBED(BrantelButton);

    Ref<Animator> _animator;
    bool _hasMappedStringsToHashes = false;
    bool _hasDisabledVisuals = false;
};

/// A button that shows one of two roots, as a condition of its subclass says.
class ConditionalHighlightButton : public BrantelButton {
public:
    void Refresh();
    /// Whether the last refresh chose the highlight.
    bool IsHighlighted() const { return _isHighlighted; }

protected:
    virtual bool IsHighlightCondition() = 0;

private:
    DESCRIBED(ConditionalHighlightButton);

    Ref<SceneObject> _defaultStateRoot;
    Ref<SceneObject> _highlightStateRoot;
    bool _isHighlighted = false;
};

}  // namespace Brantel::Vovezur
