#pragma once

#include <utility>
#include <vector>

#include "platform/base/color.h"
#include "ui/widgets/tweens/simple_tween.h"

namespace Brantel {
class Image;
class Sprite;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// Fades the targets' alpha propagator. It always takes its time, and never finishes where there is no propagator.
class AlphaTween final : public SimpleTween {
public:
    AlphaTween(float seconds, float startAlpha, float endAlpha, Ease ease = Ease::Linear)
        : _alphaTime(seconds), _startAlpha(startAlpha), _endAlpha(endAlpha), _ease(ease) {}

private:
    void DoTransition(AnimationTargets& targets, bool animate) override;

    float _alphaTime;
    float _startAlpha;
    float _endAlpha;
    Ease _ease;
};

/// Tints those of the targets' images that do not have the end colour yet. It always takes its time.
class ColorTween final : public SimpleTween {
public:
    ColorTween(float seconds, Color startColor, Color endColor, Ease ease = Ease::Linear)
        : _scaleTime(seconds), _startColor(startColor), _endColor(endColor), _ease(ease) {}

private:
    void DoTransition(AnimationTargets& targets, bool animate) override;

    /// The length of the tint.
    float _scaleTime;
    Color _startColor;
    Color _endColor;
    Ease _ease;
};

/// Scales the default panel, which is left at the end scale even when the tween is stopped.
class ScaleTween final : public SimpleTween {
public:
    ScaleTween(float seconds, float startingScale, float endScale, Ease ease = Ease::Linear)
        : _scaleTime(seconds), _startingScale(startingScale), _endScale(endScale), _ease(ease) {}

private:
    void DoTransition(AnimationTargets& targets, bool animate) override;

    float _scaleTime;
    float _startingScale;
    float _endScale;
    Ease _ease;
};

/// Gives the first image a new sprite: by fading through the second image if there is one, else at once.
class SpriteCrossfadeTween final : public SimpleTween {
public:
    SpriteCrossfadeTween(Shared<Sprite> newSprite, float seconds, Ease ease = Ease::Linear)
        : _newSprite(std::move(newSprite)), _duration(seconds), _ease(ease) {}

private:
    void DoTransition(AnimationTargets& targets, bool animate) override;

    Shared<Sprite> _newSprite;
    float _duration;
    Ease _ease;
};

/// Fills images of its own, which are left at the end value even when the tween is stopped.
class FillAmountTween final : public SimpleTween {
public:
    FillAmountTween(float fromValue, float toValue, float seconds, Ease ease = Ease::Linear)
        : _fromValue(fromValue), _toValue(toValue), _duration(seconds), _ease(ease) {}

    using SimpleTween::Initialize;
    void Initialize(std::vector<Ref<Image>> images) {
        _fillImages = std::move(images);
        _currentTweens.clear();
    }
    /// One tween for each image; the first to complete ends them all.
    void DoTransition();
    void StopTransition() override;

private:
    void DoTransition(AnimationTargets& /*targets*/, bool /*animate*/) override { DoTransition(); }
    void NotifyOnDoneOnce() override;

    float _fromValue;
    float _toValue;
    float _duration;
    Ease _ease;
    std::vector<Ref<Image>> _fillImages;
    std::vector<Tween> _currentTweens;
};

}  // namespace Brantel::Vovezur
