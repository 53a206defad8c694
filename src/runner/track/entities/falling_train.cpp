/*
 * Drops a train in stages as the runner comes near. Spawn records the resting place, OnUpdate
 * compares the distance along z with the hint distance and then the fall distance, and Despawn
 * puts the train back. The visuals arrive separately with the chunk's graphics and may be missing,
 * so each call to them is guarded.
 */
#include "runner/track/entities/falling_train.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/time/vovezur_time.h"
#include "platform/base/describe.h"
#include "platform/base/random.h"
#include "platform/scene/transform.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/track/chunks/chunk.h"

namespace Brantel::Vovezur {

DESCRIBE(FallingTrainVisuals) {}

DESCRIBE(FallingTrain) {
    FIELD(_hintDistance);
    FIELD(_fallDistance);
    FIELD(_chunk);
    FIELD(_fallHeight);
    FIELD(_fallSpeed);
    FIELD(amplitude);
    FIELD(frequency);
}

void FallingTrain::OnCreated() {
    _chunk->OnGraphicsSpawned.Add(this, &FallingTrain::OnGraphicsSpawned);
}

void FallingTrain::OnGraphicsSpawned(Ref<Chunk> /*chunk*/) {
    _visuals = GetComponentInChildren<FallingTrainVisuals>();
    if (_visuals) _visuals->OnSpawned();
}

void FallingTrain::Spawn() {
    VovezurEntity::Spawn();
    // Kept in the chunk's space, which a world reset moves along with the train, so no shift has to follow it.
    _initialPosition = _currentPosition = GetTransform().LocalPosition();
    _isHinting = false;
    _isFalling = false;
    _distanceFallen = 0;
}

void FallingTrain::Despawn() {
    // The reference is emptied as it is used, so a second Despawn does not reach the visuals
    // again.
    if (const auto visuals = std::exchange(_visuals, nullptr)) visuals->OnDespawn();
    if (_initialPosition) GetTransform().SetLocalPosition(_currentPosition = *_initialPosition);
    _initialPosition.reset();
}

void FallingTrain::OnUpdate() {
    // An empty initial position means that the train is not spawned. A train that has fallen its
    // full height rests, and one with a height of 0 never moves.
    if (!_initialPosition || _distanceFallen >= _fallHeight) return;
    const Ref<CharacterMotor> motor = MainCharacterMotor();
    if (!motor) return;
    const float distance = GetTransform().Position().z - motor->WorldBodyCenterPosition().z;
    if (std::abs(distance) > _hintDistance) return;
    // The exchange comes first, so the flag is set even without visuals, and the hint is announced
    // at most once for each spawn.
    if (!std::exchange(_isHinting, true) && _visuals) _visuals->OnStartHint();
    _currentPosition = *_initialPosition + Shake(distance);
    if (distance > _fallDistance) return;
    if (!std::exchange(_isFalling, true) && _visuals) _visuals->OnStartFall();

    // The cap makes the total end at exactly the fall height, which the check at the top waits
    // for. At a speed of 45 and a modifier of 1, a 1/60 second frame adds 0.75.
    _distanceFallen =
        std::min(_distanceFallen + VovezurTime::deltaTime * _fallSpeed * motor->SpeedModifier(), _fallHeight);
    // The position is rebuilt from the initial one in each frame, so the whole distance is taken
    // off and shakes do not add up.
    _currentPosition.y -= _distanceFallen;
    GetTransform().SetLocalPosition(_currentPosition);
}

Vector3 FallingTrain::Shake(float distance) const {
    RandomSource& random = GlobalRandom();
    const Vector3 direction{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    // Grows as the runner nears: with a hint distance of 250 it is 0 at 250, 0.6 at 100 and 1 at
    // 0.
    const float nearness = Math::InverseLerp(_hintDistance, 0, distance);
    return direction * std::sin(frequency * VovezurTime::deltaTime) * amplitude * nearness;
}

}  // namespace Brantel::Vovezur
