#include "ui/widgets/tweens/property_tweens.h"

#include <utility>

#include "platform/animation/tweens.h"
#include "platform/canvas/graphics/image.h"
#include "ui/widgets/animation/animation_targets.h"
#include "ui/widgets/animation/propagators.h"

namespace Brantel::Vovezur {

void AlphaTween::DoTransition(AnimationTargets& targets, bool /*animate*/) {
    const Ref<AlphaPropagator> propagator = targets.GetAlphaPropagator();
    if (!propagator) return;
    const auto fade = [propagator](float alpha) { propagator->SetAlpha(alpha); };
    Run(Tweens::Value(propagator, _startAlpha, _endAlpha, _alphaTime, fade), _ease);
}

void ColorTween::DoTransition(AnimationTargets& targets, bool /*animate*/) {
    if (targets.AllImages().empty()) return;
    const TweenSequence sequence = TweenSequence::Start(&targets);
    for (const Ref<Image>& image : targets.AllImages()) {
        if (!image || image->GetColor() == _endColor) continue;
        image->SetColor(_startColor);
        sequence.Insert(0, Tweens::Property(image, &Image::GetColor, &Image::SetColor, _endColor, _scaleTime));
    }
    Run(sequence, _ease);
}

void ScaleTween::DoTransition(AnimationTargets& targets, bool animate) {
    const Ref<RectTransform> panel = targets.DefaultTarget();
    // Without animation the end scale is set at once: a tween of no length completes only at the next step, and the
    // panel would show its starting scale for a frame.
    panel->SetLocalScale(Vector3(animate ? _startingScale : _endScale));
    Run(Tweens::Scale(panel, _endScale, animate ? _scaleTime : 0), _ease).OnKill([panel, scale = _endScale] {
        if (panel) panel->SetLocalScale(Vector3(scale));
    });
}

void SpriteCrossfadeTween::DoTransition(AnimationTargets& targets, bool /*animate*/) {
    const std::vector<Ref<Image>>& images = targets.AllImages();
    if (images.empty()) return;
    const Ref<Image> main = images[0];
    if (images.size() == 1 || _duration <= 0) {
        main->SetSprite(_newSprite);
        return NotifyOnDoneOnce();
    }

    const Ref<Image> transition = images[1];
    const float firstAlpha = main->Alpha();
    const float finalAlpha = transition->Alpha();
    const auto fade = [=, this](float progress) {
        main->SetAlpha(finalAlpha - finalAlpha * progress);
        transition->SetAlpha(finalAlpha * progress);
        transition->SetSprite(_newSprite);
        transition->SetEnabled(true);
    };
    // A fade that is cut short ends on the new sprite too, or a button would keep the look of its former state.
    Run(Tweens::Value(&targets, 0.0f, 1.0f, _duration, fade), _ease).OnKill([=, this] {
        main->SetSprite(_newSprite);
        main->SetAlpha(firstAlpha);
        transition->SetAlpha(finalAlpha);
        transition->SetEnabled(false);
    });
}

void FillAmountTween::DoTransition() {
    for (const Ref<Image>& image : _fillImages) {
        if (!image) continue;
        const auto fill = [image](float amount) { image->SetFillAmount(amount); };
        _currentTweens.push_back(Tweens::Value(image, _fromValue, _toValue, _duration, fill)
                                     .SetEase(_ease)
                                     .SetUnscaled()
                                     .SetOwner(this)
                                     .OnComplete([this] { NotifyOnDoneOnce(); })
                                     .OnKill([image, to = _toValue] {
                                         if (image) image->SetFillAmount(to);
                                     }));
    }
}

void FillAmountTween::StopTransition() {
    // Taken first: a kill runs its callback, which must not find the list half emptied.
    std::vector<Tween> running = std::exchange(_currentTweens, {});
    for (auto tween = running.rbegin(); tween != running.rend(); ++tween) {
        tween->Kill();
    }
}

void FillAmountTween::NotifyOnDoneOnce() {
    StopTransition();
    NotifyOnDone();
}

}  // namespace Brantel::Vovezur
