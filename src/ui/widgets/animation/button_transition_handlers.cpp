/*
 * Turns a button transition into one tween of scale, colour or alpha, wrapped in a handler that is
 * ready to start. An animator or a compose handler calls GetTransition, which asks the subclass's
 * MakeTween for a tween made from the described fields and then ties it to the animation targets.
 * A transition that the property does not react to gives null from both methods, so callers must
 * accept null.
 */
#include "ui/widgets/animation/button_transition_handlers.h"

#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "ui/widgets/animation/animation_targets.h"
#include "ui/widgets/tweens/property_tweens.h"

namespace Brantel::Vovezur {

DESCRIBE(ButtonTransitionHandler) {}

DESCRIBE(ButtonPropertyTransitionHandler) {
    FIELD(_animationTargets);
}

DESCRIBE(ButtonScaleTransitionHandler) {
    FIELD(_pressTime);
    FIELD(_unPressTime);
    FIELD(_startingScale);
    FIELD(_unpressNoClickStartScale);
    FIELD(_endScale);
    FIELD(_endScaleToggleOff);
}

DESCRIBE(ButtonColorTransitionHandler) {
    FIELD(_applyDisabledTint);
    FIELD(_startPressColor);
    FIELD(_endPressColor);
    FIELD(_pressTime);
    FIELD(_toggleOnColor);
    FIELD(_toggleOffColor);
}

DESCRIBE(ButtonAlphaTransitionHandler) {
    FIELD(_toggleAlphaTime);
    FIELD(_toggleOnAlpha);
    FIELD(_toggleOffAlpha);
}

Shared<TweenHandler> ButtonPropertyTransitionHandler::GetTransition(ButtonTransition transition) const {
    const Shared<SimpleTween> tween = MakeTween(transition);
    // SimpleAnimationState takes null as a state without tweens, and
    // ButtonComposeTransitionHandler skips it.
    if (!tween) return nullptr;
    const auto handler = MakeShared<TweenHandler>();
    handler->AddTweens({tween});
    // Each part hands over its own targets here. ButtonComposeTransitionHandler only gathers the
    // tweens and makes no such call itself.
    handler->Initialize(_animationTargets);
    return handler;
}

Shared<SimpleTween> ButtonScaleTransitionHandler::MakeTween(ButtonTransition transition) const {
    switch (transition) {
        case ButtonTransition::Press:
        // An off toggle rests at the pressed scale. With the defaults, ToggleOff goes from 1.0 to
        // 0.94, ToggleOffPress from there to 0.9, and ToggleOn from 0.94 back to 1.0.
        case ButtonTransition::ToggleOff:
            return MakeShared<ScaleTween>(_pressTime, _startingScale, _endScale, Ease::InCubic);
        case ButtonTransition::UnpressNoClick:
            return MakeShared<ScaleTween>(_unPressTime, _unpressNoClickStartScale, _startingScale, Ease::InOutExpo);
        case ButtonTransition::UnpressClick:
            return MakeShared<ScaleTween>(_unPressTime, _endScale, _startingScale);
        case ButtonTransition::ToggleOffPress:
            return MakeShared<ScaleTween>(_pressTime, _endScale, _endScaleToggleOff, Ease::InCubic);
        case ButtonTransition::ToggleOn:
            return MakeShared<ScaleTween>(_pressTime, _endScale, _startingScale, Ease::InCubic);
        // Activated and Disabled leave the scale alone, so SimpleButtonAnimator first returns a
        // pressed button to its released state when it is disabled.
        default:
            return nullptr;
    }
}

Shared<SimpleTween> ButtonColorTransitionHandler::MakeTween(ButtonTransition transition) const {
    switch (transition) {
        case ButtonTransition::Disabled:
            if (!_applyDisabledTint) return nullptr;
            return MakeShared<ColorTween>(0.0f, _startPressColor, _toggleOffColor);
        case ButtonTransition::Press:
        case ButtonTransition::ToggleOffPress:
            return MakeShared<ColorTween>(_pressTime, _startPressColor, _endPressColor);
        case ButtonTransition::UnpressNoClick:
        case ButtonTransition::UnpressClick:
            // A release runs the press colours backwards in the same time, as this handler has no
            // separate release time.
            return MakeShared<ColorTween>(_pressTime, _endPressColor, _startPressColor);
        case ButtonTransition::ToggleOff:
            return MakeShared<ColorTween>(_pressTime, _toggleOnColor, _toggleOffColor);
        case ButtonTransition::ToggleOn:
            return MakeShared<ColorTween>(_pressTime, _toggleOffColor, _toggleOnColor);
        default:
            return nullptr;
    }
}

Shared<SimpleTween> ButtonAlphaTransitionHandler::MakeTween(ButtonTransition transition) const {
    switch (transition) {
        case ButtonTransition::ToggleOff:
            return MakeShared<AlphaTween>(_toggleAlphaTime, _toggleOnAlpha, _toggleOffAlpha);
        case ButtonTransition::ToggleOn:
            return MakeShared<AlphaTween>(_toggleAlphaTime, _toggleOffAlpha, _toggleOnAlpha);
        // SimpleButtonAnimator asks for no toggle transition, so a plain button gets only null
        // from this handler.
        default:
            return nullptr;
    }
}

}  // namespace Brantel::Vovezur
