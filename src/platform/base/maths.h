#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are in degrees. Arithmetic, `glm::dot`, `glm::cross`,
// `glm::length`, `glm::distance` and `glm::inverse` come from glm; `==` is exact (see Math::Approximately).
namespace Brantel {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace Math {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = kPi / 180.0f;
inline constexpr float kRadiansToDegrees = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline constexpr Vector3 kZero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 kOne{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 kLeft{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 kDown{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 kBack{0.0f, 0.0f, -1.0f};
inline constexpr Quaternion kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

/// Unlike std::clamp, defined when `low` exceeds `high` (the low bound is tested first).
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
/// 1 for zero and above, else -1.
constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

/// Truncates toward zero. All conversions to integers saturate, and NaN gives 0.
int ToInt(double value);
std::int64_t ToInt64(double value);
int FloorToInt(double value);
int CeilToInt(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);
inline float Round(float value) {
    return std::nearbyint(value);
}
inline double Round(double value) {
    return std::nearbyint(value);
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t) {
    return from + (to - from) * t;
}
constexpr Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) {
    return from + (to - from) * t;
}
constexpr Vector4 LerpUnclamped(Vector4 from, Vector4 to, float t) {
    return from + (to - from) * t;
}
/// `t` is clamped to 0..1, as in every interpolation here that is not named "Unclamped".
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr Vector4 Lerp(Vector4 from, Vector4 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}
float SmoothStep(float from, float to, float t);
/// Wraps into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowards(float current, float target, float maxStep);
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxStep);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);

/// Equal to about six significant digits.
bool Approximately(float a, float b);
/// Equal below a squared distance of 1e-10.
bool Approximately(Vector2 a, Vector2 b);
bool Approximately(Vector3 a, Vector3 b);
bool Approximately(Quaternion a, Quaternion b);

/// One step of a critically damped spring that never overshoots. With `deltaTime` <= 0 nothing changes.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// Smooth gradient noise in 0..1; 0.5 at whole coordinates.
float PerlinNoise(float x, float y);

inline float SquaredLength(Vector2 vector) {
    return glm::dot(vector, vector);
}
inline float SquaredLength(Vector3 vector) {
    return glm::dot(vector, vector);
}
/// The unit vector, or zero for a vector too short to have a direction.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);
Vector3 ClampLength(Vector3 vector, float maxLength);
Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal);
/// The unsigned angle between the two; 0 when either vector is zero.
float Angle(Vector2 a, Vector2 b);
float Angle(Vector3 a, Vector3 b);
float Angle(Quaternion a, Quaternion b);
float SignedAngle(Vector2 from, Vector2 to);
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
Vector3 CubicBezier(Vector3 start, Vector3 control1, Vector3 control2, Vector3 end, float t);

/// Turns about z (roll), then x (pitch, positive looks down), then y (yaw, positive looks right).
Quaternion FromEuler(Vector3 degrees);
inline Quaternion FromEuler(float x, float y, float z) {
    return FromEuler(Vector3(x, y, z));
}
/// Each angle is in [0, 360).
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// The rotation whose z axis is `forward`; none for a zero vector.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
Quaternion FromToRotation(Vector3 from, Vector3 to);
/// Rotations are interpolated the short way round.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion current, Quaternion target, float maxDegrees);

/// Scales, then rotates, then translates.
Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);
inline Vector3 TransformPoint(const Matrix4& matrix, Vector3 point) {
    return matrix * Vector4(point, 1.0f);
}
inline Vector3 TransformVector(const Matrix4& matrix, Vector3 vector) {
    return matrix * Vector4(vector, 0.0f);
}

}  // namespace Math

/// An axis-aligned rectangle from its lowest corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return Min() + Size() * 0.5f; }
    bool IsEmpty() const { return width <= 0.0f || height <= 0.0f; }
    /// The low edges are inside, the high edges outside.
    bool Contains(Vector2 point) const;
    bool Overlaps(const Rect& other) const;
    /// The common area; of zero size when there is none.
    Rect Intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vector3 min{0.0f};
    Vector3 max{0.0f};

    static Bounds FromCenterSize(Vector3 center, Vector3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
    Vector3 Extents() const { return Size() * 0.5f; }
    /// Touching counts, here and in Intersects.
    bool Contains(Vector3 point) const { return Intersects({point, point}); }
    bool Intersects(const Bounds& other) const {
        return min.z <= other.max.z && max.z >= other.min.z && min.x <= other.max.x && max.x >= other.min.x &&
               min.y <= other.max.y && max.y >= other.min.y;
    }
    Vector3 ClosestPoint(Vector3 point) const { return glm::clamp(point, min, max); }
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    Bounds Expanded(float margin) const { return {min - margin, max + margin}; }
    /// The smallest axis-aligned box around this one after the transformation.
    Bounds Transformed(const Matrix4& matrix) const;

    bool operator==(const Bounds&) const = default;
};

/// A half line. The constructor normalises the direction.
struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction = Math::kForward;

    Ray() = default;
    Ray(Vector3 from, Vector3 toward) : origin(from), direction(Math::Normalized(toward)) {}

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

/// The points p with dot(normal, p) + offset = 0.
struct Plane {
    Vector3 normal = Math::kUp;
    float offset = 0.0f;

    static Plane Through(Vector3 point, Vector3 normal);

    float SignedDistance(Vector3 point) const { return glm::dot(normal, point) + offset; }
    /// The distance along the ray; nothing when the plane is parallel to it or behind it.
    std::optional<float> Intersect(const Ray& ray) const;
};

}  // namespace Brantel
