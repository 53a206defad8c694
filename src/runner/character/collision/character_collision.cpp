/*
 * Turns the capsule's contacts into flags and details on one `ImpactFrameState`. The capsule calls
 * `OnContact` for each contact; the contact's height decides whether it is at the feet, and its
 * normal whether it is at the side or in front. Frontal hits on boxes are then split by height
 * into overhead, low enough to get onto, or a wall. Flags add up over the contacts while a later
 * contact of the same kind replaces the entity and type, so the frame has to be cleared before the
 * next move.
 */
#include "runner/character/collision/character_collision.h"

#include <algorithm>
#include <cmath>

#include "core/physics/layers.h"
#include "core/physics/ray_cast_helper.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/scene/transform.h"
#include "runner/character/motor/character_motor.h"

namespace Brantel::Vovezur {
namespace {

// Limits on a contact's normal.
constexpr float kFrontalImpactThreshold = -0.8f;
// For a unit normal this allows slopes up to about 37 degrees from level.
constexpr float kFloorImpactThreshold = 0.8f;
constexpr float kSideImpactThreshold = 0.5f;

/// How far above the feet a contact still carries the runner, as a share of the capsule's radius.
constexpr float kFloorLineRadii = 0.9f;
// How far ahead the space above an edge must be free before the runner may get onto it.
constexpr float kEdgeClearanceDistance = 2.0f;

// One shared bit is enough, and a collider without an entity allows every direction.
bool Allows(const Ref<IEntityProvider>& entity, CollisionDirectionForEntity direction) {
    return !entity || (static_cast<int>(entity->CollisionDirections()) & static_cast<int>(direction)) != 0;
}

}  // namespace

DESCRIBE(CharacterCollision) {
    FIELD(_motor);
    FIELD(_config, RequiredInContent());
    FIELD(_controller);
}

void CharacterCollision::OnCreated() {
    _controller->Contacted.Add(this, &CharacterCollision::OnContact);
}

void CharacterCollision::ClearImpactFrame() {
    _impactFrameState = {};
    _hitsThisFrame.clear();
}

// `UpdateLayers` reads the setting back from the capsule, so it has to come second.
void CharacterCollision::SetColliderEnable(bool enable) {
    _controller->SetDetectsCollisions(enable);
    UpdateLayers();
}

void CharacterCollision::UpdateLayers() {
    GetObject().SetLayer((ColliderEnable() ? Layers::Character : Layers::CharacterNoCollision).Value());
}

// With the feet at y 2 and a radius of 0.5, the line lies at 2.45.
float CharacterCollision::FloorLine() const {
    const float feet = GetTransform().Position().y + _controller->Center().y - _controller->Height() / 2;
    return feet + kFloorLineRadii * _controller->Radius();
}

void CharacterCollision::OnContact(const CapsuleContact& contact) {
    _hitsThisFrame.push_back(contact);
    _impactFrameState.ImpactVelocity = _motor->Velocity;

    // The normal points from the obstacle to the runner, who heads along +z: a negative z is
    // something ahead, and a positive x is something on the left.
    const bool isFrontal = contact.Normal.z < kFrontalImpactThreshold;
    const bool isSide = std::abs(contact.Normal.x) > kSideImpactThreshold;
    const bool isBottom = contact.Point.y < FloorLine();
    // A contact above the floor line that faces neither way, such as a ceiling, stays in the list
    // of hits but sets no flag.
    if (!isFrontal && !isSide && !isBottom) return;

    const auto entity = contact.Other->GetComponent<IEntityProvider>();
    const Shared<EntityType> type = entity ? entity->GetEntityType() : nullptr;
    if (isBottom) {
        _impactFrameState.Bottom = true;
        _impactFrameState.BottomEntityType = type;
    }

    const auto box = contact.Other.As<BoxCollider>();
    if (!box) return;
    const Hit hit{contact.Point, box->WorldBounds(), box, entity, type};
    // Side is tested before front because a corner can pass both limits: a normal of (0.55, 0,
    // -0.835) counts as a side hit.
    if (isSide) {
        SetSideImpact(hit, contact.Normal.x > 0);
    } else if (isFrontal) {
        ClassifyFrontalHit(hit);
    } else if (contact.Normal.y > kFloorImpactThreshold && _motor->IsActive) {
        // Only a contact below the floor line gets this far, so `Bottom` is already set whenever
        // `Surface` is.
        SetSurfaceImpact(entity);
    }
}

void CharacterCollision::ClassifyFrontalHit(const Hit& hit) {
    // Goes through the box's transform, so scale and position count.
    const float topEdgeY = hit.box->GetTransform().TransformPoint(hit.box->Center() + hit.box->Size() * 0.5f).y;
    const Bounds body = _controller->WorldBounds();
    // The middle of the stretch where body and box overlap in height. For a body from 0 to 2 and a
    // box from 0 to 0.8 it is 0.4, a ratio of 0.2.
    const float overlapMiddle = (std::max(body.min.y, hit.bounds.min.y) + std::min(body.max.y, hit.bounds.max.y)) / 2;
    const float heightRatio = (overlapMiddle - body.min.y) / body.Size().y;
    const bool isLow = heightRatio < _config->LowerImpactMaxHeight;
    // A low hit tells the top of what was hit, also when it proves to be a wall.
    if (isLow) _impactFrameState.LowerFrontalTargetRootY = topEdgeY;

    // Low wins if the two limits overlap. A hit at middle height may still be got over, while a
    // low one becomes a wall when wall climbing is on. The lower frontal case returns early, as it
    // takes no corner offset.
    if (!isLow && heightRatio > _config->UpperImpactMinHeight) {
        SetUpperFrontalImpact(hit.type, hit.entity);
    } else if (!(isLow && _config->WallClimbEnabled) && CanGetOverEdge(topEdgeY)) {
        return SetLowerFrontalImpact(hit, topEdgeY);
    } else {
        SetFrontalImpact(hit.type, hit.entity);
    }
    SetFrontalImpactOffset(hit);
}

void CharacterCollision::SetFrontalImpact(const Shared<EntityType>& type, const Ref<IEntityProvider>& entity) {
    _impactFrameState.Frontal = true;
    _impactFrameState.FrontalEntity = entity;
    _impactFrameState.FrontalEntityType = type;
}

void CharacterCollision::SetUpperFrontalImpact(const Shared<EntityType>& type, const Ref<IEntityProvider>& entity) {
    _impactFrameState.UpperFrontal = true;
    _impactFrameState.FrontalEntity = entity;
    _impactFrameState.FrontalEntityType = type;
}

void CharacterCollision::SetSurfaceImpact(const Ref<IEntityProvider>& entity) {
    _impactFrameState.Surface = true;
    _impactFrameState.SurfaceEntity = entity;
}

// With a reach of 1 and the runner at y 0, an edge at 0.8 passes and the ray runs forward at 1.8;
// an edge at 1.2 is too high. Anything of the environment on the ray also refuses the edge.
bool CharacterCollision::CanGetOverEdge(float topEdgeY) const {
    const Vector3 position = GetTransform().Position();
    const float reach = _config->LowerImpactHeightRatioThreshold * _controller->Height();
    if (position.y + reach < topEdgeY) return false;
    const Vector3 aboveEdge(position.x, topEdgeY + reach, position.z);
    return !RayCastHelper::Raycast(aboveEdge, Math::kForward, kEdgeClearanceDistance, Layers::Environment.Mask());
}

void CharacterCollision::SetLowerFrontalImpact(const Hit& hit, float topEdgeY) {
    _impactFrameState.LowerFrontal = true;
    _impactFrameState.LowerFrontalTargetRootY = topEdgeY;
    _impactFrameState.LowerFrontalEntityType = hit.type;
}

// For a box from x -1 to 1 and a width of 0.3, a hit at -0.8 is the left corner. A hit in the
// middle, or at a corner the entity does not allow, writes nothing, so an earlier contact's corner
// stays.
void CharacterCollision::SetFrontalImpactOffset(const Hit& hit) {
    const float width = _config->CornerImpactRegionWidth;
    if (hit.point.x < hit.bounds.min.x + width && Allows(hit.entity, CollisionDirectionForEntity::Left)) {
        _impactFrameState.FrontalOffset = FrontalImpactOffset::LeftCorner;
    } else if (hit.point.x > hit.bounds.max.x - width && Allows(hit.entity, CollisionDirectionForEntity::Right)) {
        _impactFrameState.FrontalOffset = FrontalImpactOffset::RightCorner;
    }
}

void CharacterCollision::SetSideImpact(const Hit& hit, bool isOnLeft) {
    (isOnLeft ? _impactFrameState.Left : _impactFrameState.Right) = true;
    _impactFrameState.SideEntity = hit.entity;
    _impactFrameState.SideEntityType = hit.type;
    SetSideImpactDepth(hit);
}

void CharacterCollision::SetSideImpactDepth(const Hit& hit) {
    // The corner depth follows the target speed. Between speeds of 10 and 30, a target of 20 gives
    // a pace of 0.5, and depths of 1 and 3 then give 2.
    const float pace =
        Math::InverseLerp(_config->InitialTargetSpeed, _config->FinalTargetSpeed, _motor->ForwardSpeedTarget());
    const float depthAtPace =
        Math::Lerp(_config->CornerImpactRegionDepthMin, _config->CornerImpactRegionDepthMax, pace);
    // Half the length is the cap, so that on a short box the front region does not swallow the
    // back one: a depth of 2 on a box of length 3 becomes 1.5.
    const float depth = std::min(depthAtPace, hit.box->Size().z / 2);
    if (hit.point.z < hit.bounds.min.z + depth) {
        _impactFrameState.SideDepth = SideImpactDepth::FrontCorner;
    } else if (hit.point.z > hit.bounds.max.z - depth) {
        _impactFrameState.SideDepth = SideImpactDepth::BackCorner;
    }
}

}  // namespace Brantel::Vovezur
