#include "platform/physics/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Brantel::Geometry {
namespace {

constexpr double kNegligible = 1e-9;
/// Surfaces closer than this touch.
constexpr double kTouchDistance = 1e-4;
/// An edge that stands less than this in the way counts as part of the face beside it. It exceeds the rounding of a
/// position at the far end of the track.
constexpr double kSeamHeight = 0.005;
constexpr int kMaximumAdvances = 48;

Point ToLocal(const Shape& shape, Point direction) {
    return direction * shape.axes;
}

Point BeyondCore(Point local, Point halfSize) {
    return local - glm::clamp(local, -halfSize, halfSize);
}

/// The point of the line from `start` along `span` that is nearest to a box around the origin. The slope of the squared
/// distance rises along the line and bends only where the line crosses the plane of a face.
Point NearestOnLine(Point start, Point span, Point halfSize) {
    std::array<double, 8> bends{0.0, 1.0};
    std::size_t count = 2;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(span[axis]) < kNegligible) continue;
        for (const double face : {-halfSize[axis], halfSize[axis]}) {
            const double t = (face - start[axis]) / span[axis];
            if (t > 0.0 && t < 1.0) bends[count++] = t;
        }
    }
    std::sort(bends.begin(), bends.begin() + count);

    // A rotation stored in floats tilts an upright face a little; it is still level with the line.
    const double level = 1e-6 * glm::length(span);
    const auto slope = [&](std::size_t i) { return glm::dot(span, BeyondCore(start + span * bends[i], halfSize)); };
    std::size_t first = 0;
    while (first < count && slope(first) < -level)
        ++first;
    if (first == count) return start + span;
    if (slope(first) > level) {
        if (first == 0) return start;
        const double share = slope(first - 1) / (slope(first - 1) - slope(first));
        return start + span * std::lerp(bends[first - 1], bends[first], share);
    }
    std::size_t last = first;
    while (last + 1 < count && slope(last + 1) <= level)
        ++last;
    return start + span * ((bends[first] + bends[last]) * 0.5);
}

/// For a line that cuts the obstacle's core at `inside`. All three are in the obstacle's space.
Separation ThroughNearestFace(Point middle, Point halfSpan, Point inside, const Shape& obstacle) {
    constexpr double kDownward = -0.5;
    Separation best{.gap = -std::numeric_limits<double>::infinity()};
    for (int axis = 0; axis < 3; ++axis) {
        for (const double side : {1.0, -1.0}) {
            const Point normal = obstacle.axes[axis] * side;
            const double gap = middle[axis] * side - std::abs(halfSpan[axis]) - obstacle.halfSize[axis];
            if (normal.y < kDownward || gap <= best.gap) continue;
            Point onFace = inside;
            onFace[axis] = obstacle.halfSize[axis] * side;
            best = {gap, obstacle.center + obstacle.axes * onFace, normal};
        }
    }
    return best;
}

/// The normal of the face beside a barely touched edge, or else `normal`.
Point OverSeam(Point normal, double radius, const Shape& obstacle) {
    if (obstacle.radius > 0.0) return normal;
    for (int axis = 0; axis < 3; ++axis) {
        const double alignment = glm::dot(normal, obstacle.axes[axis]);
        if (radius * (1.0 - std::abs(alignment)) < kSeamHeight) return obstacle.axes[axis] * glm::sign(alignment);
    }
    return normal;
}

/// The gap is a convex function of the fraction, so stepping to where its tangent reaches zero never passes a touch.
std::optional<Impact> Advance(const Shape& round, Point motion, const Shape& obstacle) {
    double fraction = 0.0;
    for (int step = 0; step < kMaximumAdvances && fraction <= 1.0; ++step) {
        const Separation now = Separate(round.MovedBy(motion * fraction), obstacle);
        if (now.gap <= kTouchDistance) return Impact{fraction, now.point, now.normal};
        const double approach = -glm::dot(motion, now.normal);
        if (approach <= 0.0) break;
        fraction += now.gap / approach;
    }
    return std::nullopt;
}

/// The stretch of a motion during which it has been within every slab so far.
struct Passage {
    double enter = -std::numeric_limits<double>::infinity();
    double leave = std::numeric_limits<double>::infinity();
    Point entryNormal{0.0};

    void Clip(Point axis, double halfWidth, Point offset, Point motion) {
        const double position = glm::dot(offset, axis);
        const double speed = glm::dot(motion, axis);
        if (speed == 0.0) {
            if (std::abs(position) > halfWidth) leave = -1.0;
            return;
        }
        const double side = glm::sign(speed);
        const double reached = (-side * halfWidth - position) / speed;
        if (reached > enter) {
            enter = reached;
            entryNormal = axis * -side;
        }
        leave = std::min(leave, (side * halfWidth - position) / speed);
    }

    bool Happens() const { return enter <= leave && enter <= 1.0 && leave >= 0.0; }
};

double ReachAlong(const Shape& box, Point axis) {
    return glm::dot(glm::abs(ToLocal(box, axis)), box.halfSize);
}

/// Two boxes touch while no face normal, and no direction across an edge of each, separates them.
std::optional<double> FirstTouchOfBoxes(const Shape& moving, Point motion, const Shape& other) {
    Passage passage;
    const auto clip = [&](Point axis) {
        if (glm::dot(axis, axis) < kNegligible) return;
        passage.Clip(axis, ReachAlong(moving, axis) + ReachAlong(other, axis), moving.center - other.center, motion);
    };
    for (int i = 0; i < 3; ++i) {
        clip(moving.axes[i]);
        clip(other.axes[i]);
        for (int j = 0; j < 3; ++j)
            clip(glm::cross(moving.axes[i], other.axes[j]));
    }
    return passage.Happens() ? std::optional(std::max(passage.enter, 0.0)) : std::nullopt;
}

}  // namespace

Point Shape::Reach() const {
    return glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z + radius;
}

Bounds Shape::Enclosure() const {
    const Point reach = Reach() + kSeamHeight + glm::abs(center) * 1e-6;
    return {Vector3(center - reach), Vector3(center + reach)};
}

Separation Separate(const Shape& round, const Shape& obstacle) {
    const Point middle = ToLocal(obstacle, round.center - obstacle.center);
    const Point halfSpan = ToLocal(obstacle, round.axes[1] * round.halfSize.y);
    const Point nearest = NearestOnLine(middle - halfSpan, halfSpan * 2.0, obstacle.halfSize);
    const Point offset = BeyondCore(nearest, obstacle.halfSize);
    const double distance = glm::length(offset);

    Separation result = distance > kNegligible
                            ? Separation{distance, obstacle.center + obstacle.axes * (nearest - offset),
                                         obstacle.axes * (offset / distance)}
                            : ThroughNearestFace(middle, halfSpan, nearest, obstacle);
    result.gap -= round.radius + obstacle.radius;
    result.point += result.normal * obstacle.radius;
    return result;
}

std::optional<Impact> SweepSolid(const Shape& round, Point motion, const Shape& obstacle) {
    std::optional<Impact> impact = Advance(round, motion, obstacle);
    if (!impact) return std::nullopt;
    impact->normal = OverSeam(impact->normal, round.radius, obstacle);
    return glm::dot(motion, impact->normal) < -kNegligible ? impact : std::nullopt;
}

std::optional<double> FirstTouch(const Shape& moving, Point motion, const Shape& other) {
    if (!moving.HasLineCore() && !other.HasLineCore()) return FirstTouchOfBoxes(moving, motion, other);
    const auto impact = moving.HasLineCore() ? Advance(moving, motion, other) : Advance(other, -motion, moving);
    return impact ? std::optional(impact->fraction) : std::nullopt;
}

bool Overlap(const Shape& a, const Shape& b) {
    return FirstTouch(a, Point(0.0), b).has_value();
}

std::optional<Impact> CastLine(Point origin, Point motion, const Shape& shape) {
    if (shape.radius > 0.0) {
        const std::optional<Impact> impact = Advance(Shape{.center = origin}, motion, shape);
        return impact && impact->fraction > 0.0 ? impact : std::nullopt;
    }
    Passage passage;
    for (int axis = 0; axis < 3; ++axis) {
        passage.Clip(shape.axes[axis], shape.halfSize[axis], origin - shape.center, motion);
    }
    if (!passage.Happens() || passage.enter < 0.0) return std::nullopt;
    return Impact{passage.enter, origin + motion * passage.enter, passage.entryNormal};
}

}  // namespace Brantel::Geometry
