#include "platform/base/describe.h"
#include "ui/navigation/transitions/transition.h"

namespace Brantel::Vovezur {

namespace {

class InstantTransition final : public Transition {
    void DoTransition(AnimationTargets& /*targets*/) override { NotifyOnDone(); }
};

}  // namespace

/// No animation in either direction.
class InstantTransitionConfig final : public TransitionConfig {
public:
    Shared<Transition> GetShowTransition() const override { return MakeShared<InstantTransition>(); }
    Shared<Transition> GetHideTransition() const override { return MakeShared<InstantTransition>(); }
};

DESCRIBE(InstantTransitionConfig) {}

}  // namespace Brantel::Vovezur
