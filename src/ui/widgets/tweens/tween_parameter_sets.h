#pragma once

#include "platform/animation/tween.h"
#include "platform/base/curve.h"
#include "platform/base/maths.h"

namespace Brantel {
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// A tween as content describes it. The curve is its ease.
template <class T>
struct TweenParameterSet {
    Ref<Transform> Target;
    float Duration = 1;
    KeyframeCurve Curve;
    T Value{};
};

template <class T>
struct TweenPunchParameterSet : TweenParameterSet<T> {
    int Vibrato = 2;
    float Elasticity = 0.5f;
};

struct Vector2ParameterSet : TweenParameterSet<Vector2> {
    /// In game time. An empty handle without a target.
    Tween TweenScale() const;
};

struct Vector2PunchParameterSet : TweenPunchParameterSet<Vector2> {
    /// In unscaled time. An empty handle without a target.
    Tween TweenPunchScale() const;
};

}  // namespace Brantel::Vovezur
