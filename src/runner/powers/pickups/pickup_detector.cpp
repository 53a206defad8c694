/*
 * Pickups are found by casting rays ahead of the runner, sized by how far it moved since the last
 * update, so a fast step does not jump over them. Each collider hit passes its pickup the motor.
 * The last position is the state that links the updates, and it must follow every shift of the
 * world.
 */
#include "runner/powers/pickups/pickup_detector.h"

#include "core/events/event_provider.h"
#include "core/physics/layers.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/physics/collider.h"
#include "platform/scene/transform.h"
#include "presentation/character/character_graphics_controller.h"
#include "runner/character/character_info.h"
#include "runner/character/motor/character_motor.h"
#include "runner/powers/pickups/pickup.h"

namespace Brantel::Vovezur {

DESCRIBE(PickupDetector) {
    FIELD(_motor);
    FIELD(_graphicsController, OptionalReference());
    FIELD(_offset);
    FIELD(_raycastOutsetOffset);
    FIELD(_lookaheadModifier);
    FIELD(_maxNumHitsPerFrame);
    FIELD(_debug);
    FIELD(_debugColors);
}

void PickupDetector::OnCreated() {
    // The buffer is sized once and limits the hits per ray. A negative setting becomes 0, as it
    // would otherwise turn into a huge unsigned size.
    _hits.resize(std::max(_maxNumHitsPerFrame, 0));
    _layerMask = Layers::Pickup.Mask();
    _motor->OnWorldRepositioned.Add(this, &PickupDetector::OnWorldRepositioned);
    EventProvider::State_GameStartedRun.AddListener(this, &PickupDetector::ForgetPosition);
    EventProvider::State_GameEndedRun.AddListener(this, &PickupDetector::ForgetPosition);
}

void PickupDetector::OnUpdate() {
    const Vector3 position = GetTransform().Position();
    // Without a last position the delta is zero, so that update casts nothing.
    const Vector3 delta = position - _lastPosition.value_or(position);
    // Stored even when no sweep follows, so ground covered with the collider off is not swept
    // later.
    _lastPosition = position;
    if (_motor->ColliderEnable() && delta != Math::kZero && delta.z >= 0) Sweep(position, delta);
}

void PickupDetector::Sweep(Vector3 position, Vector3 delta) {
    const float length = glm::length(delta) * _lookaheadModifier;
    // With a modifier of 2 and an offset of -0.5, a step of 0.5 gives a ray of length 1 that
    // starts 0.5 behind the runner.
    const Vector3 origin = position + _raycastOutsetOffset + Math::kForward * (length * _offset);
    PickUpAlong({origin, Math::kForward}, length);
    // A pogo stick's arc is too steep for a level ray.
    const Ref<CharacterGraphicsController> graphics = PogoGraphics();
    // OnUpdate has ruled out a zero delta, which could not be normalized.
    if (graphics && graphics->PogostickActive) PickUpAlong({origin, glm::normalize(delta)}, length);
}

Ref<CharacterGraphicsController> PickupDetector::PogoGraphics() const {
    if (_graphicsController) return _graphicsController;
    const Ref<CharacterInfo> character = GetComponent<CharacterInfo>();
    return character ? character->Graphics() : nullptr;
}

void PickupDetector::PickUpAlong(const Ray& ray, float length) {
    _currentNumberOfHits = Physics::RaycastAll(ray, length, _layerMask, _hits);
    for (const RayHit& hit : std::span(_hits).first(_currentNumberOfHits)) {
        // An earlier pickup of this ray may have taken it away.
        if (!hit.Other || !hit.Other->IsActiveAndEnabled()) continue;
        if (const Ref<Pickup> pickup = hit.Other->GetComponent<Pickup>()) {
            pickup->PickUp(_motor);
        } else {
            Diagnostics::Warning("Ran into object without pickup script : " + hit.Other->ObjectName());
        }
    }
}

void PickupDetector::OnWorldRepositioned(float amount) {
    // If the last z is 1000 and the world shifts by 900, it becomes 100, and a runner now at 101
    // has moved 1. Unshifted, the delta would be -899 and the sweep would be skipped.
    if (_lastPosition) _lastPosition->z -= amount;
}

}  // namespace Brantel::Vovezur
