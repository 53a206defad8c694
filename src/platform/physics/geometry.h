#pragma once

#include <optional>

#include "platform/base/maths.h"

// Collision geometry is worked in doubles: far down the track a float resolves only 0.004 units.
namespace Brantel::Geometry {

using Point = glm::dvec3;

/// A rotated box, the core, inflated by a radius. A box has no radius; a capsule's core is a line along its y axis; a
/// sphere's core is a point.
struct Shape {
    Point center{0.0};
    glm::dmat3 axes{1.0};
    Point halfSize{0.0};
    double radius = 0.0;

    bool HasLineCore() const { return halfSize.x == 0.0 && halfSize.z == 0.0; }
    Shape MovedBy(Point offset) const { return {center + offset, axes, halfSize, radius}; }
    /// Never smaller than the shape, whatever the rounding.
    Bounds Enclosure() const;
    /// Half the size of the tightest axis-aligned box.
    Point Reach() const;
};

/// How a capsule or sphere stands to an obstacle.
struct Separation {
    /// Between the surfaces; negative when they overlap.
    double gap = 0.0;
    /// On the obstacle. Where a line lies flat against a face, it is the middle of the touching stretch.
    Point point{0.0};
    /// Out of the obstacle.
    Point normal{0.0};
};

/// Where a moving shape first touches an obstacle.
struct Impact {
    /// The share of the motion done by then, 0..1.
    double fraction = 0.0;
    Point point{0.0};
    Point normal{0.0};
};

/// `round` must have a line core. Out of a deep overlap the way is the shortest that does not lead downward.
Separation Separate(const Shape& round, const Shape& obstacle);

/// Finds the surface that stops `round`, which must have a line core. A surface that it leaves or slides along does
/// not, and neither does an edge that it all but clears, such as the seam between two level floors.
std::optional<Impact> SweepSolid(const Shape& round, Point motion, const Shape& obstacle);

/// The share of the motion after which any two shapes first touch; 0 when they do from the start.
std::optional<double> FirstTouch(const Shape& moving, Point motion, const Shape& other);
bool Overlap(const Shape& a, const Shape& b);

/// A line that starts inside the shape does not hit it.
std::optional<Impact> CastLine(Point origin, Point motion, const Shape& shape);

}  // namespace Brantel::Geometry
