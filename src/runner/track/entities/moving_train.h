#pragma once

#include "platform/base/described.h"
#include "platform/base/maths.h"
#include "platform/base/ref.h"
#include "platform/scene/transform.h"
#include "runner/track/entities/vovezur_entity.h"

namespace Brantel::Vovezur {

class CharacterMotor;
class Chunk;
class TrainMaterialHelper;

/// A train that drives towards the runner. Only its picture and its pickups move; they meet the runner exactly where
/// its collider stands, which must be its visible length divided by 1 + its speed.
class MovingTrain : public VovezurEntity {
public:
    /// As a share of the runner's.
    float Speed() const { return _speed; }
    float Wagons() const { return _wagons; }
    /// How far beyond its collider it is drawn.
    float Displacement() const { return _distance; }

    void Disable() override;

private:
    DESCRIBED(MovingTrain);

    void OnCreated() override;
    void OnUpdate() override;
    void OnGraphicsSpawnStarted(Ref<Chunk> chunk);
    void OnGraphicsSpawned(Ref<Chunk> chunk);
    void OnChunkDespawned(Ref<Chunk> chunk);
    void Displace(float distance);
    void MovePickupsAway();

    Ref<Chunk> _chunk;
    Ref<Transform> _pickups;
    float _speed = 1;
    float _wagons = 5;
    /// These two are set while its graphics are shown.
    Ref<TrainMaterialHelper> _materialHelper;
    Ref<CharacterMotor> _characterMotor;
    Vector3 _pickupOffset = Math::kZero;
    float _distance = 0;
    /// From the start of its chunk's dressing until the chunk is despawned; the pickups ride along only meanwhile.
    bool _showingGraphics = false;
};

}  // namespace Brantel::Vovezur
