/*
 * Scales the default target of a view, and on show also fades it. The config creates a transition
 * for each use; the tweened base calls `AddTweens` when it starts and reports the end once the
 * sequence completes. Showing reads the config, while hiding gets only a length.
 */
#include "platform/animation/tweens.h"
#include "platform/base/describe.h"
#include "platform/canvas/rect_transform.h"
#include "ui/navigation/transitions/tweened_transition.h"
#include "ui/widgets/animation/animation_targets.h"
#include "ui/widgets/animation/propagators.h"

namespace Brantel::Vovezur {

/// Grows the default panel and fades it in; shrinks it away.
class ScaleTransitionConfig final : public TransitionConfig {
public:
    Shared<Transition> GetShowTransition() const override;
    Shared<Transition> GetHideTransition() const override;

private:
    DESCRIBED(ScaleTransitionConfig);
    // The show transition reads the private fields below directly. The hide transition is given
    // its one value and needs no access.
    friend class ScaleShowTransition;

    float _scaleTime = 1;
    float _alphaTime = 1;
    float _startingScale = 0;
    float _startingAlpha = 0;
    // Shapes both the growth and the fade of the show; the hide does not use it.
    Ease _easeIn = Ease::Linear;
};

DESCRIBE(ScaleTransitionConfig) {
    FIELD(_scaleTime);
    FIELD(_alphaTime);
    FIELD(_startingScale);
    FIELD(_startingAlpha);
    FIELD(_easeIn);
}

class ScaleShowTransition final : public TweenedTransition {
public:
    // Keeps a reference and not a copy, so the values are read when the transition starts, not
    // when it is created.
    explicit ScaleShowTransition(const ScaleTransitionConfig& config) : _config(&config) {}

private:
    bool AddTweens(AnimationTargets& targets, const TweenSequence& sequence) override {
        const Ref<RectTransform> panel = targets.DefaultTarget();
        // Nothing to grow: done at once, or the navigation waiting for it would never finish.
        if (!panel) return false;
        // Set before the tween, which is given only its end, 1. The panel may still be at 0 from
        // an earlier hide.
        panel->SetLocalScale(Vector3(_config->_startingScale));
        sequence.Insert(0, Tweens::Scale(panel, 1.0f, _config->_scaleTime).SetEase(_config->_easeIn));

        // A panel without an alpha propagator still grows in; following the missing one would throw mid-transition.
        if (const Ref<AlphaPropagator> alpha = panel->GetComponent<AlphaPropagator>()) {
            alpha->SetAlpha(_config->_startingAlpha);
            // Also inserted at 0, so it runs beside the growth. With a scale time of 0.3 and an
            // alpha time of 0.5 the transition is done after 0.5 seconds.
            sequence.Insert(0, Tweens::Fade(alpha, 1, _config->_alphaTime).SetEase(_config->_easeIn));
        }
        return true;
    }

    Ref<const ScaleTransitionConfig> _config;
};

class ScaleHideTransition final : public TweenedTransition {
public:
    explicit ScaleHideTransition(float seconds) : _time(seconds) {}

private:
    bool AddTweens(AnimationTargets& targets, const TweenSequence& sequence) override {
        if (!targets.DefaultTarget()) return false;
        // No start scale is set, so the panel shrinks from whatever size it has, even in the
        // middle of a show. The alpha stays as it is.
        sequence.Insert(0, Tweens::Scale(targets.DefaultTarget(), 0.0f, _time));
        return true;
    }

    float _time;
};

Shared<Transition> ScaleTransitionConfig::GetShowTransition() const {
    return MakeShared<ScaleShowTransition>(*this);
}

Shared<Transition> ScaleTransitionConfig::GetHideTransition() const {
    return MakeShared<ScaleHideTransition>(_scaleTime);
}

}  // namespace Brantel::Vovezur
