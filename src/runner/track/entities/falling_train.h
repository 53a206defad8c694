#pragma once

#include <optional>

#include "platform/base/maths.h"
#include "platform/scene/component.h"
#include "runner/track/entities/vovezur_entity.h"

namespace Brantel::Vovezur {

class Chunk;

class FallingTrainVisuals : public Component {
public:
    virtual void OnStartHint() = 0;
    virtual void OnStartFall() = 0;
    virtual void OnDespawn() = 0;
    virtual void OnSpawned() = 0;
};

/// A train that hangs above its lane, and comes shaking down as the runner nears it.
class FallingTrain : public VovezurEntity {
public:
    void Spawn() override;
    void Despawn() override;

private:
    DESCRIBED(FallingTrain);

    void OnCreated() override;
    void OnUpdate() override;
    void OnGraphicsSpawned(Ref<Chunk> chunk);
    Vector3 Shake(float distance) const;

    float _hintDistance = 250;
    float _fallDistance = 100;
    Ref<Chunk> _chunk;
    float _fallHeight = 0;
    /// At the speed with which a run starts.
    float _fallSpeed = 45;
    float amplitude = 200;
    float frequency = 0.5f;

    Ref<FallingTrainVisuals> _visuals;
    /// Local, so that it holds when the chunk is moved. Set only while the train is spawned.
    std::optional<Vector3> _initialPosition;
    Vector3 _currentPosition = Math::kZero;
    bool _isHinting = false;
    bool _isFalling = false;
    float _distanceFallen = 0;
};

}  // namespace Brantel::Vovezur
