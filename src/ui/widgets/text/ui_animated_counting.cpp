/*
 * Counts a shown integer to a target with a linear tween on unscaled time, writing the label at
 * each step. `_currentValue` ties the parts together: the tween writes it, the label's text is
 * built from it, and the next count starts from it. `DoUpdate` keeps its tween in `_tween`, where
 * a newer call, a reset or the destruction can kill it; one made through `CreateTween` directly is
 * only returned to the caller.
 */
#include "ui/widgets/text/ui_animated_counting.h"

#include <algorithm>

#include "core/localization/common_texts.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"

namespace Brantel::Vovezur {

DESCRIBE(UIAnimatedCounting) {
    FIELD(_countTimePerThousand);
    FIELD(_minCountTime);
    FIELD(_countTimeCap);
    FIELD(_separator);
    FIELD(_showTarget);
    FIELD(_valueText, OptionalReference());
}

Ref<TextLabel> UIAnimatedCounting::ValueText() {
    if (!_valueText) _valueText = GetObject().GetComponent<TextLabel>();
    return _valueText;
}

void UIAnimatedCounting::DoUpdate(int target, int maxTarget, bool animate, std::function<void()> callback) {
    // Set first, since both paths below can redraw the label with it.
    _target = maxTarget;
    if (!animate) {
        // A count still running would go on writing its own steps over the value set here.
        _tween.Kill();
        _currentValue = target;
        UpdateValue();
        return;
    }
    _tween.Kill();
    _tween = CreateTween(target, -1, -1, std::move(callback));
}

float UIAnimatedCounting::CountSeconds(int from, int to) const {
    // Subtracted in double, as two ints far apart would overflow.
    const float distance = static_cast<float>(static_cast<double>(to) - from);
    // With the default fields, 0 to 1000 takes 0.5 + 0.3 = 0.8 s; 0 to 10000 would take 3.5 s and
    // is held to 2.5 s.
    return std::min(_countTimeCap, _minCountTime + _countTimePerThousand * distance / 1000);
}

Tween UIAnimatedCounting::CreateTween(int target, float forcedDuration, int currentValue,
                                      std::function<void()> callback) {
    if (currentValue >= 0) _currentValue = currentValue;
    if (target == _currentValue) {
        UpdateValue();
        if (callback) callback();
        return {};
    }
    // A long count downwards comes out at zero or below, which ends the count at once.
    const float seconds = std::max(0.0f, forcedDuration >= 0 ? forcedDuration : CountSeconds(_currentValue, target));
    return Tweens::Value(this, _currentValue, target, seconds,
                         [this](int value) {
                             // Stored at each step, so a count that is killed leaves the value
                             // where it stopped.
                             _currentValue = value;
                             UpdateValue();
                         })
        .SetEase(Ease::Linear)
        .SetUnscaled()
        .OnComplete([callback = std::move(callback)] {
            if (callback) callback();
        });
}

void UIAnimatedCounting::UpdateValue() {
    const Ref<TextLabel> label = ValueText();
    // Without a label the count still runs and calls back; only the writing is skipped.
    if (!label) return;
    std::string text = LocalizationExtensions::ToFormattedNumber(_currentValue);
    if (_showTarget && _target != kNoTarget) {
        text += _separator;
        text += LocalizationExtensions::ToFormattedNumber(_target);
    }
    label->SetText(text);
}

void UIAnimatedCounting::Reset() {
    _currentValue = 0;
    _target = 0;
    _tween.Kill();
    _tween = {};
}

}  // namespace Brantel::Vovezur
