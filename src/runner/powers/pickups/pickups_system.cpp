/*
 * Turns pickups around their vertical axis from one shared clock, so that objects spawned at
 * different times still agree on their angle. A rotator joins the system when it starts and leaves
 * when it is destroyed. Every update advances the clock and hands its total to the rotators.
 */
#include "runner/powers/pickups/pickups_system.h"

#include <ranges>

#include "core/collections/list_extensions.h"
#include "core/time/vovezur_time.h"
#include "platform/base/describe.h"
#include "platform/render/renderer.h"
#include "platform/scene/transform.h"

namespace Brantel::Vovezur {

namespace {

constexpr int kExpectedRotators = 200;

}  // namespace

DESCRIBE(PickupRotator) {
    FIELD(_rotationSpeed);
    FIELD(_rotationOffset);
    FIELD(_useVisibilityCheck);
}

void PickupRotator::OnStart() {
    if (_useVisibilityCheck) _modelRenderer = GetComponent<Renderer>();
    if (const Ref<PickupsSystem> system = GetSystem<PickupsSystem>()) system->AddRotator(this);
}

void PickupRotator::OnDestroyed() {
    if (const Ref<PickupsSystem> system = GetSystem<PickupsSystem>()) system->RemoveRotator(this);
}

void PickupRotator::Turn(float seconds) {
    if (!IsActiveAndEnabled() || (_modelRenderer && !_modelRenderer->IsVisible())) return;
    // Computed afresh from the total time, not added up, so a pickup that was hidden comes back in
    // step. With the defaults, 2 seconds and a SpawnZ of 100 give 360 - 90 = 270 degrees.
    GetTransform().SetLocalEulerAngles({0, _rotationSpeed * seconds + _rotationOffset * SpawnZ, 0});
}

SharedPickupsSystem::SharedPickupsSystem() {
    _activeRotators.reserve(kExpectedRotators);
}

void SharedPickupsSystem::RemoveRotator(Ref<PickupRotator> rotator) {
    Lists::RemoveUnordered(_activeRotators, rotator);
}

void SharedPickupsSystem::Update() {
    _globalRotation += VovezurTime::deltaTime;
    for (const Ref<PickupRotator>& rotator : std::views::reverse(_activeRotators)) {
        rotator->Turn(_globalRotation);
    }
}

}  // namespace Brantel::Vovezur
