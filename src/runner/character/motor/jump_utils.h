#pragma once

#include <cmath>

namespace Brantel::Vovezur {

/// Ballistics. `accelY` is negative, `apexHeight` is above the start and `t` is the time since take-off.
namespace JumpUtils {

inline float JumpApexTime(float apexHeight, float accelY) {
    return std::sqrt(-2 * apexHeight / accelY);
}

inline float InitialJumpVelocity(float apexHeight, float accelY) {
    return -JumpApexTime(apexHeight, accelY) * accelY;
}

inline float JumpVelocityAt(float t, float apexHeight, float accelY) {
    return t * accelY + InitialJumpVelocity(apexHeight, accelY);
}

inline float FallingFromRestY(float t, float accelY) {
    return 0.5f * accelY * t * t;
}

inline float RelativeJumpY(float t, float apexHeight, float accelY) {
    return FallingFromRestY(t, accelY) + InitialJumpVelocity(apexHeight, accelY) * t;
}

/// The launch speed that leads from `y0` to `y1` in exactly `duration`.
inline float EvalulateInitialJumpVelocity(float y0, float y1, float accelY, float duration) {
    return (y1 - y0 - FallingFromRestY(duration, accelY)) / duration;
}

/// The height on that path.
inline float EvaluateJump(float y0, float y1, float accelY, float duration, float t) {
    return y0 + EvalulateInitialJumpVelocity(y0, y1, accelY, duration) * t + FallingFromRestY(t, accelY);
}

/// When a jump from `y0` passes `y1` on its way down; not a number if it never gets that high.
inline float JumpTime(float y0, float y1, float apexHeight, float accelY) {
    const float launch = InitialJumpVelocity(apexHeight, accelY);
    return (-launch - std::sqrt((y0 - y1) * (-2 * accelY) + launch * launch)) / accelY;
}

/// A jump that lands `EndOffsetY` above its start.
struct JumpCurve {
    float Gravity = 0.0f;
    float Height = 0.0f;
    float EndOffsetY = 0.0f;

    /// That of a level jump if the landing is out of reach.
    float ComputeDuration() const {
        const float duration = JumpTime(0, EndOffsetY, Height, Gravity);
        return std::isnan(duration) ? 2 * JumpApexTime(Height, Gravity) : duration;
    }
};

}  // namespace JumpUtils

}  // namespace Brantel::Vovezur
