#pragma once

#include <string>

#include "core/variables/variable_provider.h"
#include "platform/animation/animator_behaviour.h"
#include "platform/base/described.h"

// Behaviours by which an animator's content varies itself: each writes one parameter.

namespace Brantel {

/// When a behaviour acts.
enum class ParameterSetMode { OnStateMachineEnter, OnStateEnter, OnStateExit };

namespace StateMachineBehaviourUtility {
/// Whether the layer shows at all.
bool IsLayerActive(const Animator& animator, int layer);
}  // namespace StateMachineBehaviourUtility

/// Sets a trigger once its state has played for a random while, counted in play-throughs.
class WaitAndTrigger : public AnimatorBehaviour {
public:
    /// Draws a new wait, whatever the mode.
    void SetWaitTime();

    void OnMachineEnter(Animator& animator, int layer) override;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    DESCRIBED(WaitAndTrigger);

    float _minWaitTime = 0.0f;
    float _maxWaitTime = 0.0f;
    std::string _triggerName;
    ParameterSetMode _mode = ParameterSetMode::OnStateEnter;

    float _waitTime = 0.0f;
    bool _triggered = false;
};

/// Draws a float when its machine is entered and when its state is left.
class SetRandomFloatParameterBehaviour : public AnimatorBehaviour {
public:
    void OnMachineEnter(Animator& animator, int /*layer*/) override { Draw(animator); }
    void OnStateExit(Animator& animator, const AnimatorStateInfo& /*state*/, int /*layer*/) override { Draw(animator); }

private:
    DESCRIBED(SetRandomFloatParameterBehaviour);

    void Draw(Animator& animator) const;

    std::string _parameterName;
    float _minimum = 0.0f;
    float _maximum = 1.0f;
};

/// The base of the behaviours that draw an integer. Both ends of the range are included.
class RandomIntParameterBehaviour : public AnimatorBehaviour {
protected:
    void Draw(Animator& animator);

private:
    DESCRIBED(RandomIntParameterBehaviour);

    std::string _parameterName;
    int _minimum = 0;
    int _maximum = 1;

    int _randomValue = 0;
};

/// Draws when its machine is entered.
class SetRandomIntParameterBehaviour : public RandomIntParameterBehaviour {
public:
    void OnMachineEnter(Animator& animator, int /*layer*/) override { Draw(animator); }
};

/// Draws whenever its state has played for another `_cooldown` seconds, counted over all visits.
class SetLoopRandomIntParameterBehaviour : public RandomIntParameterBehaviour {
public:
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    DESCRIBED(SetLoopRandomIntParameterBehaviour);

    float _cooldown = 3.0f;

    float _timer = 0.0f;
};

/// Copies a shared integer into a parameter when its state is entered on a layer that shows.
class VariableAnimationSelector : public AnimatorBehaviour {
public:
    void OnCreated() override { _variable = VariableProvider::GetInt(_variableId); }
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    DESCRIBED(VariableAnimationSelector);

    std::string _selectionParameter;
    IntVariableId _variableId = IntVariableId::None;

    GlobalInt* _variable = nullptr;
};

}  // namespace Brantel
