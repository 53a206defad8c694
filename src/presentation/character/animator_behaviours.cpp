/*
 * Lets animator states write bool parameters and shared flags, and changes a character's
 * animations by layer weight or by controller. State callbacks pass over a layer without weight,
 * so that a silent layer changes nothing. Weight requests are stored by layer and eased frame by
 * frame until they snap to their target. An override set sends its weights through that easing
 * component when the animator has one, and otherwise writes them directly.
 */
#include "presentation/character/animator_behaviours.h"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>

#include "core/random/brantel_random.h"
#include "core/variables/variable_provider.h"
#include "platform/animation/animator.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(StateMachineMessage, OnStateEnter, OnStateExit);
DESCRIBE_ENUM(AnimatorParameterCondition::AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual);
DESCRIBE_ENUM(AnimationOverrideMode, None, OverrideController, SetLayerWeight);

DESCRIBE(AnimatorParameterCondition) {
    FIELD(ParameterName);
    FIELD(Condition);
    FIELD(Value);
}

DESCRIBE(ConditionalParameterModifier) {
    FIELD(_condition);
    FIELD(_targetParameter);
    FIELD(_mode);
}

DESCRIBE(AnimatorBoolSetter) {
    FIELD(_message);
    FIELD(_variableId);
    FIELD(_value);
}

DESCRIBE(SmoothLayerWeightSetter) {
    FIELD(_smoothTime);
    FIELD(_snappingThreshold);
}

DESCRIBE(AnimationOverrideSet) {
    FIELD(OverrideMode);
    FIELD(OverrideController);
    FIELD(LayerIndex);
}

namespace {

/// The engine's test of floats that are nearly equal.
bool Approximately(float a, float b) {
    // The tolerance grows with the larger operand and has a floor of about 9.5e-7 for values near
    // 0. At 1000 it is 0.001, so 1000 and 1000.0005 count as equal.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1.1920929e-7f * 8.0f);
}

}  // namespace

bool IsLayerActive(const Animator& animator, int layer) {
    return layer == 0 || animator.LayerWeight(layer) > 0.0f;
}

// --- Conditions ---

bool AnimatorParameterCondition::TestCondition(float value) const {
    switch (Condition) {
        case AnimatorConditionMode::Greater:
            return value > Value;
        case AnimatorConditionMode::Less:
            return value < Value;
        case AnimatorConditionMode::Equals:
            return Approximately(value, Value);
        case AnimatorConditionMode::NotEqual:
            return !Approximately(value, Value);
        // If and IfNot end up here: they have no meaning for a number.
        default:
            return false;
    }
}

bool AnimatorParameterCondition::TestCondition(bool value) const {
    switch (Condition) {
        case AnimatorConditionMode::If:
            return value;
        case AnimatorConditionMode::IfNot:
            return !value;
        default:
            return false;
    }
}

// The parameter's own type picks the overload, so Condition has to suit it. A name that the
// animator lacks gives false, even for IfNot and NotEqual.
bool AnimatorParameterCondition::IsTrue(const Animator& animator) const {
    for (const AnimatorParameter& parameter : animator.Parameters()) {
        if (parameter.Name != ParameterName) continue;
        switch (parameter.Type) {
            case AnimatorParameterType::Int:
                // Without the cast an int would fit the float and bool overloads equally well, and
                // the call would not compile.
                return TestCondition(static_cast<float>(animator.GetInteger(parameter.Id)));
            case AnimatorParameterType::Float:
                return TestCondition(animator.GetFloat(parameter.Id));
            case AnimatorParameterType::Bool:
                return TestCondition(animator.GetBool(parameter.Id));
            case AnimatorParameterType::Trigger:
                return false;
        }
    }
    return false;
}

// Writes false as well as true, so each check overwrites what an earlier one left.
void ConditionalParameterModifier::CheckCondition(Animator& animator) const {
    animator.SetBool(_targetParameter, _condition.IsTrue(animator));
}

void ConditionalParameterModifier::OnMachineEnter(Animator& animator, int /*layer*/) {
    if (_mode == ParameterSetMode::OnStateMachineEnter) CheckCondition(animator);
}

void ConditionalParameterModifier::OnStateEnter(Animator& animator, const AnimatorStateInfo& /*state*/, int layer) {
    if (_mode == ParameterSetMode::OnStateEnter && animator.LayerWeight(layer) > 0.0f) CheckCondition(animator);
}

void ConditionalParameterModifier::OnStateExit(Animator& animator, const AnimatorStateInfo& /*state*/, int layer) {
    if (_mode == ParameterSetMode::OnStateExit && animator.LayerWeight(layer) > 0.0f) CheckCondition(animator);
}

void AnimatorBoolSetter::OnCreated() {
    // Looked up once; both callbacks below use this pointer, so creation has to come before them.
    _variable = VariableProvider::GetBool(_variableId);
}

// Only the one chosen message writes, and the opposite one does not restore the old value.
void AnimatorBoolSetter::OnStateEnter(Animator& animator, const AnimatorStateInfo& /*state*/, int layer) {
    if (_message == StateMachineMessage::OnStateEnter && IsLayerActive(animator, layer)) TrySetValue(_variable, _value);
}

void AnimatorBoolSetter::OnStateExit(Animator& animator, const AnimatorStateInfo& /*state*/, int layer) {
    if (_message == StateMachineMessage::OnStateExit && IsLayerActive(animator, layer)) TrySetValue(_variable, _value);
}

// --- Layer weights ---

void SmoothLayerWeightSetter::OnCreated() {
    _animator = GetComponent<Animator>();
}

void SmoothLayerWeightSetter::SetWeight(int layer, float weight, float duration) {
    if (!_animator) _animator = GetComponent<Animator>();
    const auto found = _weights.find(layer);
    // A layer already on its way is retargeted in place, so the latest request wins.
    if (found != _weights.end()) {
        found->second.Target = weight;
        found->second.Duration = duration;
        return;
    }
    // The easing starts at the layer's present weight, or at 0 without an animator.
    SmoothFloat entry(_animator ? _animator->LayerWeight(layer) : 0.0f);
    entry.Target = weight;
    entry.Duration = duration;
    _weights.emplace(layer, entry);
}

void SmoothLayerWeightSetter::OnUpdate() {
    if (!_animator) return;
    for (auto& [layer, entry] : _weights) {
        // A weight that others changed meanwhile is honoured.
        entry.Value = _animator->LayerWeight(layer);
        // Snaps and ends within the threshold: with 0.1 and a target of 1, a weight of 0.92
        // becomes 1 at once, while 0.85 is eased on. The comparison is strict, so a threshold of 0
        // would never end the entry.
        if (std::abs(entry.Target - entry.Value) < _snappingThreshold) {
            _animator->SetLayerWeight(layer, entry.Target);
            // Erased after the loop, since erasing here would invalidate the iterator that the
            // loop stands on.
            _finishedTransitions.push_back(layer);
            continue;
        }
        const float before = entry.Value;
        entry.Update();
        // A NaN would be written to the animator, read back next frame and never come within the
        // threshold.
        if (std::isnan(entry.Value)) entry.Value = before;
        _animator->SetLayerWeight(layer, entry.Value);
    }
    for (const int layer : _finishedTransitions) {
        _weights.erase(layer);
    }
    _finishedTransitions.clear();
}

// --- Override sets ---

void AnimationOverrideSet::SetLayer(Animator& animator, float weight) {
    // Searched for until found, then kept, so one set should serve one animator.
    if (!_layerSetter) _layerSetter = animator.GetComponent<SmoothLayerWeightSetter>();
    if (_layerSetter) {
        _layerSetter->SetWeight(LayerIndex, weight);
    } else {
        animator.SetLayerWeight(LayerIndex, weight);
    }
}

void AnimationOverrideSet::ApplyOverride(Animator& animator, const Shared<AnimatorController>& /*defaultController*/) {
    switch (OverrideMode) {
        case AnimationOverrideMode::SetLayerWeight:
            SetLayer(animator, 1.0f);
            break;
        case AnimationOverrideMode::OverrideController:
            SetAnimatorController(animator, OverrideController);
            break;
        case AnimationOverrideMode::None:
            break;
    }
}

// The set does not remember what it replaced: the caller passes the controller to return to, and a
// null one leaves the override in place.
void AnimationOverrideSet::RemoveOverride(Animator& animator, const Shared<AnimatorController>& defaultController) {
    switch (OverrideMode) {
        case AnimationOverrideMode::SetLayerWeight:
            SetLayer(animator, 0.0f);
            break;
        case AnimationOverrideMode::OverrideController:
            SetAnimatorController(animator, defaultController);
            break;
        case AnimationOverrideMode::None:
            break;
    }
}

bool AnimationOverrideSet::IsApplied(const Animator& animator) const {
    if (OverrideMode == AnimationOverrideMode::OverrideController) return animator.Controller() == OverrideController;
    // True as soon as the weight is above 0, so an eased layer counts as applied while still
    // rising, say at 0.2, and until it is back at 0.
    return animator.LayerWeight(LayerIndex) > 0.0f;
}

void AnimationOverrideSet::SetAnimatorController(Animator& animator, const Shared<AnimatorController>& controller) {
    if (!controller) return;
    // Read before the switch, after which the animator would report on the new controller.
    const AnimatorStateInfo state = animator.CurrentState(0);
    animator.SetController(controller);
    // The count is the new controller's. Each of its layers is sent to the state name and time
    // that layer 0 had.
    for (int layer = 0; layer < animator.LayerCount(); ++layer) {
        animator.Play(state.Name, layer, state.NormalizedTime);
    }
}

}  // namespace Brantel::Vovezur
