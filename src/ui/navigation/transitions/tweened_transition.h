#pragma once

#include "platform/animation/tween.h"
#include "ui/navigation/transitions/transition.h"

namespace Brantel::Vovezur {

/// A transition that is one sequence of tweens, and is done when that is.
class TweenedTransition : public Transition {
public:
    void StopTransition() override { _sequence.Kill(); }

protected:
    /// Inserts the tweens. Returns false if there is nothing to animate.
    virtual bool AddTweens(AnimationTargets& targets, const TweenSequence& sequence) = 0;

private:
    void DoTransition(AnimationTargets& targets) final {
        _sequence = TweenSequence::Start(this);
        if (AddTweens(targets, _sequence)) {
            _sequence.SetUnscaled().OnComplete([this] { NotifyOnDone(); });
        } else {
            _sequence.Kill();
            NotifyOnDone();
        }
    }

    TweenSequence _sequence;
};

}  // namespace Brantel::Vovezur
