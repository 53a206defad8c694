#include "ui/widgets/animation/simple_button_animator.h"

#include <utility>

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "ui/widgets/animation/button_transition_handlers.h"
#include "ui/widgets/tweens/simple_tween.h"

namespace Brantel::Vovezur {

using enum SimpleAnimatorParameter;

DESCRIBE(SimpleButtonAnimator) {
    FIELD(_transitionHandler, OptionalReference());
}

DESCRIBE(SimpleToggleButtonAnimator) {}

SimpleAnimationState* SimpleButtonAnimator::AddStateFor(ButtonTransition transition) {
    return AddState(_transitionHandler ? _transitionHandler->GetTransition(transition) : nullptr);
}

void SimpleButtonAnimator::Initialize() {
    SimpleAnimationState* idle = AddState(nullptr);
    SimpleAnimationState* disabled = AddStateFor(ButtonTransition::Disabled);
    SimpleAnimationState* pressed = AddStateFor(ButtonTransition::Press);
    SimpleAnimationState* released = AddStateFor(ButtonTransition::UnpressNoClick);
    SimpleAnimationState* clicked = AddStateFor(ButtonTransition::UnpressClick);
    SimpleAnimationState* activated = AddStateFor(ButtonTransition::Activated);

    idle->AddTransitions({{Pressed, pressed}, {Disabled, disabled}});
    disabled->AddTransitions({{ReleasedNoClick, released}, {Activated, activated}});
    pressed->AddTransitions(
        {{ReleasedNoClick, released}, {ReleaseAndClick, clicked}, {InteractionChanged, idle}, {Disabled, disabled}});
    for (SimpleAnimationState* state : {activated, released}) {
        state->AddTransitions({{Default, idle}, {Pressed, pressed}, {Disabled, disabled}});
    }
    // A click that disables its own button runs before the release is shown, so pressed leads to disabled. A button
    // disabled later, while its release plays, ends that release idle and takes its disabled look at its next update.
    clicked->AddTransitions({{Default, idle}, {Pressed, pressed}});
    // A button that was enabled while hidden comes back in the default state, and idles from there; without these it
    // would keep its disabled face (a sprite that only the activated transition gives back) for as long as it is shown.
    released->AddTransitions({{Activated, activated}});
    idle->AddTransitions({{Activated, activated}});

    _pressedState = pressed;
    _defaultState = released;
    _currentState = idle;
}

void SimpleButtonAnimator::UpdateState() {
    // A button that its own click disables must not stay pressed in: no disabled transition gives back the scale of
    // the press, so the button would keep it for as long as it is disabled, and after that until its next press.
    if (IsDisabled && _currentState == _pressedState && _pressedState != nullptr) SetState(*_defaultState, false);
    SimpleBaseAnimator::UpdateState();
}

SimpleAnimationState* SimpleButtonAnimator::GetNextState() {
    return _currentState->GetState(TakeParameter());
}

SimpleAnimatorParameter SimpleButtonAnimator::TakeParameter() {
    if (std::exchange(IsActivated, false)) return Activated;
    if (IsDisabled) return Disabled;
    if (IsPressed) return Pressed;
    if (IsPointerOnTop) return ReleaseAndClick;
    return InteractionChange ? InteractionChanged : ReleasedNoClick;
}

void SimpleToggleButtonAnimator::Initialize() {
    SimpleAnimationState* off = AddStateFor(ButtonTransition::ToggleOff);
    SimpleAnimationState* pressedOff = AddStateFor(ButtonTransition::ToggleOffPress);
    SimpleAnimationState* on = AddStateFor(ButtonTransition::ToggleOn);
    SimpleAnimationState* pressedOn = AddStateFor(ButtonTransition::Press);

    off->AddTransitions({{Pressed, pressedOff}, {ToggledOn, on}});
    pressedOff->AddTransitions({{ReleasedNoClick, off}, {ToggledOn, on}});
    on->AddTransitions({{Pressed, pressedOn}, {ToggledOff, off}});
    pressedOn->AddTransitions({{ReleasedNoClick, on}, {ToggledOn, on}, {ToggledOff, off}});
    _currentState = on;
}

SimpleAnimationState* SimpleToggleButtonAnimator::GetNextState() {
    if (IsPressed) {
        _wasPressed = true;
        return _currentState->GetState(Pressed);
    }
    if (!IsPointerOnTop) {
        if (InteractionChange) return _currentState->GetState(InteractionChanged);
        // Only a pressed state has this successor; any other goes by the toggle's value. Taken as a release there, it
        // would find no successor and change nothing, and since the flag is spent, the toggle would show its old value
        // until something else made it update.
        SimpleAnimationState* released = _currentState->GetState(ReleasedNoClick);
        if (std::exchange(_wasPressed, false) && released != nullptr) return released;
    }
    return _currentState->GetState(IsToggled ? ToggledOn : ToggledOff);
}

}  // namespace Brantel::Vovezur
