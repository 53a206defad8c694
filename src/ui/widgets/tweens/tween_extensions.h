#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/animation/tween.h"

namespace Brantel {
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class Progress;
class SimpleProgressBar;

/// How a number counts up in a label. Times are unscaled seconds.
struct CountUp {
    float CurrentValue = 0;
    float TargetValue = 0;
    /// Above -1, the label shows `Format` with the count as "{0}" and this as "{1}".
    float TargetCap = -1;
    /// The count takes the least time, and this much more for each thousand, up to the most.
    float CountTimePerThousand = 0;
    float MinCountTime = 0;
    float MaxCountTime = 0;
    /// From 0 up, this is the time whatever the above say.
    float ForcedDuration = -1;
    float Delay = 0;
    std::string Format = {};
    std::function<void()> Callback = {};
};

namespace TweenExtensions {

/// These two run in game time.
Tween TweenValue(Ref<SimpleProgressBar> progress, float targetValue, float duration);
Tween TweenValueNormalized(Ref<Progress> progress, float targetValue, float duration);
/// Starts nothing, and gives an empty handle, when either end is negative.
Tween TweenValueCountUp(Ref<TextLabel> label, const CountUp& count);

}  // namespace TweenExtensions

}  // namespace Brantel::Vovezur
