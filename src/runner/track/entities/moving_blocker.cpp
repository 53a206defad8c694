/*
 * Starts the movement of a blocker's visuals once, when the runner is within the start distance.
 * The visuals are collected each time the chunk's graphics spawn, and are reset both then and on
 * despawn.
 */
#include "runner/track/entities/moving_blocker.h"

#include "platform/base/describe.h"
#include "platform/scene/transform.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/track/chunks/chunk.h"

namespace Brantel::Vovezur {

DESCRIBE(MovingBlockerVisuals) {}

DESCRIBE(MovingBlocker) {
    FIELD(_chunk);
    FIELD(_startMoveDistance);
}

void MovingBlocker::OnCreated() {
    _chunk->OnGraphicsSpawned.Add(this, &MovingBlocker::OnGraphicsSpawned);
}

void MovingBlocker::OnGraphicsSpawned(Ref<Chunk> /*chunk*/) {
    _visuals = GetComponentsInChildren<MovingBlockerVisuals>();
    ResetVisuals();
}

void MovingBlocker::Despawn() {
    // Has to come before the list is emptied, as it reaches the visuals through that list.
    ResetVisuals();
    _visuals.clear();  // They are pooled, and may serve another blocker next.
}

void MovingBlocker::ResetVisuals() {
    _moved = false;
    for (const Ref<MovingBlockerVisuals>& visuals : _visuals) {
        visuals->Reset();
    }
}

void MovingBlocker::OnUpdate() {
    if (_moved || _visuals.empty()) return;
    const Ref<CharacterMotor> motor = MainCharacterMotor();
    // The distance is signed, so a blocker already behind the runner counts as near too.
    if (!motor || GetTransform().Position().z - motor->WorldBodyCenterPosition().z > _startMoveDistance) return;
    _moved = true;
    for (const Ref<MovingBlockerVisuals>& visuals : _visuals) {
        visuals->StartMove();
    }
}

}  // namespace Brantel::Vovezur
