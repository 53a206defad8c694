#include "platform/physics/character_capsule.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "platform/base/describe.h"
#include "platform/physics/body_list.h"
#include "platform/physics/physics.h"
#include "platform/scene/transform.h"

namespace Brantel {
namespace {

using Geometry::Point;

constexpr int kMostPushes = 4;
constexpr int kMostSlides = 8;
constexpr double kNegligible = 1e-9;
/// The capsule rests this far within its skin before it is pushed out. It covers the rounding of a height.
constexpr double kRestingDepth = 2e-5;

Point AlongPlane(Point motion, Point normal) {
    return motion - normal * std::min(glm::dot(motion, normal), 0.0);
}

Point Level(Point normal) {
    return glm::normalize(Point(normal.x, 0.0, normal.z));
}

/// One move of a capsule, worked on a copy of its shape that is widened by the skin.
class Slide {
public:
    Slide(const CharacterCapsule& capsule, double flattestWall)
        : _capsule(capsule),
          _shape(capsule.WorldShape()),
          _start(_shape.center),
          _layers(Physics::CollidingLayers(capsule.GetObject().Layer())),
          _flattestWall(flattestWall) {
        _shape.radius += capsule.SkinWidth();
    }

    Point Displacement() const { return _shape.center - _start; }
    std::span<const CapsuleContact> Contacts() const { return std::span(_contacts).first(_contactCount); }

    void LeaveSolids() {
        for (int push = 0; push < kMostPushes; ++push) {
            if (!LeaveDeepestSolid()) return;
        }
    }

    void Run(Point motion) {
        std::optional<Point> previousPlane;
        for (int slide = 0; slide < kMostSlides && motion != Point(0.0); ++slide) {
            const std::optional<Geometry::Impact> impact = MoveUntilStopped(motion);
            if (!impact) return;
            const Point rest = motion * (1.0 - impact->fraction);
            const Point plane = BlockingPlane(impact->normal, rest);
            motion = AlongPlane(rest, plane);
            if (previousPlane && glm::dot(motion, *previousPlane) < -kNegligible) {
                // Sliding along this surface leads back into the last one, so only their crease is free.
                const Point crease = glm::cross(*previousPlane, plane);
                const double squaredLength = glm::dot(crease, crease);
                motion = squaredLength > kNegligible ? crease * (glm::dot(rest, crease) / squaredLength) : Point(0.0);
            }
            previousPlane = plane;
        }
    }

private:
    template <class Visit>
    void ForEachSolid(const Bounds& region, Visit visit) const {
        BodyList::Instance().ForEachNear(region, [&](const Body& body) {
            const bool isOwn = &body.collider->GetObject() == &_capsule.GetObject();
            if (!isOwn && !body.collider->IsTrigger() && _layers.Contains(body.Layer())) visit(body);
        });
    }

    bool LeaveDeepestSolid() {
        Geometry::Separation deepest{.gap = -kRestingDepth};
        Collider* solid = nullptr;
        ForEachSolid(_shape.Enclosure(), [&](const Body& body) {
            const Geometry::Separation separation = Geometry::Separate(_shape, body.shape);
            // Pressed from above, as when it stands up under a bar, it would be pushed through the floor.
            if (separation.gap >= deepest.gap || separation.normal.y < -_flattestWall) return;
            deepest = separation;
            solid = body.collider;
        });
        if (solid == nullptr) return false;
        if (-deepest.gap > _capsule.SkinWidth()) Record(*solid, deepest.point, deepest.normal);
        const Point normal = deepest.normal;
        const Point way = normal.y < _flattestWall ? Level(normal) : normal;
        _shape.center += way * (-deepest.gap / glm::dot(way, normal));
        return true;
    }

    std::optional<Geometry::Impact> MoveUntilStopped(Point motion) {
        Bounds region = _shape.Enclosure();
        region.Encapsulate(_shape.MovedBy(motion).Enclosure());
        std::optional<Geometry::Impact> first;
        Collider* solid = nullptr;
        ForEachSolid(region, [&](const Body& body) {
            const std::optional<Geometry::Impact> impact = Geometry::SweepSolid(_shape, motion, body.shape);
            if (!impact || (first && impact->fraction >= first->fraction)) return;
            first = impact;
            solid = body.collider;
        });
        _shape.center += motion * (first ? first->fraction : 1.0);
        if (first) Record(*solid, first->point, first->normal);
        return first;
    }

    /// A slope too steep to climb, or the edge of a step, acts as an upright wall when sliding on it would gain height.
    Point BlockingPlane(Point normal, Point motion) const {
        const bool isSteep = normal.y > 0.0 && normal.y < _flattestWall;
        const bool wouldLift = AlongPlane(motion, normal).y > std::max(motion.y, 0.0);
        return isSteep && wouldLift ? Level(normal) : normal;
    }

    void Record(Collider& solid, Point point, Point normal) {
        const CapsuleContact contact{&solid, Vector3(point), Vector3(normal)};
        const auto isSame = [&](const CapsuleContact& known) {
            return known.Other == contact.Other && Math::Approximately(known.Normal, contact.Normal);
        };
        if (std::ranges::none_of(Contacts(), isSame)) _contacts[_contactCount++] = contact;
    }

    const CharacterCapsule& _capsule;
    Geometry::Shape _shape;
    const Point _start;
    const LayerMask _layers;
    /// The normal of a slope at the limit has this y.
    const double _flattestWall;
    std::array<CapsuleContact, kMostPushes + kMostSlides> _contacts;
    std::size_t _contactCount = 0;
};

}  // namespace

void CharacterCapsule::SetHeight(float height) {
    _height = height;
    NoteShapeChange();
}

void CharacterCapsule::SetRadius(float radius) {
    _radius = radius;
    NoteShapeChange();
}

void CharacterCapsule::Move(Vector3 motion) {
    if (!IsActiveAndEnabled()) return;
    Slide slide(*this, std::cos(_slopeLimit * Math::kDegreesToRadians));
    slide.LeaveSolids();
    if (std::isfinite(motion.x + motion.y + motion.z)) slide.Run(motion);
    GetTransform().SetPosition(Point(GetTransform().Position()) + slide.Displacement());
    for (const CapsuleContact& contact : slide.Contacts())
        Contacted(contact);
}

void CharacterCapsule::Measure(Geometry::Shape& shape, Point scale) const {
    shape.axes = glm::dmat3(1.0);
    shape.radius = std::abs(_radius) * std::max(scale.x, scale.z);
    shape.halfSize.y = std::max(_height * scale.y * 0.5 - shape.radius, 0.0);
}

DESCRIBE(CharacterCapsule) {
    FIELD(_height);
    FIELD(_radius);
    FIELD(_skinWidth);
    FIELD(_slopeLimit);
    FIELD(_detectCollisions);
}

}  // namespace Brantel
