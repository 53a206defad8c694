#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "platform/base/maths.h"

namespace Brantel {

/// A node of a spline: a point and the time at which it is passed.
struct Waypoint {
    Vector3 p = Math::kZero;
    float t = 0.0f;

    void CopyFrom(const Waypoint& other) { *this = other; }
};

/// Eases, splines and overlap tests for the game's own effects.
namespace MathUtils {

float Distance(float x1, float y1, float z1, float x2, float y2, float z2, bool squared);
/// Blinks three times a second.
bool BlinkState(float time);

/// Both ends are included, and either may be the larger.
template <class T>
bool InRange(T from, T to, T value) {
    return value >= std::min(from, to) && value <= std::max(from, to);
}

/// Three quarters of a power of two round up to it; 0 gives 2.
int NearestPowerOf2(int x);
/// The smallest power of two that is not below `n`, which must not exceed 2^30.
int NextPowOfTwo(int n);

/// These two are cubic and do not clamp `t`; the eases after them do.
float EaseOut(float t);
float EaseIn(float t);
float EaseIn(float a, float b, float t);
float CubicSCurve(float t);
/// Overshoots the end and springs back.
float Berp(float start, float end, float t);
float SmootherStep(float from, float to, float t);

Vector3 QuadraticBezier(Vector3 p0, Vector3 p1, Vector3 p2, float t);

template <class T>
T CubicBezier(T p0, T p1, T p2, T p3, float t) {
    const float s = 1.0f - t;
    return s * s * s * p0 + 3.0f * s * s * t * p1 + 3.0f * s * t * t * p2 + t * t * t * p3;
}

/// From `p0` with tangent `m0` to `p1` with tangent `m1`.
template <class T>
T HermiteInterpolate(float t, T p0, T m0, T p1, T m1) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (2.0f * t3 - 3.0f * t2 + 1.0f) * p0 + (t3 - 2.0f * t2 + t) * m0 + (3.0f * t2 - 2.0f * t3) * p1 +
           (t3 - t2) * m1;
}

template <class T>
T HermiteDerivativeInterpolate(float t, T p0, T m0, T p1, T m1) {
    const float t2 = t * t;
    return (6.0f * t2 - 6.0f * t) * p0 + (3.0f * t2 - 4.0f * t + 1.0f) * m0 + (6.0f * t - 6.0f * t2) * p1 +
           (3.0f * t2 - 2.0f * t) * m1;
}

/// These two pass through the points at `t` = 0, 0.5 and 1, and clamp `t`.
Vector3 QuadraticInterpolate(float t, Vector3 p0, Vector3 p1, Vector3 p2);
Vector3 ThreePointSplineInterpolate(float t, Vector3 p0, Vector3 p1, Vector3 p2);

/// The stretch from `p1` to `p2`, for `t` in 0..1.
Vector3 CatmulRomInterpolate(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);
/// The stretch from `p1` to `p2`, for `t` between their times `t1` and `t2`.
Vector3 CatmulRomInterpolate(float t, Vector3 p0, float t0, Vector3 p1, float t1, Vector3 p2, float t2, Vector3 p3,
                             float t3);
/// With respect to the stretch's own 0..1.
Vector3 CatmulRomDerivativeInterpolate(float t, Vector3 p0, float t0, Vector3 p1, float t1, Vector3 p2, float t2,
                                       Vector3 p3, float t3);
/// The stretch from `w1` to `w2`, for `t` between their times.
Vector3 CatmulRomInterpolate(float t, const Waypoint& w0, const Waypoint& w1, const Waypoint& w2, const Waypoint& w3);
/// With respect to the stretch's own 0..1.
Vector3 CatmulRomDerivativeInterpolate(float t, const Waypoint& w0, const Waypoint& w1, const Waypoint& w2,
                                       const Waypoint& w3);

/// Along nodes in order of time. Outside their times these give the end node and no tangent; with fewer than two nodes
/// they write nothing.
void CatmulRomInterpolate(float t, std::span<const Waypoint> nodes, Vector3& position, Vector3& tangent);
void LinearInterpolate(float t, std::span<const Waypoint> nodes, Vector3& position, Vector3& tangent);

/// Refills `out` with `segmentSlices` points for each stretch, and so without the last point. Fewer than four points
/// are copied as they are.
void CatmulRomSubdivide(std::span<const Vector3> points, int segmentSlices, std::vector<Vector3>& out);

bool CirclePointOverlap(Vector2 point, Vector2 center, float radius);
bool LineCircleOverlap(Vector2 p1, Vector2 p2, Vector2 center, float radius);
/// From inside the sphere it finds the way out. `distance` is written only on a hit.
bool RaySphereIntersect(const Ray& ray, Vector3 center, float radius, float& distance);
/// For a sphere around the origin.
bool RaySphereIntersect(const Ray& ray, float radius, float& distance);
/// Tests the endless lines through the capsules' ends; parallel ones never overlap.
bool CapsuleCapsuleOverlap(Vector3 x1, Vector3 x2, float xRadius, Vector3 y1, Vector3 y2, float yRadius);
bool SphereCapsuleOverlap(Vector3 center, float sphereRadius, Vector3 c1, Vector3 c2, float capsuleRadius);
bool SphereAABBOverlap(Vector3 center, float radius, const Bounds& box);

}  // namespace MathUtils
}  // namespace Brantel
