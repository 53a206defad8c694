/*
 * Defines an integer vector with arithmetic, named unit directions and a hash, so that it can be a
 * key in the standard unordered containers. Equality and the hash both use all three components,
 * which keeps equal vectors in the same bucket.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/base/maths.h"

namespace Brantel {

/// An offset on the track's grid.
struct Vector3i {
    int x = 0;
    int y = 0;
    int z = 0;

    // Only declared here, because the struct is still incomplete inside its own body; the
    // constexpr definitions follow it.
    static const Vector3i zero, forward, back, up, down, right, left;

    /// The distance along the grid's lines.
    static int Manhatten(Vector3i a, Vector3i b);

    Vector3 AsVector3() const { return Vector3(x, y, z); }
    operator Vector3() const { return AsVector3(); }
    int GetHashCode() const;
    std::string ToString() const;

    constexpr Vector3i operator+(Vector3i other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3i operator-(Vector3i other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3i operator*(int scale) const { return {x * scale, y * scale, z * scale}; }
    bool operator==(const Vector3i&) const = default;
};

inline constexpr Vector3i Vector3i::zero{0, 0, 0};
inline constexpr Vector3i Vector3i::forward{0, 0, 1};
inline constexpr Vector3i Vector3i::back{0, 0, -1};
inline constexpr Vector3i Vector3i::up{0, 1, 0};
inline constexpr Vector3i Vector3i::down{0, -1, 0};
inline constexpr Vector3i Vector3i::right{1, 0, 0};
inline constexpr Vector3i Vector3i::left{-1, 0, 0};

}  // namespace Brantel

template <>
struct std::hash<Brantel::Vector3i> {
    // A negative hash becomes a very large `size_t`, the same one for equal vectors.
    std::size_t operator()(const Brantel::Vector3i& vector) const { return vector.GetHashCode(); }
};
