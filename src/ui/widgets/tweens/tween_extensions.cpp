/*
 * Builds ready tweens for progress bars and for labels that count. The bars are animated through
 * their getters and setters, while a count writes formatted text to its label at each step.
 */
#include "ui/widgets/tweens/tween_extensions.h"

#include <algorithm>

#include "core/localization/common_texts.h"
#include "platform/animation/tweens.h"
#include "platform/canvas/text/text_label.h"
#include "ui/widgets/progress/progress.h"
#include "ui/widgets/progress/simple_progress_bar.h"

namespace Brantel::Vovezur {
namespace {

// With a least time of 0.5, 0.2 for each thousand and a most of 2, counting from 0 to 5000 takes
// 0.5 + 5 * 0.2 = 1.5 seconds. From 0 to 10000 would be 2.5 and is cut to 2.
float DurationOf(const CountUp& count) {
    if (count.ForcedDuration >= 0) return count.ForcedDuration;
    const float thousands = (count.TargetValue - count.CurrentValue) / 1000;
    return std::min(count.MaxCountTime, count.MinCountTime + thousands * count.CountTimePerThousand);
}

}  // namespace

Tween TweenExtensions::TweenValue(Ref<SimpleProgressBar> progress, float targetValue, float duration) {
    return Tweens::Property(progress, &SimpleProgressBar::Value, &SimpleProgressBar::SetValue, targetValue, duration);
}

Tween TweenExtensions::TweenValueNormalized(Ref<Progress> progress, float targetValue, float duration) {
    const auto get = [progress] { return progress->ValueNormalized(); };
    const auto set = [progress](float value) { progress->SetValueNormalized(value, true); };
    return Tweens::To(progress, get, set, targetValue, duration);
}

Tween TweenExtensions::TweenValueCountUp(Ref<TextLabel> label, const CountUp& count) {
    if (count.TargetValue < 0 || count.CurrentValue < 0) return {};
    // Cap and format are copied, because the tween goes on after this call and `count` is only a
    // reference. A cap of 0 is still shown, as 0 > -1.
    const auto show = [label, cap = count.TargetCap, format = count.Format](float value) {
        const std::string number = LocalizationExtensions::ToFormattedNumber(value);
        label->SetText(cap > -1 ? Format(format, number, LocalizationExtensions::ToFormattedNumber(cap)) : number);
    };
    return Tweens::Value(label, count.CurrentValue, count.TargetValue, DurationOf(count), show)
        .SetDelay(count.Delay)
        .SetUnscaled()
        .OnComplete(count.Callback);
}

}  // namespace Brantel::Vovezur
