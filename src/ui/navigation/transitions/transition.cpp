/*
 * Decides whether a started transition runs its own animation or, lacking targets, reports a
 * warning to both the log and the diagnostics and ends on the spot.
 */
#include "ui/navigation/transitions/transition.h"

#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "ui/ui_log.h"
#include "ui/widgets/animation/animation_targets.h"

namespace Brantel::Vovezur {

DESCRIBE(TransitionConfig) {}

void Transition::StartTransition() {
    if (_animationTargets) return DoTransition(*_animationTargets);
    constexpr std::string_view kWarning = "Trying to start transition without target";
    UiLog().Warning(kWarning);
    Diagnostics::Warning(kWarning);
    // Kept last: a listener may destroy this object, so no member may be used after it.
    NotifyOnDone();
}

}  // namespace Brantel::Vovezur
