#pragma once

#include <string>

#include "platform/base/maths.h"
#include "platform/base/ref.h"
#include "runner/track/entities/entity_type.h"

namespace Brantel::Vovezur {

enum class HorizontalImpactType { Unknown = -1, Left, CornerLeft, Frontal, CornerRight, Right };
enum class VerticalImpactType { Unknown = -1, Head, Center, Legs };
/// Where across an obstacle's front it was hit.
enum class FrontalImpactOffset { Middle, LeftCorner, RightCorner };
/// Where along an obstacle's side it was hit.
enum class SideImpactDepth { Middle, FrontCorner, BackCorner };

/// What the motor's impact events carry. The edge of the track has no entity type.
struct CollisionEventData {
    Shared<Vovezur::EntityType> EntityType;
    HorizontalImpactType HorizontalImpact = HorizontalImpactType::Unknown;
    VerticalImpactType VerticalImpact = VerticalImpactType::Unknown;
};

/// What the runner touched in one move. Entities and types are null for a collider that has none.
struct ImpactFrameState {
    Vector3 ImpactVelocity = Math::kZero;

    /// A wall ahead.
    bool Frontal = false;
    /// Something ahead at the height of the head. It shares the three fields below.
    bool UpperFrontal = false;
    Ref<IEntityProvider> FrontalEntity;
    Shared<EntityType> FrontalEntityType;
    FrontalImpactOffset FrontalOffset = FrontalImpactOffset::Middle;

    /// Something ahead that is low enough to get onto.
    bool LowerFrontal = false;
    float LowerFrontalTargetRootY = 0.0f;
    Shared<EntityType> LowerFrontalEntityType;

    /// The side of the runner on which the obstacle is. The classification sets neither the lower side nor the
    /// height of a side hit; they stay for the debug description.
    bool LowerSide = false;
    float SideImpactY = 0.0f;
    bool Left = false;
    bool Right = false;
    Ref<IEntityProvider> SideEntity;
    Shared<EntityType> SideEntityType;
    SideImpactDepth SideDepth = SideImpactDepth::Middle;

    /// Any contact near the feet.
    bool Bottom = false;
    Shared<EntityType> BottomEntityType;

    /// The walkable top of a box.
    bool Surface = false;
    Ref<IEntityProvider> SurfaceEntity;

    bool Side() const { return Left || Right; }
    /// The entity that is most to blame for this frame, or null.
    Ref<IEntityProvider> GetCollisionEntityProvider() const;
    std::string ToString() const;
};

}  // namespace Brantel::Vovezur
