#pragma once

#include <vector>

#include "core/events/event_id.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class Mesh;
class MeshRenderer;
}  // namespace Brantel

namespace Brantel::Vovezur {

class CharacterMotor;
class CurveItemRepositioner;
class PickupRotator;

/// A pooled thing on the track, on the object of its collider. Picking it up raises its event and takes it away.
class Pickup : public Component {
public:
    virtual void PickUp(Ref<CharacterMotor> motor);
    void Despawn();

    /// May be null.
    Ref<PickupRotator> Rotator() const { return _rotator; }

    /// Set by its spawner.
    bool IsInAir = false;

protected:
    /// What a fallen runner slides into goes uncounted.
    static bool IsRunnerAlive();

    virtual void OnPickedUp();

private:
    DESCRIBED(Pickup);

    EventId _eventId = EventId::None;
    Ref<Transform> _pickupRootTransform;
    Ref<PickupRotator> _rotator;
};

class CoinPickup : public Pickup {
public:
    /// What keeps the coin on its curve as the speed changes; null for a coin that no curve placed with speed.
    Ref<Vovezur::CurveItemRepositioner> CurveItemRepositioner() const { return _curveItemRepositioner; }

private:
    DESCRIBED(CoinPickup);
    void OnPickedUp() override;

    Ref<Vovezur::CurveItemRepositioner> _curveItemRepositioner;
};

/// A coin that takes the next of its meshes each time that one is spawned.
class PrideCoinPickup : public CoinPickup {
private:
    DESCRIBED(PrideCoinPickup);
    void OnEnabled() override;

    static inline size_t _variantIndexCounter = 0;

    Ref<MeshRenderer> _filter;
    std::vector<Shared<Mesh>> _meshVariants;
    /// Never read: each coin takes its variant from the shared counter.
    int _currentVariant = 0;
};

/// Stays on the track when the runner flies through it.
class PogoStickPickup : public Pickup {
public:
    void PickUp(Ref<CharacterMotor> motor) override;
};

}  // namespace Brantel::Vovezur
