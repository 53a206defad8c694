#pragma once

#include <deque>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/base/shared.h"
#include "platform/canvas/ui_component.h"

namespace Brantel::Vovezur {

class SimpleBaseAnimator;
class TweenHandler;

enum class SimpleAnimatorParameter {
    Default,
    Pressed,
    ReleasedNoClick,
    ReleaseAndClick,
    InteractionChanged,
    ToggledOn,
    ToggledOff,
    Disabled,
    Activated,
};

/// Plays its tweens on entry, and when they are done moves on to its `Default` successor, if it has one.
class SimpleAnimationState : public Object {
public:
    using Transition = std::pair<SimpleAnimatorParameter, SimpleAnimationState*>;

    /// The handler may be null.
    SimpleAnimationState(SimpleBaseAnimator& animator, Shared<TweenHandler> tweenHandler)
        : _animator(animator), _tweenHandler(std::move(tweenHandler)) {}

    /// A parameter has one successor: a second one for it is ignored.
    void AddTransition(SimpleAnimationState& otherState, SimpleAnimatorParameter parameter);
    void AddTransitions(std::initializer_list<Transition> transitions);
    /// The successor, or null.
    SimpleAnimationState* GetState(SimpleAnimatorParameter parameter) const;
    void OnStateEnter(bool animate);
    void OnStateExit();

private:
    void ExecuteDefault();

    SimpleBaseAnimator& _animator;
    Shared<TweenHandler> _tweenHandler;
    std::vector<Transition> _transitions;
};

/// A small state machine that turns a control's flags into tweens.
class SimpleBaseAnimator : public UiComponent {
public:
    /// Builds the states. The control calls it once, when it is created.
    virtual void Initialize() = 0;
    /// Follows the transition that the flags ask for, if the current state has it.
    virtual void UpdateState();
    void SetState(SimpleAnimationState& state, bool animate);

protected:
    virtual SimpleAnimationState* GetNextState() = 0;
    SimpleAnimationState* AddState(Shared<TweenHandler> tweenHandler);

    /// Before its control, which has the last word on the look.
    int ExecutionOrder() const override { return -1; }
    void OnEnabled() override;
    void OnDisabled() override;

    /// Entered whenever the animator is enabled; may be null.
    SimpleAnimationState* _defaultState = nullptr;
    SimpleAnimationState* _currentState = nullptr;

private:
    std::deque<SimpleAnimationState> _states;
};

}  // namespace Brantel::Vovezur
