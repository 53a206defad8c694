/*
 * Items handed over for cleanup are reparented under the despawner, and a condition polled on
 * every update decides when they go. The distance variant compares the runner's z with a limit,
 * while the event variants set a flag that the next poll reads.
 */
#include "runner/powers/pickups/despawners.h"

#include <ranges>

#include "core/events/event_provider.h"
#include "core/pooling/pool_manager.h"
#include "platform/base/describe.h"
#include "platform/scene/transform.h"
#include "runner/character/motor/character_motor.h"
#include "runner/powers/power_type.h"

namespace Brantel::Vovezur {

DESCRIBE(AutoDespawner) {
    FIELD(_selfDestructWhenDone);
}

DESCRIBE(EventDespawner) {
    FIELD(_delay);
}

DESCRIBE(CharacterDistanceDespawner) {}
DESCRIBE(HeadstartEventDespawner) {}
DESCRIBE(JetpackEventDespawner) {}

void AutoDespawner::Add(Ref<Transform> target) {
    if (target && target->Parent() != &GetTransform()) target->SetParent(this);
}

void AutoDespawner::Add(std::span<const Ref<Transform>> targets) {
    for (const Ref<Transform>& target : targets) {
        Add(target);
    }
}

void AutoDespawner::OnUpdate() {
    if (ShouldDespawn()) DespawnAll();
}

void AutoDespawner::DespawnAll() {
    // Going from the last child to the first, a child that leaves the list shifts none of those
    // still to be visited.
    for (const Ref<SceneObject>& child : std::views::reverse(GetObject().Children())) {
        PoolManager::Despawn(child);
    }
    if (_selfDestructWhenDone) GetObject().Destroy();
}

void CharacterDistanceDespawner::Init(Ref<CharacterMotor> character, float despawnDistance) {
    _character = std::move(character);
    _despawnDistance = despawnDistance;
    // A call while already listening only replaces the character and the distance, so no listener
    // is added twice.
    if (_listeningToEvents || !_character) return;
    _listeningToEvents = true;
    _character->OnWorldRepositioned.Add(this, &CharacterDistanceDespawner::OnWorldRepositioned);
    EventProvider::State_GameEndedRun.AddListener(this, &CharacterDistanceDespawner::DespawnAll);
}

void CharacterDistanceDespawner::DespawnAll() {
    AutoDespawner::DespawnAll();
    StopListening();
}

void CharacterDistanceDespawner::OnDestroyed() {
    StopListening();
}

void CharacterDistanceDespawner::StopListening() {
    if (_character) _character->OnWorldRepositioned.RemoveAll(this);
    EventProvider::State_GameEndedRun.RemoveListeners(this);
    _listeningToEvents = false;
}

bool CharacterDistanceDespawner::ShouldDespawn() const {
    return _character && _character->WorldPlacerPosition().z > _despawnDistance;
}

// Runner, items and limit must all shift by the same amount. With a limit of 500 and the runner at
// 450, a shift of 300 gives 200 and 150: still 50 to go.
void CharacterDistanceDespawner::OnWorldRepositioned(float amount) {
    GetTransform().Translate({0, 0, -amount});
    _despawnDistance -= amount;
}

Routine EventDespawner::TriggerAfterDelay() {
    // The wait only sets the flag; the items go in a later OnUpdate.
    co_await Wait::Seconds(_delay);
    _eventTriggered = true;
}

void HeadstartEventDespawner::Init() {
    EventProvider::Powerup_HeadstartEnded.AddListener(this, &HeadstartEventDespawner::HandleOnEventTriggered);
}

void JetpackEventDespawner::Init() {
    EventProvider::Powerup_StateChanged.AddListener(this, [this](const PowerupStateData& state) {
        // Changes of other powers arrive here too and are ignored.
        if (state.HasEnded(PowerType::Jetpack)) HandleOnEventTriggered();
    });
}

}  // namespace Brantel::Vovezur
