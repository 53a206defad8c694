#pragma once

#include <vector>

#include "platform/base/listener.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"
#include "platform/physics/collider.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class CharacterGraphicsController;
class CharacterMotor;
class ModelAttachPointType;
class Pickup;
struct PowerupStateData;

/// Lets a magnet pull its pickup in.
class Magnetizable : public Component {
public:
    /// Starts the flight to `goal`, unless an upper floor lies between the pickup and `characterCenter`.
    void StartMagnetizer(Ref<Transform> goal, Vector3 characterCenter, float speed, bool isSneakersMagnet,
                         Listener<Ref<Magnetizable>> onCompleted);
    void StopMagnetizer() { _magnetizeCoroutine.Stop(); }

    Ref<Pickup> AssociatedPickup() const { return _associatedPickup; }

private:
    DESCRIBED(Magnetizable);
    void OnEnabled() override { _magnetizableCollider->SetEnabled(true); }
    void OnDisabled() override { StopMagnetizer(); }

    Routine Fly(Ref<Transform> goal, Vector3 offset, float seconds);

    Ref<Transform> _rootTransform;
    bool _onlyMagnetizedBySneakers = false;
    Ref<Collider> _magnetizableCollider;
    Ref<Pickup> _associatedPickup;
    RoutineHandle _magnetizeCoroutine;
    Vector3 _sneakersTargetOffset{0, -6, 0};
    Listener<Ref<Magnetizable>> _onMagnetizeCompletedCallback;
};

/// A volume on the runner that pulls pickups in. The magnet's follows that power; the jump magnet is on while it has
/// owners, and works only in a jump.
class Magnetizer : public Component, public TriggerListener {
public:
    void AddMagnetOwner(const Object* owner);
    void RemoveMagnetOwner(const Object* owner);
    /// The attach point of the character's model that the pickups fly to; the runner itself while no model is shown.
    Ref<Transform> Goal() const;

private:
    DESCRIBED(Magnetizer);
    void OnEnabled() override;
    void OnDisabled() override;
    void OnTriggerEntered(Collider& other) override;

    void OnPowerupChanged(const PowerupStateData& state);
    void RefreshState() { _collider->SetEnabled(!_magnetOwners.empty()); }
    void HandleMagnetizeCompleted(const Ref<Magnetizable>& magnetizable);

    Ref<Collider> _collider;
    Shared<ModelAttachPointType> _magnetizerAttachPoint;
    /// The runner's own, found through the motor when the template names none.
    Ref<CharacterGraphicsController> _characterGraphicsController;
    /// In units a second, at the runner's starting speed.
    float _speed = 150;
    Ref<CharacterMotor> _characterMotor;
    bool _isSneakersMagnet = false;
    std::vector<const Object*> _magnetOwners;
};

}  // namespace Brantel::Vovezur
