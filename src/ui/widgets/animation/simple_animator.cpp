/*
 * Runs a state machine whose states play tweens. UpdateState asks the subclass for a successor,
 * and the end of a state's tweens leads to another through ExecuteDefault; both go through
 * SetState, which leaves the old state before it enters the new one.
 */
#include "ui/widgets/animation/simple_animator.h"

#include <algorithm>

#include "platform/base/describe.h"
#include "ui/widgets/tweens/simple_tween.h"

namespace Brantel::Vovezur {

DESCRIBE(SimpleBaseAnimator) {}

void SimpleAnimationState::AddTransition(SimpleAnimationState& otherState, SimpleAnimatorParameter parameter) {
    if (GetState(parameter) == nullptr) _transitions.emplace_back(parameter, &otherState);
}

void SimpleAnimationState::AddTransitions(std::initializer_list<Transition> transitions) {
    for (const auto& [parameter, otherState] : transitions) {
        AddTransition(*otherState, parameter);
    }
}

SimpleAnimationState* SimpleAnimationState::GetState(SimpleAnimatorParameter parameter) const {
    const auto found = std::ranges::find(_transitions, parameter, &Transition::first);
    return found == _transitions.end() ? nullptr : found->second;
}

void SimpleAnimationState::OnStateEnter(bool animate) {
    if (!_tweenHandler) return;
    // Added before the start, so that a transition that ends within StartTransition is still
    // noticed.
    _tweenHandler->OnDone.Add(this, &SimpleAnimationState::ExecuteDefault);
    _tweenHandler->StartTransition(animate);
}

void SimpleAnimationState::OnStateExit() {
    if (!_tweenHandler) return;
    // Removed before the stop, so that stopping cannot lead on to the `Default` successor.
    _tweenHandler->OnDone.Remove(this, &SimpleAnimationState::ExecuteDefault);
    _tweenHandler->StopTransition();
}

void SimpleAnimationState::ExecuteDefault() {
    if (SimpleAnimationState* next = GetState(SimpleAnimatorParameter::Default)) _animator.SetState(*next, true);
}

void SimpleBaseAnimator::UpdateState() {
    if (_currentState == nullptr) return;
    if (SimpleAnimationState* next = GetNextState()) SetState(*next, true);
}

void SimpleBaseAnimator::SetState(SimpleAnimationState& state, bool animate) {
    if (_currentState != nullptr) _currentState->OnStateExit();
    // Set before entry, because ExecuteDefault may call SetState again during it.
    _currentState = &state;
    state.OnStateEnter(animate);
}

SimpleAnimationState* SimpleBaseAnimator::AddState(Shared<TweenHandler> tweenHandler) {
    // Successors are held as pointers; a deque keeps its elements in place when it grows at the
    // end.
    return &_states.emplace_back(*this, std::move(tweenHandler));
}

void SimpleBaseAnimator::OnEnabled() {
    if (_defaultState != nullptr) SetState(*_defaultState, false);
}

void SimpleBaseAnimator::OnDisabled() {
    if (_currentState != nullptr) _currentState->OnStateExit();
}

}  // namespace Brantel::Vovezur
