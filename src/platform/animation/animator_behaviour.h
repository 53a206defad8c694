#pragma once

#include "platform/animation/animator_types.h"
#include "platform/base/object.h"

namespace Brantel {

class Animator;

/// Code that content attaches to a state, or to a sub-machine and so to all states in it. Each animator has instances
/// of its own, made from the described fields. The hooks run in the animator's step, also on a layer of weight 0.
class AnimatorBehaviour : public Object {
public:
    /// Once, when an animator has made the instance and filled its fields.
    virtual void OnCreated() {}
    /// The sub-machine that it sits on, or that directly holds its state, is being entered; which state comes first is
    /// decided afterwards.
    virtual void OnMachineEnter(Animator& /*animator*/, int /*layer*/) {}
    /// At the start of the fade into the state.
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    /// At the end of the fade out of the state, or when that is interrupted. Not when the object is deactivated.
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

}  // namespace Brantel
