/*
 * Turns a time from 0 to 1 into eased progress, from one "in" function per family. `Eased` settles
 * the ends itself, splits the enum value into a family and a form, and mirrors the "in" function
 * for the other two forms. This rests on order alone: the function table, `Form` and the
 * enumerators of `Ease` must be kept in step, with the families following on from `InSine`.
 */
#include "platform/animation/ease.h"

#include <cmath>
#include <iterator>

#include "platform/base/describe.h"
#include "platform/base/maths.h"

namespace Brantel {
namespace {

// Reaches exactly 1 at 1 but starts at about -0.0005, not 0; `Eased` answers for the ends before
// it calls this.
float InElastic(float t) {
    constexpr float kPeriod = 0.3f;
    return std::exp2(10.0f * (t - 1.0f)) * std::cos((t - 1.0f) * 2.0f * Math::kPi / kPeriod);
}

// Dips to about -0.1 near t = 0.42 before it rises to 1.
float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;  // Swings out by a tenth.
    return t * t * ((kOvershoot + 1.0f) * t - kOvershoot);
}

/// A ball dropped from 1, each bounce lasting half as long as the one before, played backward.
float InBounce(float t) {
    // The first fall takes 1, and the three bounces after it take 1, 0.5 and 0.25.
    constexpr float kFallsInAll = 2.75f;
    float sinceApex = (1.0f - t) * kFallsInAll;
    float fall = 1.0f;
    while (sinceApex > fall && fall > 0.125f) {
        // Skips the rest of this arc: `fall` down to the floor and half of that up to the next
        // apex. The result is negative while the ball still rises, which squaring evens out. For t
        // = 0.5, 1.375 becomes -0.125 with a fall of 0.5, giving 0.25 - 0.015625 = 0.234375.
        sinceApex -= fall * 1.5f;
        fall *= 0.5f;
    }
    return fall * fall - sinceApex * sinceApex;
}

/// The "in" form of each family, in the order of `Ease`; the other two forms are mirrored from it.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1.0f - std::cos(t * Math::kPi * 0.5f); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10.0f * (t - 1.0f)); },
    [](float t) { return 1.0f - std::sqrt(1.0f - t * t); },
    InElastic,
    InBack,
    InBounce,
};

enum class Form { In, Out, InOut };
constexpr int kFormCount = 3;

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0.0f || t >= 1.0f) return Math::Clamp01(t);
    // `OutCubic` is 7 places after `InSine`: 7 / 3 picks family 2, cubic, and 7 % 3 picks form 1,
    // out. `Linear` gives -1 and returns `t` as it is.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    if (index < 0 || index >= std::ssize(kFamilies) * kFormCount) return t;
    const auto in = kFamilies[index / kFormCount];
    switch (static_cast<Form>(index % kFormCount)) {
        case Form::In:
            return in(t);
        case Form::Out:
            return 1.0f - in(1.0f - t);
        case Form::InOut:
            break;
    }
    // Both halves meet at 0.5, because the "in" functions end at 1. Quadratic at 0.75 gives 1 -
    // 0.25 * 0.5 = 0.875.
    return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in(2.0f - t * 2.0f) * 0.5f;
}

DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
              InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
              InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
              InOutBounce);

}  // namespace Brantel
