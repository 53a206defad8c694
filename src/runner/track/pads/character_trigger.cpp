/*
 * Turns physics trigger callbacks into runner enter and exit events. On creation each trigger
 * prepares its collider, or checks the one it was given. CharacterTrigger then pairs entries with
 * exits through _state, going from Ready to Entered and on to Exited or back to Ready, while
 * ProximityTrigger keeps no state and passes on entries alone.
 */
#include "runner/track/pads/character_trigger.h"

#include <fmt/core.h>

#include "core/physics/layers.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "runner/character/motor/character_motor.h"
#include "runner/track/world_constants.h"

namespace Brantel::Vovezur {
namespace {

void MakeBoxCollider(SceneObject& object, Vector3 offset, Vector3 size) {
    object.SetLayer(Layers::CharacterTrigger.Value());
    const Ref<BoxCollider> box = object.AddComponent<BoxCollider>();
    box->SetTrigger(true);
    box->SetSize(size);
    box->SetCenter(offset);
}

void MakeCellCollider(SceneObject& object, float height) {
    // Raising the centre by half the height rests the box on the object's own origin: a height of
    // 6 is centred at 3 and spans 0 to 6.
    MakeBoxCollider(object, {0, height / 2, WorldConstants::HalfCellDepth},
                    {WorldConstants::CellWidth, height, WorldConstants::CellDepth});
}

}  // namespace

DESCRIBE_ENUM(CharacterTrigger::ColliderType, Default, LowCell, Custom);

DESCRIBE(TriggerBase) {
    FIELD(OnCharacterEnter);
    FIELD(OnCharacterExit);
}

DESCRIBE(CharacterTrigger) {
    FIELD(_colliderType);
    FIELD(_triggerOnce);
    FIELD(_forceComplete);
    FIELD(DetectCollisions);
}

DESCRIBE(ProximityTrigger) {
    FIELD(_distance);
}

void CharacterTrigger::OnCreated() {
    switch (_colliderType) {
        case ColliderType::Custom:
            CheckCustomCollider();
            break;
        case ColliderType::LowCell:
            MakeCellCollider(GetObject(), WorldConstants::CellHeight / 3);
            break;
        case ColliderType::Default:
            Diagnostics::Warning("CharacterTrigger " + ObjectName() +
                                 " is puttin a weird collider on itself because it has collider type default. Are you "
                                 "SURE you want to do that??");
            MakeCellCollider(GetObject(), WorldConstants::CellHeight);
            break;
    }
}

void CharacterTrigger::CheckCustomCollider() const {
    const int layer = Layers::CharacterTrigger.Value();
    // A wrong layer is put right here, but a missing collider is only reported, and such a trigger
    // gets no box made for it.
    if (GetObject().Layer() != layer) {
        Diagnostics::Warning(
            fmt::format("Changing layer on Character Trigger from {0} to CharacterTrigger. GO Name: {1}",
                        GetObject().Layer(), ObjectName()));
        GetObject().SetLayer(layer);
    }
    if (!GetComponent<Collider>()) Diagnostics::Error("Missing collider on CharacterTrigger " + ObjectName());
}

void CharacterTrigger::OnDisabled() {
    // After an ordinary exit _lastCollider is still set, but _state is no longer Entered, so this
    // call returns early and no second exit is reported.
    if (_forceComplete && _lastCollider) OnTriggerExited(*_lastCollider);
}

void CharacterTrigger::OnTriggerEntered(Collider& other) {
    // A one-shot trigger accepts an entry only from Ready. A repeating one accepts it in any
    // state, so two entries in a row are both reported, though only the first exit after them is.
    if (!DetectCollisions || (_triggerOnce && _state != TriggerState::Ready)) return;
    const Ref<CharacterMotor> motor = other.GetComponent<CharacterMotor>();
    if (!motor) return;
    // Only the runner that entered is remembered: a later collider of no runner (a pickup, a chunk's own volume)
    // would otherwise take its place, and the exit that a trigger switched off with the runner inside owes would
    // never come.
    _lastCollider = &other;
    _state = TriggerState::Entered;
    OnCharacterEnter(motor);
}

void CharacterTrigger::OnTriggerExited(Collider& other) {
    if (!DetectCollisions || _state != TriggerState::Entered) return;
    const Ref<CharacterMotor> motor = other.GetComponent<CharacterMotor>();
    if (!motor) return;
    // Exited blocks further entries until OnEnabled sets Ready again.
    _state = _triggerOnce ? TriggerState::Exited : TriggerState::Ready;
    OnCharacterExit(motor);
}

void ProximityTrigger::OnCreated() {
    // With a distance of 40 and a depth of 1, the wall spans z from -40.5 to -39.5 in the object's
    // space.
    MakeBoxCollider(GetObject(), {0, 0, -_distance}, GetBoxSize());
}

/// Any collider that crosses the wall counts, the motor being null for one that carries none.
void ProximityTrigger::OnTriggerEntered(Collider& other) {
    OnCharacterEnter(other.GetComponent<CharacterMotor>());
}

}  // namespace Brantel::Vovezur

namespace Brantel {

DESCRIBE(CallbackList<Ref<Vovezur::CharacterMotor>>) {}

}  // namespace Brantel
