#pragma once

#include <string>

#include "platform/animation/animator_behaviour.h"
#include "platform/scene/callback_list.h"
#include "platform/scene/component.h"

namespace Brantel {

class BrantelRandom;

}  // namespace Brantel

namespace Brantel::Vovezur {

enum class ParameterSetMode { OnStateMachineEnter, OnStateEnter, OnStateExit };

/// Chooses a variant and writes its index to an int or float parameter.
class BaseAnimatorRandomizer : public AnimatorBehaviour {
public:
    void SetParameter(Animator& animator);
    /// The selection parameter back to 0.
    virtual void Reset(Animator& animator);
    int GetRandomAnimation();
    virtual int GetRandomAnimation(BrantelRandom* random) = 0;
    static AnimatorParameterType GetParameterType(const Animator& animator, const std::string& name);

protected:
    DESCRIBED(BaseAnimatorRandomizer);

    std::string _selectionParameter;
};

/// A uniform choice among a number of variants.
class AnimatorRandomizer : public BaseAnimatorRandomizer {
public:
    int GetRandomAnimation(BrantelRandom* random) override;
    void OnMachineEnter(Animator& animator, int layer) override;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    DESCRIBED(AnimatorRandomizer);

    int _options = 0;
    ParameterSetMode _mode = ParameterSetMode::OnStateEnter;
};

}  // namespace Brantel::Vovezur
