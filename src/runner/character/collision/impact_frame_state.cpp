/*
 * Chooses the entity that answers for a frame's impact and writes the frame out as text. The
 * choice stops at the first kind of hit that applies, while the text lists walls, sides, bottom
 * and surface one after another. Upper and lower frontal hits add no lines of their own.
 */
#include "runner/character/collision/impact_frame_state.h"

#include "platform/base/describe.h"
#include "platform/base/errors.h"

namespace Brantel::Vovezur {
namespace {

std::string TypeName(const Shared<EntityType>& type) {
    return type ? type->Name() : "null";
}

/// Names the class of the component that gave the entity, as the entity type has a line of its own.
std::string EntityLine(const Ref<IEntityProvider>& entity) {
    if (!entity) return "Entity: null\n";
    const IEntityProvider& provider = *entity;
    // On a reference to a polymorphic type, `typeid` gives the class of the object itself, such as
    // `EntityChildCollider`, not the interface.
    return "Entity: " + ShortTypeName(typeid(provider)) + "\n";
}

std::string TypeLine(const Shared<EntityType>& type) {
    return "EntityType: " + TypeName(type) + "\n";
}

}  // namespace

DESCRIBE_ENUM(HorizontalImpactType, Unknown, Left, CornerLeft, Frontal, CornerRight, Right);
DESCRIBE_ENUM(VerticalImpactType, Unknown, Head, Center, Legs);
DESCRIBE_ENUM(FrontalImpactOffset, Middle, LeftCorner, RightCorner);
DESCRIBE_ENUM(SideImpactDepth, Middle, FrontCorner, BackCorner);

// The flags decide, not the references: a side hit on a collider without an entity returns null
// even if a wall was hit too. A lower frontal hit is not considered, as it stores only a type.
Ref<IEntityProvider> ImpactFrameState::GetCollisionEntityProvider() const {
    if (Side()) return SideEntity;
    if (Frontal || UpperFrontal) return FrontalEntity;
    return Surface ? SurfaceEntity : nullptr;
}

std::string ImpactFrameState::ToString() const {
    std::string text =
        fmt::format("Impact velocity:({:.2f}, {:.2f}, {:.2f})\n", ImpactVelocity.x, ImpactVelocity.y, ImpactVelocity.z);
    if (Frontal) {
        text += "Frontal impact\n" + EntityLine(FrontalEntity) + TypeLine(FrontalEntityType);
        text += "ImpactOffset: " + EnumName(FrontalOffset) + "\n";
    }
    if (Side()) {
        text += "\nSide impact\n";
        if (Left) text += "Left\n";
        if (Right) text += "Right\n";
        text += fmt::format("Side impact y:{}\n", SideImpactY);
        text += EntityLine(SideEntity) + TypeLine(SideEntityType) + "SideDepth: " + EnumName(SideDepth) + "\n";
    }
    if (Bottom) text += "\nBottom impact\n" + TypeLine(BottomEntityType);
    if (Surface) text += "\nSurface impact\n" + EntityLine(SurfaceEntity);
    return text;
}

}  // namespace Brantel::Vovezur
