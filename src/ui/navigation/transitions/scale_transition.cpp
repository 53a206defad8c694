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

    float ScaleTime = 1;
    float AlphaTime = 1;
    float StartingScale = 0;
    float StartingAlpha = 0;
    Ease EaseIn = Ease::Linear;
};

DESCRIBE(ScaleTransitionConfig) {
    FIELD(ScaleTime);
    FIELD(AlphaTime);
    FIELD(StartingScale);
    FIELD(StartingAlpha);
    FIELD(EaseIn);
}

namespace {

class ScaleShowTransition final : public TweenedTransition {
public:
    explicit ScaleShowTransition(const ScaleTransitionConfig& config) : _config(&config) {}

private:
    bool AddTweens(AnimationTargets& targets, const TweenSequence& sequence) override {
        const Ref<RectTransform> panel = targets.DefaultTarget();
        if (!panel) return false;
        panel->SetLocalScale(Vector3(_config->StartingScale));
        sequence.Insert(0, Tweens::Scale(panel, 1.0f, _config->ScaleTime).SetEase(_config->EaseIn));

        if (const Ref<AlphaPropagator> alpha = panel->GetComponent<AlphaPropagator>()) {
            alpha->SetAlpha(_config->StartingAlpha);
            sequence.Insert(0, Tweens::Fade(alpha, 1, _config->AlphaTime).SetEase(_config->EaseIn));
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
        sequence.Insert(0, Tweens::Scale(targets.DefaultTarget(), 0.0f, _time));
        return true;
    }

    float _time;
};

}  // namespace

Shared<Transition> ScaleTransitionConfig::GetShowTransition() const {
    return MakeShared<ScaleShowTransition>(*this);
}

Shared<Transition> ScaleTransitionConfig::GetHideTransition() const {
    return MakeShared<ScaleHideTransition>(ScaleTime);
}

}  // namespace Brantel::Vovezur
