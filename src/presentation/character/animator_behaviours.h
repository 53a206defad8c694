#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/maths/smooth_values.h"
#include "core/variables/variable_ids.h"
#include "platform/animation/animator_behaviour.h"
#include "platform/base/shared.h"
#include "platform/scene/callback_list.h"
#include "platform/scene/component.h"
#include "presentation/character/animator_randomizer.h"

namespace Brantel {

class AnimatorController;
class AnimatorOverrideController;
template <class T>
class GlobalVariable;

}  // namespace Brantel

namespace Brantel::Vovezur {

/// Whether a layer's states count now: the first always does, the others while they weigh anything.
bool IsLayerActive(const Animator& animator, int layer);
enum class StateMachineMessage { OnStateEnter, OnStateExit };

struct AnimatorParameterCondition {
    enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

    std::string ParameterName;
    AnimatorConditionMode Condition = AnimatorConditionMode::If;
    float Value = 0.0f;

    bool IsTrue(const Animator& animator) const;
    bool TestCondition(float value) const;
    bool TestCondition(bool value) const;
};

/// Sets a bool parameter to whether a condition on another holds.
class ConditionalParameterModifier : public AnimatorBehaviour {
public:
    void CheckCondition(Animator& animator) const;
    void OnMachineEnter(Animator& animator, int layer) override;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    DESCRIBED(ConditionalParameterModifier);

    AnimatorParameterCondition _condition;
    std::string _targetParameter;
    ParameterSetMode _mode = ParameterSetMode::OnStateExit;
};

/// Sets a shared game flag when a state is entered or left.
class AnimatorBoolSetter : public AnimatorBehaviour {
public:
    void OnCreated() override;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    DESCRIBED(AnimatorBoolSetter);

    StateMachineMessage _message = StateMachineMessage::OnStateEnter;
    BoolVariableId _variableId = BoolVariableId::None;
    bool _value = false;
    GlobalVariable<bool>* _variable = nullptr;
};

/// Eases layer weights of the animator beside it toward their targets.
class SmoothLayerWeightSetter : public Component {
public:
    void SetWeight(int layer, float weight) { SetWeight(layer, weight, _smoothTime); }
    /// Takes effect from the next frame on.
    void SetWeight(int layer, float weight, float duration);
    bool IsMoving(int layer) const { return _weights.contains(layer); }

private:
    DESCRIBED(SmoothLayerWeightSetter);

    void OnCreated() override;
    void OnUpdate() override;

    float _smoothTime = 0.1f;
    float _snappingThreshold = 0.1f;
    std::map<int, SmoothFloat> _weights;
    Ref<Animator> _animator;
    std::vector<int> _finishedTransitions;
};

enum class AnimationOverrideMode { None, OverrideController, SetLayerWeight };

/// Swaps a whole set of animations while a power is on: by another controller, or by a layer's weight.
struct AnimationOverrideSet {
    AnimationOverrideMode OverrideMode = AnimationOverrideMode::None;
    Shared<AnimatorController> OverrideController;
    int LayerIndex = 0;

    void ApplyOverride(Animator& animator, const Shared<AnimatorController>& defaultController);
    void RemoveOverride(Animator& animator, const Shared<AnimatorController>& defaultController);
    bool IsApplied(const Animator& animator) const;
    /// Keeps the present state and its time across the switch.
    static void SetAnimatorController(Animator& animator, const Shared<AnimatorController>& controller);

private:
    void SetLayer(Animator& animator, float weight);

    Ref<SmoothLayerWeightSetter> _layerSetter;
};

}  // namespace Brantel::Vovezur
