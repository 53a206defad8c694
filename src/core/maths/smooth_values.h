#pragma once

#include "platform/base/maths.h"

namespace Brantel {

/// A value that eases toward `Target`, a step for each `Update`, in scaled time. `Duration` is the smoothing time in
/// seconds; 0 snaps. Writing `Value` jumps there and keeps the velocity.
class SmoothFloat {
public:
    SmoothFloat(float value = 0.0f) : Value(value), Target(value) {}
    operator float() const { return Value; }

    void Update();

    float Value;
    float Target;
    float Duration = 0.0f;

private:
    float _velocity = 0.0f;
};

/// Like `SmoothFloat`, with each step rounded up.
class SmoothInt {
public:
    SmoothInt(int value = 0) : Value(value), Target(value) {}
    operator int() const { return Value; }

    /// Returns the change of `Value`.
    int Update();

    int Value;
    int Target;
    float Duration = 0.0f;

private:
    float _velocity = 0.0f;
};

/// Three `SmoothFloat`s, each with its own duration.
class SmoothVector3 {
public:
    SmoothVector3(Vector3 value = Math::kZero) : Value(value), Target(value) {}
    operator Vector3() const { return Value; }

    void Update();

    Vector3 Value;
    Vector3 Target;
    Vector3 Duration = Math::kZero;

private:
    Vector3 _velocity = Math::kZero;
};

}  // namespace Brantel
