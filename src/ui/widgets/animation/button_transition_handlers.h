/*
 * Defines the transitions of a button's look and the handlers that answer them with tweens for
 * scale, colour or alpha. The animators ask for a handler per transition while they build their
 * states, and keep it for as long as the state lives. The property handlers share one
 * GetTransition and differ only in MakeTween and in their fields, which start from the shared
 * defaults and can be set in content.
 */
#pragma once

#include "platform/base/color.h"
#include "platform/base/shared.h"
#include "platform/canvas/ui_component.h"

namespace Brantel::Vovezur {

class AnimationTargets;
class SimpleTween;
class TweenHandler;

/// The default times, scales and colours of buttons.
struct SimpleButtonAnimationParameters {
    // Also the default for the colour handler's releases and toggles, and for the scale handler's
    // toggles.
    static constexpr float PressTime = 0.04f;
    static constexpr float UnPressTime = 0.12f;
    static constexpr float PressStartingScale = 1.0f;
    // Both the end of a press and the resting scale of a toggle that is off.
    static constexpr float PressEndScale = 0.94f;
    // Lower than PressEndScale, so that pressing a toggle that already rests at 0.94 still shows,
    // as a step down to 0.9.
    static constexpr float PressToggleOffEndScale = 0.9f;
    static constexpr float UnPressNoClickStartScale = 0.9f;
    static constexpr Color StartPressColor = Color::White();
    static constexpr Color EndPressColor{0.8f, 0.8f, 0.8f};
    static constexpr Color ToggleOnColor = Color::White();
    static constexpr Color ToggleOffColor{0.45f, 0.5f, 0.6f};
    static constexpr float ToggleOnAlpha = 1.0f;
    static constexpr float ToggleOffAlpha = 0.8f;
};

/// The changes of a button's look.
enum class ButtonTransition {
    // The property handlers below have no tween for this; the sprite cross-fade handler uses it to
    // bring back the enabled sprite.
    Activated,
    Disabled,
    Press,
    // SimpleButtonAnimator's default state plays this one too, so it is also entered, without
    // animation, whenever the button's animator is enabled.
    UnpressNoClick,
    UnpressClick,
    ToggleOff,
    // The press of a toggle that is off. A toggle that is on uses Press, as a plain button does.
    ToggleOffPress,
    ToggleOn,
};

/// Tells a button's animator what to play for each transition.
class ButtonTransitionHandler : public UiComponent {
public:
    /// A new handler that is ready to start, or null where there is nothing to animate.
    virtual Shared<TweenHandler> GetTransition(ButtonTransition transition) const = 0;

    /// One for each transition, by name.
    Shared<TweenHandler> GetActivatedTransition() const { return GetTransition(ButtonTransition::Activated); }
    Shared<TweenHandler> GetDisabledTransition() const { return GetTransition(ButtonTransition::Disabled); }
    Shared<TweenHandler> GetPressTransition() const { return GetTransition(ButtonTransition::Press); }
    Shared<TweenHandler> GetUnpressNoClickTransition() const { return GetTransition(ButtonTransition::UnpressNoClick); }
    Shared<TweenHandler> GetUnpressClickTransition() const { return GetTransition(ButtonTransition::UnpressClick); }
    Shared<TweenHandler> GetToggleOffTransition() const { return GetTransition(ButtonTransition::ToggleOff); }
    Shared<TweenHandler> GetToggleOffPressTransition() const { return GetTransition(ButtonTransition::ToggleOffPress); }
    Shared<TweenHandler> GetToggleOnTransition() const { return GetTransition(ButtonTransition::ToggleOn); }
};

/// Animates one property of its targets.
class ButtonPropertyTransitionHandler : public ButtonTransitionHandler {
public:
    // Final, so that a subclass can change only the tween, and each handler given out has been
    // initialized with the targets.
    Shared<TweenHandler> GetTransition(ButtonTransition transition) const final;
    const Ref<AnimationTargets>& GetAnimationTargets() const { return _animationTargets; }

protected:
    // Null when the property has no part in the transition; GetTransition then returns null as
    // well.
    virtual Shared<SimpleTween> MakeTween(ButtonTransition transition) const = 0;

    // Open to subclasses because the sprite cross-fade handler reads its default enabled sprite
    // from the first image here.
    Ref<AnimationTargets> _animationTargets;

private:
    DESCRIBED(ButtonPropertyTransitionHandler);
};

// Shrinks the button on a press and grows it back on release. Enabling and disabling do not touch
// the scale.
class ButtonScaleTransitionHandler final : public ButtonPropertyTransitionHandler {
private:
    DESCRIBED(ButtonScaleTransitionHandler);

    Shared<SimpleTween> MakeTween(ButtonTransition transition) const override;

    // Times the toggle changes as well as the press; only the two releases use `_unPressTime`.
    float _pressTime = SimpleButtonAnimationParameters::PressTime;
    float _unPressTime = SimpleButtonAnimationParameters::UnPressTime;
    // The resting scale, where both releases and ToggleOn end.
    float _startingScale = SimpleButtonAnimationParameters::PressStartingScale;
    float _unpressNoClickStartScale = SimpleButtonAnimationParameters::UnPressNoClickStartScale;
    float _endScale = SimpleButtonAnimationParameters::PressEndScale;
    float _endScaleToggleOff = SimpleButtonAnimationParameters::PressToggleOffEndScale;
};

/// The disabled tint is the toggle-off colour, and stays on a button that is enabled again until it is next pressed.
class ButtonColorTransitionHandler final : public ButtonPropertyTransitionHandler {
private:
    DESCRIBED(ButtonColorTransitionHandler);

    Shared<SimpleTween> MakeTween(ButtonTransition transition) const override;

    // Switches off only the tint for Disabled. Toggles still use `_toggleOffColor`.
    bool _applyDisabledTint = true;
    Color _startPressColor = SimpleButtonAnimationParameters::StartPressColor;
    Color _endPressColor = SimpleButtonAnimationParameters::EndPressColor;
    // Used for everything but the disabled tint, which takes no time.
    float _pressTime = SimpleButtonAnimationParameters::PressTime;
    Color _toggleOnColor = SimpleButtonAnimationParameters::ToggleOnColor;
    Color _toggleOffColor = SimpleButtonAnimationParameters::ToggleOffColor;
};

// Fades between two alphas as a toggle changes value; presses and releases give no tween.
class ButtonAlphaTransitionHandler final : public ButtonPropertyTransitionHandler {
private:
    DESCRIBED(ButtonAlphaTransitionHandler);

    Shared<SimpleTween> MakeTween(ButtonTransition transition) const override;

    // Defaults to the release time of 0.12, not to the press time of 0.04.
    float _toggleAlphaTime = SimpleButtonAnimationParameters::UnPressTime;
    float _toggleOnAlpha = SimpleButtonAnimationParameters::ToggleOnAlpha;
    float _toggleOffAlpha = SimpleButtonAnimationParameters::ToggleOffAlpha;
};

}  // namespace Brantel::Vovezur
