#pragma once

#include "platform/assets/asset.h"
#include "platform/base/event.h"

namespace Brantel::Vovezur {

class AnimationTargets;

/// Animates one slice in or out, once, in unscaled time.
class Transition : public Object {
public:
    /// Raised once, perhaps inside `StartTransition`. A listener may destroy the transition.
    Event<> OnDone;

    virtual void Initialize(Ref<AnimationTargets> animationTargets) { _animationTargets = animationTargets; }
    /// With nothing to animate it is done at once, as the navigation that waits for it would otherwise never finish.
    void StartTransition();
    /// Leaves the panels where they are. Only some kinds can be stopped.
    virtual void StopTransition() {}

protected:
    virtual void DoTransition(AnimationTargets& targets) = 0;
    void NotifyOnDone() { OnDone(); }

private:
    Ref<AnimationTargets> _animationTargets;
};

/// An authored kind of transition, which hands out a new one for each use.
class TransitionConfig : public ConfigAsset {
public:
    virtual Shared<Transition> GetShowTransition() const = 0;
    virtual Shared<Transition> GetHideTransition() const = 0;
};

}  // namespace Brantel::Vovezur
