/*
 * Describes the fields of the two scale parameter sets and turns each set into a tween of its
 * target, eased by the set's curve.
 */
#include "ui/widgets/tweens/tween_parameter_sets.h"

#include "platform/animation/tweens.h"
#include "platform/base/describe.h"
#include "platform/scene/transform.h"

namespace Brantel::Vovezur {

DESCRIBE(Vector2ParameterSet) {
    FIELD(Target);
    FIELD(Duration);
    FIELD(Curve);
    FIELD(Value);
}

// The four inherited fields are listed again, beside the two that the punch adds.
DESCRIBE(Vector2PunchParameterSet) {
    FIELD(Target);
    FIELD(Duration);
    FIELD(Curve);
    FIELD(Value);
    FIELD(Vibrato);
    FIELD(Elasticity);
}

Tween Vector2ParameterSet::TweenScale() const {
    if (!Target) return {};
    // The two-dimensional value becomes the end scale, with 0 for depth.
    return Tweens::Scale(Target, Vector3(Value, 0), Duration).SetEase(Curve);
}

Tween Vector2PunchParameterSet::TweenPunchScale() const {
    if (!Target) return {};
    return Tweens::PunchScale(Target, Vector3(Value, 0), Duration, Vibrato, Elasticity).SetEase(Curve).SetUnscaled();
}

}  // namespace Brantel::Vovezur
