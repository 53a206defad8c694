#pragma once

#include "platform/animation/animator_behaviour.h"
#include "platform/base/described.h"

namespace Brantel {

/// Steps its animator by a hair when the state that carries it is left, so that the state entered takes effect in
/// the same frame: its transitions are tried and its pose is written at once.
class FinalizeBehaviour : public AnimatorBehaviour {
public:
    static constexpr float kFinalizeSeconds = 0.00001f;

    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    DESCRIBED(FinalizeBehaviour);
};

}  // namespace Brantel
