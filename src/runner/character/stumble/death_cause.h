#pragma once

#include <string>

#include "runner/character/collision/impact_frame_state.h"
#include "runner/character/stumble/stumble_config.h"

namespace Brantel::Vovezur {

/// One way of being caught.
class DeathAnimationSet : public ConfigAsset {
public:
    /// For the animators of both the chaser and the runner.
    std::string Trigger;
    /// How long the chaser takes to reach the runner.
    float CatchupTime = 0.15f;
};

/// A hit, as the events of stumbles and deaths carry it.
struct DeathCause {
    explicit DeathCause(Vovezur::StumbleEntry entry, const CollisionEventData& collision = {})
        : StumbleEntry(std::move(entry)),
          HorizontalImpact(collision.HorizontalImpact),
          VerticalImpact(collision.VerticalImpact),
          EntityType(collision.EntityType) {}
    /// A hit of something whose side and height are not known.
    DeathCause(Shared<Vovezur::EntityType> entityType, Vovezur::StumbleEntry entry)
        : DeathCause(std::move(entry), CollisionEventData{.EntityType = std::move(entityType)}) {}

    /// Straight into the front of something, above the legs.
    bool IsHeadOn() const {
        return HorizontalImpact == HorizontalImpactType::Frontal && VerticalImpact != VerticalImpactType::Legs;
    }

    Vovezur::StumbleEntry StumbleEntry;
    HorizontalImpactType HorizontalImpact;
    VerticalImpactType VerticalImpact;
    /// May be null.
    Shared<Vovezur::EntityType> EntityType;
    bool IsDeathStumble = false;
    /// It came within the window of another group.
    bool IsSecondaryStumble = false;
    /// Null until the death.
    Shared<DeathAnimationSet> DeathAnimation;
};

}  // namespace Brantel::Vovezur
