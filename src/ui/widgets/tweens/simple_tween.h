#pragma once

#include <vector>

#include "platform/animation/tween.h"
#include "platform/base/event.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

class AnimationTargets;

/// Animates one property of a panel's targets, in unscaled time. It is made once and started again and again.
class SimpleTween : public Object {
public:
    virtual void Initialize(Ref<AnimationTargets> targets) { _animationTargets = targets; }
    /// Does nothing without targets.
    void StartTransition(bool animate);
    /// Without reporting that it is done.
    virtual void StopTransition() { _currentTween.Kill(); }

    Event<SimpleTween*> OnDone;

protected:
    virtual void DoTransition(AnimationTargets& targets, bool animate) = 0;
    virtual void NotifyOnDoneOnce();
    void NotifyOnDone() { OnDone(this); }
    /// Makes `tween` the current one, whose completion is reported.
    Tween Run(const Tween& tween, Ease ease);

private:
    Ref<AnimationTargets> _animationTargets;
    Tween _currentTween;
};

/// Runs a group of tweens together.
class TweenHandler : public Object {
public:
    void AddTweens(const std::vector<Shared<SimpleTween>>& tweens);
    const std::vector<Shared<SimpleTween>>& GetTweens() const { return _tweens; }
    void Initialize(Ref<AnimationTargets> targets);
    void StartTransition(bool animate);
    void StopTransition();

    /// The last tween has finished. A handler without tweens never raises it.
    Event<> OnDone;

private:
    void OnTweenDone(SimpleTween* tween);

    std::vector<Shared<SimpleTween>> _tweens;
    std::vector<SimpleTween*> _activeTweens;
};

}  // namespace Brantel::Vovezur
