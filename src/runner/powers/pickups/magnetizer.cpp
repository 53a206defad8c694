/*
 * A trigger volume on the runner finds magnetizable pickups and starts a timed flight on each one
 * that may be pulled. The flight runs as a routine on the pickup and ends in a callback to the
 * magnetizer, which then picks the item up for the runner. The volume's collider is the on/off
 * switch: the power's state drives it for the ordinary magnet, and a list of owners for the
 * sneakers magnet.
 */
#include "runner/powers/pickups/magnetizer.h"

#include "core/collections/list_extensions.h"
#include "core/events/event_provider.h"
#include "core/physics/layers.h"
#include "core/time/vovezur_time.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/physics/physics.h"
#include "platform/scene/transform.h"
#include "presentation/character/character_graphics.h"
#include "presentation/character/character_graphics_controller.h"
#include "presentation/character/model_attach_points.h"
#include "runner/character/character_info.h"
#include "runner/character/motor/character_motor.h"
#include "runner/powers/pickups/pickup.h"
#include "runner/powers/power_type.h"

namespace Brantel::Vovezur {

namespace {

bool IsUpperFloorBetween(Vector3 from, Vector3 to) {
    const float distance = glm::distance(from, to);
    // The distance test comes first, as two equal points would make the direction a division by
    // zero. They count as having no floor between them.
    return distance > 0 && Physics::Raycast({from, (to - from) / distance}, distance, Layers::UpperFloor.Mask());
}

}  // namespace

DESCRIBE(Magnetizable) {
    FIELD(_rootTransform);
    FIELD(_onlyMagnetizedBySneakers);
    FIELD(_magnetizableCollider);
    FIELD(_associatedPickup);
    FIELD(_sneakersTargetOffset);
}

DESCRIBE(Magnetizer) {
    FIELD(_collider);
    FIELD(_magnetizerAttachPoint);
    FIELD(_characterGraphicsController, OptionalReference());
    FIELD(_speed);
    FIELD(_characterMotor);
    FIELD(_isSneakersMagnet);
}

void Magnetizable::StartMagnetizer(Ref<Transform> goal, Vector3 characterCenter, float speed, bool isSneakersMagnet,
                                   Listener<Ref<Magnetizable>> onCompleted) {
    // The refusals come before any change, so a refused call leaves the collider, the callback and
    // a flight already under way as they were.
    if (_onlyMagnetizedBySneakers && !isSneakersMagnet) return;
    const Vector3 position = _rootTransform->Position();
    // A runner standing still gives no speed: the flight would last forever, its pickup trailing the runner unpicked.
    if (speed <= 0 || IsUpperFloorBetween(position, characterCenter)) return;
    _onMagnetizeCompletedCallback = std::move(onCompleted);
    const float distance = glm::distance(goal->Position(), position);
    // While the collider is off, neither a magnet nor the runner's pickup rays can take the item
    // in mid-flight.
    _magnetizableCollider->SetEnabled(false);
    StopMagnetizer();
    const Vector3 offset = isSneakersMagnet ? _sneakersTargetOffset : Math::kZero;
    // The time is fixed at the start, from the distance to the goal without the offset: 30 units
    // at a speed of 150 take 0.2 seconds. A goal that moves away is still reached in that time.
    _magnetizeCoroutine = StartRoutine(Fly(goal, offset, distance / speed));
}

Routine Magnetizable::Fly(Ref<Transform> goal, Vector3 offset, float seconds) {
    // A local start moves back with its chunk when the world is reset.
    const Vector3 localStart = _rootTransform->LocalPosition();
    for (float progress = 0; progress < 1;) {
        // Squaring the progress below makes the flight start slowly and end fast: at progress 0.5
        // the item has covered 0.25 of the way. A flight of zero seconds goes straight to 1, which
        // avoids dividing by zero.
        progress = seconds > 0 ? progress + VovezurTime::deltaTime / seconds : 1;
        // The item is put back at its start before each step, because the mix needs the start's
        // present world position, not the place reached in the last frame.
        _rootTransform->SetLocalPosition(localStart);
        const Vector3 start = _rootTransform->Position();
        _rootTransform->SetPosition(glm::mix(start, goal->Position() + offset, Math::Clamp01(progress * progress)));
        co_await Wait::Frame();
    }
    if (_onMagnetizeCompletedCallback) _onMagnetizeCompletedCallback(this);
    // A pickup can refuse to be taken, as a pogo stick does while the runner flies, and it must
    // then be touchable again.
    _magnetizableCollider->SetEnabled(true);
}

void Magnetizer::OnEnabled() {
    // The volume starts switched off and waits for the power or an owner to turn it on.
    _collider->SetEnabled(false);
    if (!_isSneakersMagnet) EventProvider::Powerup_StateChanged.AddListener(this, &Magnetizer::OnPowerupChanged);
}

void Magnetizer::OnDisabled() {
    EventProvider::Powerup_StateChanged.RemoveListeners(this);
}

void Magnetizer::OnPowerupChanged(const PowerupStateData& state) {
    if (state.Type == PowerType::Magnet) _collider->SetEnabled(state.Enabled);
}

void Magnetizer::AddMagnetOwner(const Object* owner) {
    // Each owner is listed once, so one removal is enough to release it. With two owners, the
    // first removal leaves the volume on and the second turns it off.
    if (Lists::Contains(_magnetOwners, owner)) return Diagnostics::Warning("Attempting to add magnet owner twice");
    _magnetOwners.push_back(owner);
    RefreshState();
}

void Magnetizer::RemoveMagnetOwner(const Object* owner) {
    if (!Lists::Remove(_magnetOwners, owner)) {
        return Diagnostics::Warning("Attempting to remove unregistered magnet owner");
    }
    RefreshState();
}

void Magnetizer::OnTriggerEntered(Collider& other) {
    const Ref<Magnetizable> magnetizable = other.GetComponentInChildren<Magnetizable>();
    // A pickup already back in its pool can still be touched in this frame; a flight started on it would never run.
    if (!magnetizable || !magnetizable->IsActiveAndEnabled()) return;
    if (_isSneakersMagnet && (_characterMotor->IsFlying() || _characterMotor->Grounded())) return;
    magnetizable->StartMagnetizer(Goal(), _characterMotor->WorldBodyCenterPosition(),
                                  _speed * _characterMotor->SpeedModifier(), _isSneakersMagnet,
                                  {this, &Magnetizer::HandleMagnetizeCompleted});
}

Ref<Transform> Magnetizer::Goal() const {
    // Each link from the controller to the attach point may be null, so each is tested before the
    // next is asked for.
    Ref<CharacterGraphicsController> graphics = _characterGraphicsController;
    if (!graphics) {
        if (const Ref<CharacterInfo> info = _characterMotor->GetComponent<CharacterInfo>()) graphics = info->Graphics();
    }
    const Ref<CharacterGraphics> model = graphics ? graphics->ModelGraphics() : nullptr;
    const Ref<ModelAttachPoints> points = model ? model->AttachPoints() : nullptr;
    if (const Ref<Transform> point = points ? points->GetAttachPoint(_magnetizerAttachPoint) : nullptr) return point;
    // A model still loading has no attach points yet; without a goal the flight would have nowhere to go.
    return &_characterMotor->GetTransform();
}

void Magnetizer::HandleMagnetizeCompleted(const Ref<Magnetizable>& magnetizable) {
    // The flight runs on the pickup, so it can end after this magnet's object has been
    // deactivated; the item is then not picked up.
    if (!magnetizable || !GetObject().IsActiveInHierarchy()) return;
    if (const Ref<Pickup> pickup = magnetizable->AssociatedPickup()) pickup->PickUp(_characterMotor);
}

}  // namespace Brantel::Vovezur
