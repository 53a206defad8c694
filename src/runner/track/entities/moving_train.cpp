/*
 * Draws a train away from its collider by a distance that shrinks to nothing as the runner reaches
 * it. The chunk's events drive it: the start of dressing lets the pickups ride along, the finished
 * graphics supply the material helper and the motor, and despawning undoes both. OnUpdate does
 * nothing until the motor is set.
 */
#include "runner/track/entities/moving_train.h"

#include "core/time/vovezur_time.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "presentation/audio/train_audio_system.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/track/chunks/chunk.h"
#include "runner/track/entities/train_graphics.h"

namespace Brantel::Vovezur {
namespace {

constexpr Vector3 kOutOfTheWay{0, -1000, 0};

}  // namespace

DESCRIBE(MovingTrain) {
    FIELD(_chunk);
    FIELD(_pickups, OptionalReference());
    FIELD(_speed);
    FIELD(_wagons);
}

void MovingTrain::OnCreated() {
    _chunk->OnGraphicsSpawnStarted.Add(this, &MovingTrain::OnGraphicsSpawnStarted);
    _chunk->OnGraphicsSpawned.Add(this, &MovingTrain::OnGraphicsSpawned);
    _chunk->OnDespawned.Add(this, &MovingTrain::OnChunkDespawned);
    // Has to be read before the pickups are moved away, which overwrites their local position.
    if (_pickups) _pickupOffset = _pickups->LocalPosition();
    MovePickupsAway();
}

void MovingTrain::OnGraphicsSpawnStarted(Ref<Chunk> /*chunk*/) {
    _showingGraphics = true;
}

void MovingTrain::OnGraphicsSpawned(Ref<Chunk> /*chunk*/) {
    // A train that a chunk's randomizer or a revive switched off before the chunk was dressed is not there: moved and
    // registered, it would still be heard rumbling past the runner.
    if (!GetObject().IsActiveInHierarchy()) return;
    _materialHelper = GetComponentInChildren<TrainMaterialHelper>();
    _characterMotor = MainCharacterMotor();
    if (const auto audio = GetSystem<TrainAudioSystem>()) audio->RegisterMovingTrain(this);
}

void MovingTrain::OnChunkDespawned(Ref<Chunk> /*chunk*/) {
    // Runs while the helper is still set, so that its displacement goes back to 0. It also brings
    // the pickups back to their offset, so they are moved away last.
    Displace(0);
    _materialHelper.Reset();
    _characterMotor.Reset();
    if (const auto audio = GetSystem<TrainAudioSystem>()) audio->UnregisterMovingTrain(this);
    _showingGraphics = false;
    MovePickupsAway();
}

void MovingTrain::Disable() {
    VovezurEntity::Disable();
    if (const auto audio = GetSystem<TrainAudioSystem>()) audio->UnregisterMovingTrain(this);
}

void MovingTrain::OnUpdate() {
    if (!_characterMotor) return;
    if (_characterMotor->CanAccelerateForward()) {
        // At a speed of 1, a collider 100 ahead is drawn another 100 further on, at 200. When the
        // runner has covered 50, it is drawn at 100, so it closes in twice as fast.
        Displace((GetTransform().Position().z - _characterMotor->WorldBodyCenterPosition().z) * _speed);
    } else {  // The runner has been stopped, and the train drives on.
        // The gap to the collider no longer shrinks by itself, so the distance is run down by what
        // the runner would have covered. It may pass below 0, which carries the train beyond its
        // collider.
        Displace(_distance - _characterMotor->ForwardSpeedTarget() * VovezurTime::deltaTime * _speed);
    }
}

void MovingTrain::Displace(float distance) {
    _distance = distance;
    if (_materialHelper) _materialHelper->Displace(distance);
    if (_pickups && _showingGraphics) _pickups->SetLocalPosition(_pickupOffset + Math::kForward * distance);
}

void MovingTrain::MovePickupsAway() {
    if (_pickups) _pickups->SetLocalPosition(kOutOfTheWay);
}

}  // namespace Brantel::Vovezur
