#pragma once

#include <span>
#include <vector>

#include "platform/physics/character_capsule.h"
#include "runner/character/collision/impact_frame_state.h"

namespace Brantel::Vovezur {

class CharacterMotor;
class CharacterMotorConfig;

/// Sorts the contacts of the capsule's move into an `ImpactFrameState`. Only boxes can be hit; any other collider can
/// only be stood on.
class CharacterCollision : public Component {
public:
    const ImpactFrameState& ImpactFrame() const { return _impactFrameState; }
    /// Every contact of the last move, in the order met.
    std::span<const CapsuleContact> Hits() const { return _hitsThisFrame; }
    void ClearImpactFrame();

    /// While this is off the runner passes through solids, but still meets triggers.
    bool ColliderEnable() const { return _controller->DetectsCollisions(); }
    void SetColliderEnable(bool enable);
    void UpdateLayers();

private:
    DESCRIBED(CharacterCollision);

    /// A contact with a box.
    struct Hit {
        Vector3 point;
        Bounds bounds;
        Ref<BoxCollider> box;
        Ref<IEntityProvider> entity;
        Shared<EntityType> type;
    };

    void OnCreated() override;
    void OnContact(const CapsuleContact& contact);
    float FloorLine() const;
    void ClassifyFrontalHit(const Hit& hit);
    bool CanGetOverEdge(float topEdgeY) const;
    void SetSideImpact(const Hit& hit, bool isOnLeft);
    void SetSideImpactDepth(const Hit& hit);
    void SetFrontalImpact(const Shared<EntityType>& type, const Ref<IEntityProvider>& entity);
    void SetLowerFrontalImpact(const Hit& hit, float topEdgeY);
    void SetUpperFrontalImpact(const Shared<EntityType>& type, const Ref<IEntityProvider>& entity);
    void SetSurfaceImpact(const Ref<IEntityProvider>& entity);
    void SetFrontalImpactOffset(const Hit& hit);

    Ref<CharacterMotor> _motor;
    Shared<CharacterMotorConfig> _config;
    Ref<CharacterCapsule> _controller;
    ImpactFrameState _impactFrameState;
    std::vector<CapsuleContact> _hitsThisFrame;
};

}  // namespace Brantel::Vovezur
