#include "core/maths/smooth_values.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/base/errors.h"
#include "platform/scene/frame_time.h"

namespace Brantel {
namespace {

float Step(float value, float target, float& velocity, float duration) {
    const float next = Math::SmoothDamp(value, target, velocity, duration, FrameTime::Delta());
    return std::isnan(next) ? value : next;
}

}  // namespace

void SmoothFloat::Update() {
    Value = Step(Value, Target, _velocity, Duration);
}

int SmoothInt::Update() {
    if (Value == Target) return 0;
    const auto target = static_cast<float>(Target);
    const float next = Step(static_cast<float>(Value), target, _velocity, Duration);
    // Not every large integer has a float: rounding up the float of such a target misses the target itself, so the
    // value would never arrive. Arriving is told from the floats instead.
    const int previous = std::exchange(Value, next == target ? Target : Math::CeilToInt(next));
    return SaturatingCast<int>(std::int64_t{Value} - previous);
}

void SmoothVector3::Update() {
    for (int axis = 0; axis < 3; ++axis)
        Value[axis] = Step(Value[axis], Target[axis], _velocity[axis], Duration[axis]);
}

}  // namespace Brantel
