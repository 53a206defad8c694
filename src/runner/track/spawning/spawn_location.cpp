/*
 * Holds one place on the track and keeps its items as child objects, which is how they are found
 * again when they have to go. Enabling settles the source of the spawner: an authored one is taken
 * at once, otherwise the location registers with the spawn system and waits for
 * `FillSpawnLocation`. `Spawn` places the items unless the player is flying and due to pass over,
 * and a flight that starts while the location is listening clears them by the same test.
 */
#include "runner/track/spawning/spawn_location.h"

#include <utility>
#include <vector>

#include "core/events/event_provider.h"
#include "core/pooling/pool_manager.h"
#include "core/systems/system_provider.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/track/spawning/spawn_system.h"
#include "runner/track/spawning/spawner.h"

namespace Brantel::Vovezur {

DESCRIBE(SpawnLocation) {
    FIELD(_spawnerOverride);
    FIELD(_spawnGroup);
    FIELD(_debug);
    FIELD(_alwaysDisableWhenFlyingOver);
    FIELD(_preserveWhenFlyoverDistance);
}

void SpawnLocation::OnEnabled() {
    // Assigned even when null, which drops the spawner of an earlier use: a location enabled again
    // without an override has to be filled anew.
    _spawner = _spawnerOverride;
    _hasBeenFilled = _spawnerOverride != nullptr;
    const Ref<ISpawnSystem> system = GetSystem<ISpawnSystem>();
    if (!_hasBeenFilled && system) system->RegisterSpawnLocation(this);
}

// Stores the choice and places nothing itself; items appear at the next `Spawn` or `RespawnAll`,
// and a null spawner makes both place none.
void SpawnLocation::FillSpawnLocation(Shared<Vovezur::Spawner> spawner) {
    _spawner = std::move(spawner);
    _hasBeenFilled = true;
}

float SpawnLocation::WorldZ() const {
    return GetTransform().Position().z;
}

int SpawnLocation::CompareTo(const SpawnLocation& other) const {
    const float mine = WorldZ();
    const float theirs = other.WorldZ();
    return mine < theirs ? -1 : (theirs < mine ? 1 : 0);
}

void SpawnLocation::Spawn() {
    VovezurEntity::Spawn();
    SetListening(true);
    const Ref<CharacterMotor> motor = MainCharacterMotor();
    // A missing motor counts as not flying. It has to be ruled out first, since
    // `IsPlayerGonnaFlyOver` may read the motor.
    if (!motor || !motor->IsFlying() || !IsPlayerGonnaFlyOver()) RespawnAll();
}

void SpawnLocation::Despawn() {
    SetListening(false);
    DespawnAll();
}

void SpawnLocation::Disable() {
    if (_debug) Diagnostics::Info("SpawnLocation.ReviveDisabled " + ObjectName());
    VovezurEntity::Disable();
    DespawnAll();
}

void SpawnLocation::RespawnAll() {
    if (_spawner) _spawner->Spawn(GetTransform().Position(), this, MainCharacterMotor());
}

void SpawnLocation::DespawnAll() {
    // A list of its own, so that items leaving this object as they are despawned cannot upset the
    // loop.
    const std::vector<Ref<SceneObject>> items = GetObject().Children();
    std::for_each(items.rbegin(), items.rend(), [](const Ref<SceneObject>& item) { PoolManager::Despawn(item); });
}

void SpawnLocation::SetListening(bool listen) {
    // The exchange stores the new state and yields the old one, so a repeated call ends here and
    // the listener is never added twice.
    if (std::exchange(_listening, listen) == listen) return;
    if (listen) {
        EventProvider::Motor_FlightStarted.AddListener(this, &SpawnLocation::OnFlightStarted);
    } else {
        EventProvider::Motor_FlightStarted.RemoveListener(this, &SpawnLocation::OnFlightStarted);
    }
}

void SpawnLocation::OnFlightStarted(FlightMode /*mode*/) {
    if (IsPlayerGonnaFlyOver()) DespawnAll();
}

bool SpawnLocation::IsWithinPreserveRange() const {
    // With the body at z 1000 and a distance of 200, a location at 1150 is in range, and so is
    // everything behind the player.
    return WorldZ() < MainCharacterMotor()->WorldBodyCenterPosition().z + _preserveWhenFlyoverDistance;
}

bool SpawnLocation::IsPlayerGonnaFlyOver() const {
    // With those numbers and a landing point of 1500, a location at 1300 is flown over, while 1150
    // is preserved and 1600 lies past the landing.
    return _alwaysDisableWhenFlyingOver ||
           (!IsWithinPreserveRange() && WorldZ() < MainCharacterMotor()->LandingPoint());
}

}  // namespace Brantel::Vovezur
