#pragma once

#include "ui/widgets/animation/simple_animator.h"

namespace Brantel::Vovezur {

class ButtonTransitionHandler;
enum class ButtonTransition;

/// The looks of a push button. Its control writes the flags, then calls `UpdateState`.
class SimpleButtonAnimator : public SimpleBaseAnimator {
public:
    void Initialize() override;
    void UpdateState() override;

    /// It has just left the disabled state. The next update clears it.
    bool IsActivated = false;
    bool IsDisabled = false;
    bool IsPressed = false;
    bool IsPointerOnTop = false;
    bool InteractionChange = false;
    bool IsToggled = false;

protected:
    SimpleAnimationState* GetNextState() override;
    SimpleAnimationState* AddStateFor(ButtonTransition transition);

private:
    DESCRIBED(SimpleButtonAnimator);

    SimpleAnimatorParameter TakeParameter();

    Ref<ButtonTransitionHandler> _transitionHandler;
    SimpleAnimationState* _pressedState = nullptr;
};

/// The looks of a two-state button. It starts as on.
class SimpleToggleButtonAnimator final : public SimpleButtonAnimator {
public:
    void Initialize() override;

protected:
    SimpleAnimationState* GetNextState() override;

private:
    bool _wasPressed = false;
};

}  // namespace Brantel::Vovezur
