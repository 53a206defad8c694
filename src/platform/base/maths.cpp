/*
 * Implements the scalar, vector, rotation and shape arithmetic declared in the header. Templates
 * in the unnamed namespace hold the shared algorithms, and the public overloads forward to them.
 * Degenerate input mostly gets a defined result instead of a division by zero: short vectors
 * normalise to zero, and the rotation builders test for that zero and fall back to another axis or
 * to no rotation. Nothing is kept between calls; damping leaves its velocity with the caller, who
 * must pass it back at the next step.
 */
#include "platform/base/maths.h"

#include <algorithm>

namespace Brantel {
namespace Math {
namespace {

constexpr float kShortestDirection = 1e-5f;
constexpr float kSameVectorSquaredDistance = 1e-10f;
// The dot product is the cosine of half the angle, so rotations less than about 0.16 degrees apart
// count as the same.
constexpr float kSameRotationDot = 0.999999f;
constexpr float kShortestSmoothTime = 0.0001f;

template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    // The largest 64-bit integer rounds up to 2^63 as a double, so `>=` is needed to keep that
    // value from the cast.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

template <class Vector>
Vector StepTowards(Vector current, Vector target, float maxStep) {
    const float distance = glm::distance(current, target);
    // The test for zero also protects the division when `maxStep` is negative, which moves away
    // from the target.
    if (distance == 0.0f || distance <= maxStep) return target;
    return current + (target - current) / distance * maxStep;
}

template <class Vector>
Vector UnitOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > kShortestDirection ? vector / length : Vector(0.0f);
}

bool HasPassed(float current, float target, float result) {
    return (target > current) == (result > target);
}

template <class Vector>
bool HasPassed(Vector current, Vector target, Vector result) {
    // Positive when the result lies beyond the target, seen along the way from the start.
    return glm::dot(target - current, result - target) > 0.0f;
}

// For example, from 0 to 10 at rest, with a smooth time of 1 and a step of 0.5: omega is 2, x is
// 1, decay is 1 / 2.715 = 0.368, and both change and impulse are -10. The result is 10 - 20 *
// 0.368 = 2.63 and the new velocity 7.37.
template <class T>
T Damp(T current, T target, T& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0.0f) return current;
    const float omega = 2.0f / std::max(kShortestSmoothTime, smoothTime);
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);  // Approximates exp(-x).
    const T change = current - target;
    const T impulse = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * impulse) * decay;
    const T result = target + (change + impulse) * decay;
    if (!HasPassed(current, target, result)) return result;
    // Stops the spring at the target; leftover velocity would carry the next step past it.
    velocity = T(0.0f);
    return target;
}

/// The height at offset (dx, dy) of the slope that belongs to a lattice point.
float LatticeSlope(std::uint32_t x, std::uint32_t y, float dx, float dy) {
    std::uint32_t hash = x * 0x9E3779B1u ^ y * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    hash ^= hash >> 13;
    // Two hash bits choose one of four diagonal slopes. Each is zero at its own lattice point.
    return ((hash & 0x100u) != 0 ? dx : -dx) + ((hash & 0x200u) != 0 ? dy : -dy);
}

float Fade(float t) {
    // Its first and second derivatives vanish at 0 and 1, so neighbouring noise cells join without
    // a visible crease.
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

float ToPositiveDegrees(float radians) {
    constexpr float kRoundingNoise = 1e-4f;
    const float degrees = radians * kRadiansToDegrees;
    // -90 becomes 270, but a tiny negative rounding error becomes 0 rather than almost 360.
    if (degrees < -kRoundingNoise) return degrees + 360.0f;
    return degrees > 0.0f ? degrees : 0.0f;
}

Vector3 AnyPerpendicular(Vector3 direction) {
    // Crossing with a nearly parallel axis would give almost nothing, so directions close to x use
    // y instead.
    return Normalized(glm::cross(std::abs(direction.x) < 0.9f ? kRight : kUp, direction));
}

}  // namespace

int ToInt(double value) {
    return Saturate<int>(value);
}
std::int64_t ToInt64(double value) {
    return Saturate<std::int64_t>(value);
}
int FloorToInt(double value) {
    // Rounds down before the truncating conversion: -1.5 gives -2, not -1.
    return ToInt(std::floor(value));
}
int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}
int RoundToInt(double value) {
    return ToInt(Round(value));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    const float weight = t * t * (3.0f - 2.0f * t);
    return from * (1.0f - weight) + to * weight;
}

float Repeat(float value, float length) {
    // Floor makes negative values wrap upwards: -30 with length 360 gives -30 + 360 = 330. The
    // clamp catches rounding at the ends.
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
    // With length 5, a value of 7 gives 5 - |7 - 5| = 3, on the way back down.
    return length - std::abs(Repeat(value, length * 2.0f) - length);
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the wrapped turn is 340, which becomes -20.
    const float turn = Repeat(to - from, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

float LerpAngle(float from, float to, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxStep) {
    return StepTowards(current, target, maxStep);
}
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

bool Approximately(float a, float b) {
    // The tolerance scales with the larger value, so a comparison with 0 is practically exact. The
    // lower limit lets two zeros match.
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}
bool Approximately(Vector2 a, Vector2 b) {
    return SquaredLength(a - b) < kSameVectorSquaredDistance;
}
bool Approximately(Vector3 a, Vector3 b) {
    return SquaredLength(a - b) < kSameVectorSquaredDistance;
}
bool Approximately(Quaternion a, Quaternion b) {
    // A quaternion and its negative are the same rotation, hence the absolute value.
    return std::abs(glm::dot(a, b)) > kSameRotationDot;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Moves the target to within half a turn of `current`, so the spring takes the short way. The
    // result may leave 0..360.
    return Damp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime);
}

float PerlinNoise(float x, float y) {
    // The unsigned cast makes negative cells wrap, and `+ 1` cannot overflow.
    const auto column = static_cast<std::uint32_t>(FloorToInt(x));
    const auto row = static_cast<std::uint32_t>(FloorToInt(y));
    const float dx = x - std::floor(x);
    const float dy = y - std::floor(y);
    const float low = Lerp(LatticeSlope(column, row, dx, dy), LatticeSlope(column + 1, row, dx - 1, dy), Fade(dx));
    const float high =
        Lerp(LatticeSlope(column, row + 1, dx, dy - 1), LatticeSlope(column + 1, row + 1, dx - 1, dy - 1), Fade(dx));
    return Clamp01(0.5f + 0.5f * Lerp(low, high, Fade(dy)));
}

Vector2 Normalized(Vector2 vector) {
    return UnitOrZero(vector);
}
Vector3 Normalized(Vector3 vector) {
    return UnitOrZero(vector);
}

Vector3 ClampLength(Vector3 vector, float maxLength) {
    return SquaredLength(vector) > maxLength * maxLength ? Normalized(vector) * maxLength : vector;
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal) {
    const Vector3 unit = Normalized(normal);
    // A normal too short to have a direction leaves the vector unchanged.
    return vector - unit * glm::dot(vector, unit);
}

float Angle(Vector2 a, Vector2 b) {
    return Angle(Vector3(a, 0.0f), Vector3(b, 0.0f));
}

float Angle(Vector3 a, Vector3 b) {
    if (a == kZero || b == kZero) return 0.0f;
    // Needs no unit vectors and stays accurate near 0 and 180 degrees, where an arc cosine loses
    // precision.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRadiansToDegrees;
}

float Angle(Quaternion a, Quaternion b) {
    // The equality test also catches nearly all dot products that rounding pushes above 1, for
    // which acos gives NaN.
    return Approximately(a, b) ? 0.0f : 2.0f * std::acos(std::abs(glm::dot(a, b))) * kRadiansToDegrees;
}

float SignedAngle(Vector2 from, Vector2 to) {
    return SignedAngle(Vector3(from, 0.0f), Vector3(to, 0.0f), kForward);
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // About z, right to up is +90 and up to right -90. Opposite vectors give +180, because the
    // sign of 0 is 1.
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

Vector3 CubicBezier(Vector3 start, Vector3 control1, Vector3 control2, Vector3 end, float t) {
    const float s = 1.0f - t;
    return s * s * s * start + 3.0f * s * s * t * control1 + 3.0f * s * t * t * control2 + t * t * t * end;
}

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 radians = degrees * kDegreesToRadians;
    // The rightmost factor acts first, so this order must match the one that ToEuler takes apart.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vector3 ToEuler(Quaternion rotation) {
    constexpr float kGimbalLockCosine = 1e-3f;
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const float pitchCosine = std::hypot(axes[2].x, axes[2].z);
    const float pitch = ToPositiveDegrees(std::atan2(-axes[2].y, pitchCosine));
    // Looking straight up or down, yaw and roll turn about the same line, so yaw takes both: (90,
    // 50, 20) comes back as (90, 30, 0).
    if (pitchCosine < kGimbalLockCosine) return {pitch, ToPositiveDegrees(std::atan2(-axes[0].z, axes[0].x)), 0.0f};
    return {pitch, ToPositiveDegrees(std::atan2(axes[2].x, axes[2].z)),
            ToPositiveDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == kZero ? kNoRotation : glm::angleAxis(degrees * kDegreesToRadians, unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == kZero) return kNoRotation;
    const Vector3 x = Normalized(glm::cross(up, z));
    // `up` is parallel to the view direction or zero, so it cannot fix the roll.
    if (x == kZero) return FromToRotation(kForward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 axis = Normalized(glm::cross(Normalized(from), Normalized(to)));
    // Parallel and opposite vectors have no cross product. For opposite ones any perpendicular
    // axis gives the half turn; for parallel ones the angle is 0 and the axis is irrelevant.
    return AngleAxis(Angle(from, to), axis == kZero ? AnyPerpendicular(Normalized(from)) : axis);
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    t = Clamp01(t);
    // Flipping the sign of `to` when the dot product is negative takes the short way. The blend is
    // no longer of unit length and must be normalised.
    return glm::normalize(from * (1.0f - t) + to * (Sign(glm::dot(from, to)) * t));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}

Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

Quaternion RotateTowards(Quaternion current, Quaternion target, float maxDegrees) {
    const float angle = Angle(current, target);
    // With 90 degrees to go and a limit of 30, t is 1/3. The early return avoids dividing by zero.
    return angle == 0.0f ? target : SlerpUnclamped(current, target, std::min(1.0f, maxDegrees / angle));
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0.0f), Vector4(axes[1] * scale.y, 0.0f), Vector4(axes[2] * scale.z, 0.0f),
            Vector4(position, 1.0f)};
}

}  // namespace Math

bool Rect::Contains(Vector2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

bool Rect::Overlaps(const Rect& other) const {
    return !Intersection(other).IsEmpty();
}

Rect Rect::Intersection(const Rect& other) const {
    const Vector2 low = glm::max(Min(), other.Min());
    // The outer max stops the high corner from falling below the low one: 0..2 and 5..6 give 5..5,
    // not a negative width.
    return FromMinMax(low, glm::max(low, glm::min(Max(), other.Max())));
}

void Bounds::Encapsulate(Vector3 point) {
    Encapsulate(Bounds{point, point});
}

// Only ever grows the box. A default box is the point at the origin, which therefore stays inside.
void Bounds::Encapsulate(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    const Vector3 half = Extents();
    const Vector3 center = Math::TransformPoint(matrix, Center());
    // Absolute values keep the axes from cancelling out: a cube of half size 1 turned 45 degrees
    // about z reaches 0.707 + 0.707 = 1.414 along x.
    const Vector3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {center - reach, center + reach};
}

Plane Plane::Through(Vector3 point, Vector3 normal) {
    const Vector3 unit = Math::Normalized(normal);
    return {unit, -glm::dot(unit, point)};
}

std::optional<float> Plane::Intersect(const Ray& ray) const {
    const float approach = glm::dot(normal, ray.direction);
    if (Math::Approximately(approach, 0.0f)) return std::nullopt;
    // From a height of 5 straight down onto the ground, approach is -1 and the distance -5 / -1 =
    // 5. A ray that starts on the plane gets 0 and so no hit.
    const float distance = -SignedDistance(ray.origin) / approach;
    return distance > 0.0f ? std::optional(distance) : std::nullopt;
}

}  // namespace Brantel
