/*
 * Advances the animator by 0.00001 seconds on leaving a state, whichever state or layer it was.
 */
#include "core/animation/finalize_behaviour.h"

#include "platform/animation/animator.h"
#include "platform/base/describe.h"

namespace Brantel {

DESCRIBE(FinalizeBehaviour) {}

void FinalizeBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo& /*state*/, int /*layer*/) {
    animator.Advance(kFinalizeSeconds);
}

}  // namespace Brantel
