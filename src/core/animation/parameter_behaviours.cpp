/*
 * Implements animator behaviours that write parameters or set triggers as states and machines are
 * entered, updated or left. Random values come from the shared global generator, and each
 * behaviour keeps its own timer or last draw between callbacks. The described fields are the
 * settings; the running state is left out.
 */
#include "core/animation/parameter_behaviours.h"

#include "core/time/vovezur_time.h"
#include "platform/animation/animator.h"
#include "platform/base/describe.h"
#include "platform/base/random.h"

namespace Brantel {

// Layer 0 counts as active whatever its weight.
bool StateMachineBehaviourUtility::IsLayerActive(const Animator& animator, int layer) {
    return layer == 0 || animator.LayerWeight(layer) > 0.0f;
}

void WaitAndTrigger::SetWaitTime() {
    _waitTime = GlobalRandom().Range(_minWaitTime, _maxWaitTime);
    // Rearms the trigger; without this it would fire for the first wait only.
    _triggered = false;
}

void WaitAndTrigger::OnMachineEnter(Animator& /*animator*/, int /*layer*/) {
    if (_mode == ParameterSetMode::OnStateMachineEnter) SetWaitTime();
}

void WaitAndTrigger::OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {
    if (_mode == ParameterSetMode::OnStateEnter) SetWaitTime();
}

void WaitAndTrigger::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int /*layer*/) {
    // NormalizedTime counts play-throughs, so a wait of 1.5 fires halfway through the second. In
    // OnStateMachineEnter mode the flag outlasts visits to the state, giving one trigger per
    // machine entry.
    if (_triggered || state.NormalizedTime <= _waitTime) return;
    _triggered = true;
    animator.SetTrigger(_triggerName);
}

void SetRandomFloatParameterBehaviour::Draw(Animator& animator) const {
    animator.SetFloat(_parameterName, GlobalRandom().Range(_minimum, _maximum));
}

void RandomIntParameterBehaviour::Draw(Animator& animator) {
    // The integer range leaves out its upper end, hence the added one: 0 to 1 becomes Range(0, 2).
    // Adding 1.0 makes the sum a double, so it cannot overflow an int.
    _randomValue = GlobalRandom().Range(_minimum, Math::ToInt(_maximum + 1.0));
    animator.SetInteger(_parameterName, _randomValue);
}

void SetLoopRandomIntParameterBehaviour::OnStateUpdate(Animator& animator, const AnimatorStateInfo& /*state*/,
                                                       int /*layer*/) {
    // The timer is tested before this frame is added. With a cooldown of 3 and frames of 0.5 s, it
    // reads 3.0 on the seventh update, which is not enough, and 3.5 on the eighth, which draws.
    if (_timer > _cooldown) {
        _timer = 0.0f;
        Draw(animator);
    }
    _timer += VovezurTime::deltaTime;
}

void VariableAnimationSelector::OnStateEnter(Animator& animator, const AnimatorStateInfo& /*state*/, int layer) {
    if (!StateMachineBehaviourUtility::IsLayerActive(animator, layer)) return;
    const int value = TryGetValue(_variable);
    const AnimatorParameter* parameter = animator.FindParameter(_selectionParameter);
    // A parameter that is not found is written as an integer too; a found one of another type gets
    // the value as a float.
    if (parameter == nullptr || parameter->Type == AnimatorParameterType::Int) {
        animator.SetInteger(_selectionParameter, value);
    } else {
        animator.SetFloat(_selectionParameter, static_cast<float>(value));
    }
}

DESCRIBE_ENUM(ParameterSetMode, OnStateMachineEnter, OnStateEnter, OnStateExit);

DESCRIBE(WaitAndTrigger) {
    FIELD(_minWaitTime);
    FIELD(_maxWaitTime);
    FIELD(_triggerName);
    FIELD(_mode);
}

DESCRIBE(SetRandomFloatParameterBehaviour) {
    FIELD(_parameterName);
    FIELD(_minimum);
    FIELD(_maximum);
}

DESCRIBE(RandomIntParameterBehaviour) {
    FIELD(_parameterName);
    FIELD(_minimum);
    FIELD(_maximum);
}

DESCRIBE(SetRandomIntParameterBehaviour) {}

DESCRIBE(SetLoopRandomIntParameterBehaviour) {
    FIELD(_cooldown);
}

// The variable's pointer is not described, as OnCreated looks it up from _variableId.
DESCRIBE(VariableAnimationSelector) {
    FIELD(_selectionParameter);
    FIELD(_variableId);
}

}  // namespace Brantel
