/*
 * Computes eases, spline points and overlap tests as free functions that keep no state between
 * calls. The spline functions all end in the Hermite forms: the timed ones go through `OnStretch`,
 * and those that take a list of nodes first pick the stretch around `t`, then hand its four nodes
 * on. The line and capsule tests reduce a shape to its nearest point and compare squared
 * distances, which spares a square root.
 */
#include "core/maths/math_utils.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "platform/base/describe.h"

namespace Brantel {

DESCRIBE(Waypoint) {
    FIELD(p);
    FIELD(t);
}

namespace MathUtils {
namespace {

using HermiteForm = Vector3 (*)(float, Vector3, Vector3, Vector3, Vector3);

// Maps `t` to the stretch's own 0..1 and scales the slopes, which are per unit of time, by the
// stretch's length to match. With times 0, 1, 2, 3 the tangents become half of `p2 - p0` and half
// of `p3 - p1`, as in the untimed version. `t1` and `t2` must differ, as must `t0` and `t2`, and
// `t1` and `t3`, or it divides by zero.
Vector3 OnStretch(HermiteForm form, float t, Vector3 p0, float t0, Vector3 p1, float t1, Vector3 p2, float t2,
                  Vector3 p3, float t3) {
    const float span = t2 - t1;
    return form((t - t1) / span, p1, span * (p2 - p0) / (t2 - t0), p2, span * (p3 - p1) / (t3 - t1));
}

template <class T>
const T& Clamped(std::span<const T> items, std::ptrdiff_t index) {
    // An index past either end gives the end item, so `items` must not be empty.
    return items[std::clamp<std::ptrdiff_t>(index, 0, std::ssize(items) - 1)];
}

/// The index of the first node that is not earlier than `t`.
std::ptrdiff_t NextNode(float t, std::span<const Waypoint> nodes) {
    // Gives 0 when `t` is at or before the first node, and the number of nodes when it is after
    // the last.
    return std::ranges::find_if(nodes, [t](const Waypoint& node) { return node.t >= t; }) - nodes.begin();
}

template <class Vector>
Vector NearestOnSegment(Vector from, Vector to, Vector point) {
    const Vector along = to - from;
    const float squaredLength = Math::SquaredLength(along);
    // A segment of no length is its one point. Dividing by its zero length would give no point at all, and a
    // degenerate segment inside a circle would be reported as missing it.
    return squaredLength > 0.0f ? Math::Lerp(from, to, glm::dot(point - from, along) / squaredLength) : from;
}

}  // namespace

float Distance(float x1, float y1, float z1, float x2, float y2, float z2, bool squared) {
    // For an offset of (3, 4, 0) this is 25, and the root below makes it 5.
    const float squaredDistance = Math::SquaredLength(Vector3(x2 - x1, y2 - y1, z2 - z1));
    return squared ? squaredDistance : std::sqrt(squaredDistance);
}

bool BlinkState(float time) {
    // Each third of a second starts with the off half: 0.1 s gives 0.3 and false, 0.25 s gives
    // 0.75 and true.
    return Math::Repeat(time * 3.0f, 1.0f) > 0.5f;
}

int NearestPowerOf2(int x) {
    // Adding a third moves the rounding point to three quarters: 12 becomes 16 and stays 16, while
    // 11 becomes 14 and falls to 8. A negative `x` counts by its size.
    const auto raised = static_cast<std::uint64_t>(std::abs(std::int64_t{x} + x / 3));
    return raised == 0 ? 2 : static_cast<int>(std::bit_floor(raised));
}

int NextPowOfTwo(int n) {
    // Zero and negative values give 1; 5 gives 8, and 8 stays 8.
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(n, 1))));
}

float EaseOut(float t) {
    // `EaseIn` moved so that it ends at (1, 1): 0.5 gives 1 - 0.125 = 0.875.
    return 1.0f + EaseIn(t - 1.0f);
}

float EaseIn(float t) {
    return t * t * t;
}

float EaseIn(float a, float b, float t) {
    return Math::Lerp(a, b, EaseIn(t));
}

float CubicSCurve(float t) {
    return Math::SmoothStep(0.0f, 1.0f, t);
}

float Berp(float start, float end, float t) {
    // Clamped before use, since `std::pow` of a negative `1 - c` with a fractional exponent is not
    // a number.
    const float c = Math::Clamp01(t);
    const float swing = std::sin(c * Math::kPi * (0.2f + 2.5f * c * c * c));
    const float progress = (c + swing * std::pow(1.0f - c, 2.2f)) * (1.0f + 1.2f * (1.0f - c));
    // `progress` is 0 and 1 at the ends but passes 1 on the way, so a clamping lerp would cut off
    // the overshoot.
    return Math::LerpUnclamped(start, end, progress);
}

float SmootherStep(float from, float to, float t) {
    const float c = Math::Clamp01(t);
    return Math::Lerp(from, to, c * c * c * (c * (6.0f * c - 15.0f) + 10.0f));
}

Vector3 QuadraticBezier(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    const float s = 1.0f - t;
    return s * s * p0 + 2.0f * s * t * p1 + t * t * p2;
}

Vector3 QuadraticInterpolate(float t, Vector3 p0, Vector3 p1, Vector3 p2) {
    const float c = Math::Clamp01(t);
    // Each weight is 1 at its own point and 0 at the other two: at 0.5 they are 0, 1, 0. At 0.25
    // they are 0.375, 0.75 and -0.125.
    return 2.0f * (c - 0.5f) * (c - 1.0f) * p0 - 4.0f * c * (c - 1.0f) * p1 + 2.0f * c * (c - 0.5f) * p2;
}

Vector3 ThreePointSplineInterpolate(float t, Vector3 p0, Vector3 p1, Vector3 p2) {
    const float c = Math::Clamp01(t);
    // Each half is a stretch of its own, with the end point doubled as the missing neighbour. Both
    // halves have the same tangent at `p1`, so the curve has no kink there.
    return c < 0.5f ? CatmulRomInterpolate(2.0f * c, p0, p0, p1, p2)
                    : CatmulRomInterpolate(2.0f * (c - 0.5f), p0, p1, p2, p2);
}

Vector3 CatmulRomInterpolate(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    return HermiteInterpolate(t, p1, (p2 - p0) * 0.5f, p2, (p3 - p1) * 0.5f);
}

Vector3 CatmulRomInterpolate(float t, Vector3 p0, float t0, Vector3 p1, float t1, Vector3 p2, float t2, Vector3 p3,
                             float t3) {
    return OnStretch(&HermiteInterpolate<Vector3>, t, p0, t0, p1, t1, p2, t2, p3, t3);
}

Vector3 CatmulRomDerivativeInterpolate(float t, Vector3 p0, float t0, Vector3 p1, float t1, Vector3 p2, float t2,
                                       Vector3 p3, float t3) {
    return OnStretch(&HermiteDerivativeInterpolate<Vector3>, t, p0, t0, p1, t1, p2, t2, p3, t3);
}

Vector3 CatmulRomInterpolate(float t, const Waypoint& w0, const Waypoint& w1, const Waypoint& w2, const Waypoint& w3) {
    return CatmulRomInterpolate(t, w0.p, w0.t, w1.p, w1.t, w2.p, w2.t, w3.p, w3.t);
}

Vector3 CatmulRomDerivativeInterpolate(float t, const Waypoint& w0, const Waypoint& w1, const Waypoint& w2,
                                       const Waypoint& w3) {
    return CatmulRomDerivativeInterpolate(t, w0.p, w0.t, w1.p, w1.t, w2.p, w2.t, w3.p, w3.t);
}

void CatmulRomInterpolate(float t, std::span<const Waypoint> nodes, Vector3& position, Vector3& tangent) {
    const std::ptrdiff_t next = NextNode(t, nodes);
    // No stretch holds `t` here, or there are no nodes, so the linear version deals with the ends
    // and with short lists.
    if (next == 0 || next == std::ssize(nodes)) return LinearInterpolate(t, nodes, position, tangent);
    // On the first and last stretch the missing neighbour is the end node itself, which keeps the
    // time differences in `OnStretch` above zero as long as the times rise.
    const Waypoint& before = Clamped(nodes, next - 2);
    const Waypoint& after = Clamped(nodes, next + 1);
    position = CatmulRomInterpolate(t, before, nodes[next - 1], nodes[next], after);
    tangent = CatmulRomDerivativeInterpolate(t, before, nodes[next - 1], nodes[next], after);
}

void LinearInterpolate(float t, std::span<const Waypoint> nodes, Vector3& position, Vector3& tangent) {
    if (nodes.size() < 2) return;
    const std::ptrdiff_t next = NextNode(t, nodes);
    // Outside the nodes' times both indexes clamp to the same end node, which makes the tangent
    // zero. Between nodes the tangent is the whole step, not divided by time.
    const Waypoint& from = Clamped(nodes, next - 1);
    const Waypoint& to = Clamped(nodes, next);
    position = Math::Lerp(from.p, to.p, Math::InverseLerp(from.t, to.t, t));
    tangent = to.p - from.p;
}

void CatmulRomSubdivide(std::span<const Vector3> points, int segmentSlices, std::vector<Vector3>& out) {
    if (points.size() < 4) return out.assign(points.begin(), points.end());
    out.clear();
    for (std::ptrdiff_t i = 0; i + 1 < std::ssize(points); ++i) {
        for (int slice = 0; slice < segmentSlices; ++slice) {
            // Stays below 1, because the next stretch's slice 0 is the shared point. Five points
            // with three slices give 4 * 3 = 12 points.
            const float t = static_cast<float>(slice) / static_cast<float>(segmentSlices);
            out.push_back(
                CatmulRomInterpolate(t, Clamped(points, i - 1), points[i], points[i + 1], Clamped(points, i + 2)));
        }
    }
}

bool CirclePointOverlap(Vector2 point, Vector2 center, float radius) {
    return Math::SquaredLength(point - center) <= radius * radius;
}

bool LineCircleOverlap(Vector2 p1, Vector2 p2, Vector2 center, float radius) {
    return CirclePointOverlap(NearestOnSegment(p1, p2, center), center, radius);
}

bool RaySphereIntersect(const Ray& ray, Vector3 center, float radius, float& distance) {
    Ray moved = ray;
    moved.origin -= center;
    return RaySphereIntersect(moved, radius, distance);
}

// Solves a quadratic for the distance, counted in lengths of `ray.direction`. From (0, 0, -5)
// along (0, 0, 1) with radius 1, b is -10, c is 24 and q is 6, so the roots are 6 and 24 / 6 = 4,
// and the hit is at 4.
bool RaySphereIntersect(const Ray& ray, float radius, float& distance) {
    const float a = Math::SquaredLength(ray.direction);
    const float b = 2.0f * glm::dot(ray.direction, ray.origin);
    const float c = Math::SquaredLength(ray.origin) - radius * radius;
    const float discriminant = b * b - 4.0f * a * c;
    // A ray without direction hits nothing: solving for it would divide by zero and report a hit at an infinite
    // or undefined distance.
    if (a == 0.0f || discriminant < 0.0f) return false;

    // q takes the sign of b, so that -b and the root of the discriminant are added, never subtracted: with the other
    // sign, a ray that starts far from a small sphere (b squared far above 4ac) would lose most digits of the nearer
    // root, and a hit would be placed off the sphere.
    const float q = -0.5f * (b + std::copysign(std::sqrt(discriminant), b));
    // The braces matter: `std::minmax` of a list returns values, whereas two temporaries passed
    // separately would leave dangling references. `q` is 0 only when both roots are 0.
    const auto [nearer, farther] = std::minmax({q / a, q != 0.0f ? c / q : 0.0f});
    // With both roots negative the sphere lies behind the ray; with only the nearer one negative,
    // the ray starts inside.
    if (farther < 0.0f) return false;
    distance = nearer < 0.0f ? farther : nearer;
    return true;
}

bool CapsuleCapsuleOverlap(Vector3 x1, Vector3 x2, float xRadius, Vector3 y1, Vector3 y2, float yRadius) {
    const Vector3 across = glm::cross(x2 - x1, y2 - y1);
    // Projecting a link between the lines onto their common perpendicular gives their distance.
    // The zero check comes first, as parallel lines would divide by zero.
    return across != Math::kZero && std::abs(glm::dot(y1 - x1, across)) / glm::length(across) < xRadius + yRadius;
}

bool SphereCapsuleOverlap(Vector3 center, float sphereRadius, Vector3 c1, Vector3 c2, float capsuleRadius) {
    const float reach = sphereRadius + capsuleRadius;
    // Mere touching does not count here, unlike in the circle and box tests.
    return Math::SquaredLength(center - NearestOnSegment(c1, c2, center)) < reach * reach;
}

bool SphereAABBOverlap(Vector3 center, float radius, const Bounds& box) {
    return Math::SquaredLength(center - box.ClosestPoint(center)) <= radius * radius;
}

}  // namespace MathUtils
}  // namespace Brantel
