/*
 * Hands out transitions that raise `OnDone` inside `StartTransition`, so a listener must be added
 * before the start. The targets are never touched, yet a transition started without them still
 * goes through the base's warning.
 */
#include "platform/base/describe.h"
#include "ui/navigation/transitions/transition.h"

namespace Brantel::Vovezur {

namespace {

class InstantTransition : public Transition {
    void DoTransition(AnimationTargets& /*targets*/) override { NotifyOnDone(); }
};

class InstantShowTransition final : public InstantTransition {};
class InstantHideTransition final : public InstantTransition {};

}  // namespace

/// No animation in either direction.
class InstantTransitionConfig final : public TransitionConfig {
public:
    Shared<Transition> GetShowTransition() const override { return MakeShared<InstantShowTransition>(); }
    Shared<Transition> GetHideTransition() const override { return MakeShared<InstantHideTransition>(); }
};

DESCRIBE(InstantTransitionConfig) {}

}  // namespace Brantel::Vovezur
