#include "runner/powers/pickups/pickup.h"

#include "core/events/event_provider.h"
#include "core/pooling/pool_manager.h"
#include "core/systems/system_provider.h"
#include "core/variables/variable_provider.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/transform.h"
#include "runner/character/motor/character_motor.h"
#include "runner/powers/boosters/booster_system.h"
#include "runner/powers/pickups/pickups_system.h"
#include "runner/track/spawning/curve_spawner.h"

namespace Brantel::Vovezur {

DESCRIBE(Pickup) {
    FIELD(_eventId);
    FIELD(_pickupRootTransform);
    FIELD(_rotator, OptionalReference());
}

DESCRIBE(CoinPickup) {
    FIELD(_curveItemRepositioner, OptionalReference());
}
DESCRIBE(PogoStickPickup) {}

DESCRIBE(PrideCoinPickup) {
    FIELD(_filter);
    FIELD(_meshVariants);
}

bool Pickup::IsRunnerAlive() {
    return VariableProvider::GetBool(BoolVariableId::IsAlive)->Value();
}

void Pickup::PickUp(Ref<CharacterMotor> /*motor*/) {
    OnPickedUp();
}

void Pickup::OnPickedUp() {
    if (IsRunnerAlive() && _eventId != EventId::None) EventProvider::TryDispatchEvent(_eventId);
    // A listener may have cleared this stretch of track, as the start of a flight does: despawned a second time, the
    // object would stand twice in its pool's free list and be handed out to two spawns at once.
    if (GetObject().IsActiveInHierarchy()) Despawn();
}

void Pickup::Despawn() {
    if (!_pickupRootTransform) {
        Diagnostics::Warning(
            fmt::format("Pickup [{0}] does not have a root transform defined. Can't despawn properly!", ObjectName()));
        return;
    }
    PoolManager::Despawn(_pickupRootTransform);
}

void CoinPickup::OnPickedUp() {
    if (IsRunnerAlive()) EventProvider::Audio_CoinPickUp.DispatchEvent(IsInAir);
    Pickup::OnPickedUp();
}

void PrideCoinPickup::OnEnabled() {
    // Without variants there is no mesh to take: the first would be read past the end of the list.
    if (_meshVariants.empty()) return;
    if (_variantIndexCounter >= _meshVariants.size()) _variantIndexCounter = 0;
    _filter->SetSharedMesh(_meshVariants[_variantIndexCounter++]);
}

void PogoStickPickup::PickUp(Ref<CharacterMotor> motor) {
    if (!GetSystem<BoosterSystem>()->HeadstartActive() && !motor->IsFlying()) OnPickedUp();
}

}  // namespace Brantel::Vovezur
